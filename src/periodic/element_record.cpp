#include "periodic/element_record.h"

#include <string_view>

#include "periodic/element_properties.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kFirstWholeMass = 94;  // from plutonium on the mass is a mass number
constexpr std::size_t kNameColumn = 16;

std::string Field(std::string_view text) { return ": " + std::string(text); }

// A value with its unit, or the bare placeholder when it is unknown.
std::string ValueWithUnit(std::string_view text, std::string_view unit) {
    std::string field = Field(text);
    if (text != kUnknownProperty) field += unit;
    return field;
}

std::string GroupText(std::string_view code) {
    if (code == "La") return ": Lanthanoide";
    if (code == "Ac") return ": Actinoide";
    if (code.size() != 2) return ": ";
    return ": " + std::string(1, code[0]) + "." + (code[1] == 'H' ? " Hauptgruppe" : " Nebengruppe");
}

std::string FixedMass(const ElementTable& elements, int z) {
    std::string mass = Format("%8.4f", ElementMass(elements, z));
    RemoveBlanks(mass);
    return mass;
}

std::string MassText(const ElementTable& elements, int z) {
    if (z < kFirstWholeMass) return ": " + FixedMass(elements, z);
    return Format(": [%3u]", static_cast<unsigned>(ElementMass(elements, z)));
}

}  // namespace

std::string WrittenSymbol(const ElementTable& elements, int z) {
    std::string symbol = ElementSymbol(elements, z);
    if (symbol.ends_with(' ')) symbol.pop_back();
    return symbol;
}

ElementRecord ElementRecordOf(const ElementTable& elements, int z) {
    ElementRecord record;
    const ElementPropertyTexts* properties = ElementProperties(z);
    if (properties == nullptr) return record;
    record.name = ElementName(z);
    record.symbol = ": " + ElementSymbol(elements, z);
    record.atomicNumber = Format(":%3u", static_cast<unsigned>(z));
    record.group = GroupText(GroupCode(z));
    record.mass = MassText(elements, z);
    record.meltingPoint = ValueWithUnit(properties->meltingPoint, " ´C");
    record.boilingPoint = ValueWithUnit(properties->boilingPoint, " ´C");
    record.density = ValueWithUnit(properties->density, " (g/cm^3 Gase g/l)");
    record.electronegativity = Field(properties->electronegativity);
    return record;
}

std::string ElementLine(const ElementTable& elements, int z) {
    std::string line = ElementSymbol(elements, z) + "  ";
    const std::string name = ElementName(z);
    line += name;
    // Padded by characters, so that names with umlauts keep the column.
    const std::size_t length = CharCount(name);
    if (length < kNameColumn) line.append(kNameColumn - length, ' ');
    line += Format(" OZ =%3u  Molmasse = ", static_cast<unsigned>(z));
    line += FixedMass(elements, z);
    return line;
}

}  // namespace rtx
