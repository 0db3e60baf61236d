#include "periodic/group_info.h"

#include <string>

#include "periodic/element_properties.h"
#include "periodic/element_record.h"

namespace rtx {

namespace {

std::string WantedCode(int number, GroupKind kind) {
    switch (kind) {
        case GroupKind::Lanthanoids:
            return "La";
        case GroupKind::Actinoids:
            return "Ac";
        default:
            return std::string(1, static_cast<char>('0' + number)) + (kind == GroupKind::Main ? "H" : "N");
    }
}

std::string Title(int number, GroupKind kind) {
    switch (kind) {
        case GroupKind::Lanthanoids:
            return "Gruppe: Lanthanoide";
        case GroupKind::Actinoids:
            return "Gruppe: Actinoide";
        default:
            return "Gruppeninfo : " + std::string(1, static_cast<char>('0' + number)) +
                   (kind == GroupKind::Main ? ". Hauptgruppe" : ". Nebengruppe");
    }
}

}  // namespace

std::optional<PadResult> GroupInfo(const ElementTable& elements, int number, GroupKind kind) {
    if (kind == GroupKind::None || number < 1 || number > 8) return std::nullopt;
    const bool spaced = kind == GroupKind::Main || kind == GroupKind::Sub;
    const std::string wanted = WantedCode(number, kind);
    PadResult result{Title(number, kind), {}};
    for (int z = 1; z <= kTableElements; ++z) {
        if (GroupCode(z) != wanted) continue;
        if (spaced && !result.lines.empty()) result.lines.emplace_back(" ");
        result.lines.push_back(ElementLine(elements, z));
    }
    return result;
}

GroupKind FirstMarkedKind(bool main, bool sub, bool lanthanoids, bool actinoids) {
    if (main) return GroupKind::Main;
    if (sub) return GroupKind::Sub;
    if (lanthanoids) return GroupKind::Lanthanoids;
    if (actinoids) return GroupKind::Actinoids;
    return GroupKind::None;
}

}  // namespace rtx
