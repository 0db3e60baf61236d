#include "ph/solubility.h"

#include <cmath>

#include "ph/selection_error.h"
#include "ph/table_lines.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

bool HasValues(const SolubilityEntry& entry) {
    return entry.m >= 0 && entry.n >= 0 && entry.m + entry.n > 0 && entry.ksp > 0.0;
}

}  // namespace

std::optional<SolubilityEntry> ParseSolubilityLine(std::string_view line) {
    std::string text(line);
    RemoveBlanks(text);
    if (text.find(',') == std::string::npos) return std::nullopt;
    std::string_view rest = text;
    SolubilityEntry entry;
    entry.name = std::string(CutToChars(TakeTableField(rest), kPhLineChars));
    entry.m = TableWholeNumber(TakeTableField(rest));
    entry.n = TableWholeNumber(TakeTableField(rest));
    entry.ksp = TableNumber(TakeTableField(rest));
    return entry;
}

std::string SolubilityTablePath(const std::string& programFolder) {
    return programFolder + "/" + std::string(kSolubilityTableName);
}

std::optional<std::vector<std::string>> SolubilityNames(const std::string& path) {
    std::vector<std::string> names;
    const bool opened = ForEachTableLine(path, [&](std::string_view line) {
        if (std::optional<SolubilityEntry> entry = ParseSolubilityLine(line))
            names.push_back(std::move(entry->name));
        return true;
    });
    if (!opened) return std::nullopt;
    return names;
}

double SolubilityFromKsp(long m, long n, double ksp) {
    const double dm = static_cast<double>(m);
    const double dn = static_cast<double>(n);
    return std::pow(ksp / (std::pow(dm, dm) * std::pow(dn, dn)), 1.0 / (dm + dn));
}

PhMessage SolubilityMessage(const std::string& path, const std::optional<std::string>& chosen) {
    std::optional<SolubilityEntry> found;
    const bool opened = ForEachTableLine(path, [&](std::string_view line) {
        std::optional<SolubilityEntry> entry = ParseSolubilityLine(line);
        if (entry && chosen && entry->name == *chosen) found = std::move(entry);
        return true;
    });
    const auto error = [](SelectionError e) { return SelectionErrorMessage(e, kSolubilityTableName); };
    if (!opened) return error(SelectionError::MissingTable);
    if (!chosen || chosen->empty()) return error(SelectionError::NothingSelected);
    if (!found) return error(SelectionError::NotFound);
    if (!HasValues(*found)) return error(SelectionError::NoValues);
    const double cs = SolubilityFromKsp(found->m, found->n, found->ksp);
    // A count so large that m^m overflows would give 0 for a salt that dissolves.
    if (!std::isfinite(cs) || cs <= 0.0) return NotComputableMessage();
    // A long name is cut so that the value always shows.
    const std::string value = Format(" = %9.5E mol/l", cs);
    return {std::string(CutToChars(found->name, kPhLineChars - value.size())) + value, "Löslichkeit Cs",
            MessageIcon::None};
}

}  // namespace rtx
