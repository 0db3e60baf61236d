#include "ph/standard_potentials.h"

#include "ph/selection_error.h"
#include "ph/table_lines.h"
#include "text/text_routines.h"

namespace rtx {

std::optional<PotentialLine> ParsePotentialLine(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    return PotentialLine{std::string(CutToChars(line.substr(0, comma), kPotentialNameChars)),
                         std::string(line.substr(comma + 1))};
}

std::string PotentialTablePath(const std::string& programFolder) {
    return programFolder + "/" + std::string(kPotentialTableName);
}

std::optional<std::vector<std::string>> PotentialNames(const std::string& path) {
    std::vector<std::string> names;
    const bool opened = ForEachTableLine(path, [&](std::string_view line) {
        if (std::optional<PotentialLine> parsed = ParsePotentialLine(line))
            names.push_back(std::move(parsed->name));
        return true;
    });
    if (!opened) return std::nullopt;
    return names;
}

PhMessage PotentialMessage(const std::string& path, const std::optional<std::string>& chosen) {
    std::optional<PotentialLine> found;
    const bool opened = ForEachTableLine(path, [&](std::string_view line) {
        std::optional<PotentialLine> parsed = ParsePotentialLine(line);
        if (!parsed || !chosen || parsed->name != *chosen) return true;
        found = std::move(parsed);
        return false;
    });
    if (!opened) return SelectionErrorMessage(SelectionError::MissingTable, kPotentialTableName);
    if (!chosen || chosen->empty())
        return SelectionErrorMessage(SelectionError::NothingSelected, kPotentialTableName);
    if (!found) return SelectionErrorMessage(SelectionError::NotFound, kPotentialTableName);
    std::string name = found->name;
    RemoveBlanks(name);
    return {PhLine(name + " =" + found->potential), "Standardpotential", MessageIcon::None};
}

}  // namespace rtx
