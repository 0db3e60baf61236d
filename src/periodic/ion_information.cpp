#include "periodic/ion_information.h"

#include <string>

#include "periodic/element_properties.h"
#include "periodic/ion_tables.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kCationCaption = "Kationen-Info";
constexpr const char* kAnionCaption = "Anionen-Info";
constexpr const char* kCationTitle = " Kationen-Information";

// An ion's result: input, name and charge with blank lines between them.
PadResult IonResult(std::string_view title, std::string_view inputLabel, std::string_view input,
                    std::string_view nameLabel, std::string_view name, std::string_view chargeLabel,
                    std::string_view charge) {
    return {std::string(title),
            {std::string(inputLabel) + std::string(input), " ", std::string(nameLabel) + std::string(name),
             " ", std::string(chargeLabel) + std::string(charge)}};
}

// " +2 +3 " for "23".
std::string ChargeList(std::string_view valences) {
    std::string text = " ";
    for (char digit : valences) {
        text += '+';
        text += digit;
        text += ' ';
    }
    return text;
}

}  // namespace

IonInformation CationInformation(const ElementTable& elements, std::string_view input) {
    std::string text(input);
    RemoveBlanks(text);
    IonInformation info;
    const PeriodicMessage unknown{"Unbekanntes Kation !", kCationCaption};
    if (text == "NH4") {
        info.result = IonResult(kCationTitle, " Kationeingabe : ", text, " Kationen-Name : ", " Ammonium",
                                " Standardwertigkeit : ", " +1");
    } else {
        const int z = FindSymbolSlot(elements, text);
        const std::string_view valences = CationValences(z);
        if (z == 0) {
            info.messages = {unknown};
            return info;
        }
        if (valences.empty()) {
            info.messages = {{"Element nicht im Kationenliste !", kCationCaption}, unknown};
            return info;
        }
        info.result =
            IonResult(kCationTitle, " Kationeingabe : ", ElementSymbol(elements, z),
                      " Kationen-Name : ", ElementName(z), " Standardwertigkeit : ", ChargeList(valences));
    }
    return info;
}

IonInformation AnionInformation(std::string_view input) {
    std::string text(input);
    RemoveBlanks(text);
    IonInformation info;
    const AnionEntry* anion = LookupAnion(text);
    if (anion == nullptr) {
        info.messages = {{"Unbekanntes Anion !", kAnionCaption}};
        return info;
    }
    std::string name(anion->name);
    name[0] = static_cast<char>(name[0] - ('a' - 'A'));
    info.result = IonResult(" Anionen-Information", " Anioneingabe : ", text, " Anionen-Name : ", name,
                            " Wertigkeit : ", Format("%3d", anion->charge));
    return info;
}

}  // namespace rtx
