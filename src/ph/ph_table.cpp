#include "ph/ph_table.h"

#include <algorithm>

#include "ph/table_lines.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

std::optional<PhKind> KindOf(char letter) {
    switch (letter) {
        case 'S':
            return PhKind::Acid;
        case 'B':
            return PhKind::Base;
        case 'A':
            return PhKind::Ampholyte;
        default:
            return std::nullopt;
    }
}

}  // namespace

int PhEntry::StepCount() const {
    const auto zero = std::find(values.begin(), values.end(), 0.0);
    return static_cast<int>(zero - values.begin());
}

bool PhEntry::HasValues() const {
    return std::any_of(values.begin(), values.end(), [](double v) { return v != 0.0; });
}

std::optional<PhEntry> ParsePhLine(std::string_view line) {
    std::string text(line);
    RemoveBlanks(text);
    if (text.find(',') == std::string::npos) return std::nullopt;
    const std::optional<PhKind> kind = KindOf(text.front());
    if (!kind) return std::nullopt;
    PhEntry entry;
    entry.kind = *kind;
    // The second character is the separator and is not looked at.
    std::string_view rest = std::string_view(text).substr(std::min<std::size_t>(2, text.size()));
    entry.name = std::string(CutToChars(TakeTableField(rest), kPhNameChars));
    for (double& value : entry.values) {
        if (rest.empty()) break;
        value = TableNumber(TakeTableField(rest));
    }
    return entry;
}

std::string PhTablePath(const std::string& programFolder) {
    return programFolder + "/" + std::string(kPhTableName);
}

std::optional<std::vector<std::string>> PhTableNames(const std::string& path, PhKind kind) {
    std::vector<std::string> names;
    const bool opened = ForEachTableLine(path, [&](std::string_view line) {
        if (std::optional<PhEntry> entry = ParsePhLine(line); entry && entry->kind == kind) {
            names.push_back(std::move(entry->name));
        }
        return true;
    });
    if (!opened) return std::nullopt;
    return names;
}

PhLookup LookupPhEntry(const std::string& path, PhKind kind, std::string_view name) {
    PhLookup lookup;
    lookup.entry.kind = kind;
    lookup.entry.name = std::string(name);
    bool found = false;
    const bool opened = ForEachTableLine(path, [&](std::string_view line) {
        std::optional<PhEntry> entry = ParsePhLine(line);
        if (!entry || entry->kind != kind || entry->name != name) return true;
        lookup.entry = std::move(*entry);
        found = true;
        return false;
    });
    if (!opened) {
        lookup.error = SelectionError::MissingTable;
    } else if (!found) {
        lookup.error = SelectionError::NotFound;
    }
    return lookup;
}

PhLookup SelectPhEntry(const std::string& path, PhKind kind, const std::optional<std::string>& chosen) {
    if (!chosen || chosen->empty()) {
        PhLookup nothing;
        nothing.entry.kind = kind;
        nothing.error =
            PhTableNames(path, kind) ? SelectionError::NothingSelected : SelectionError::MissingTable;
        return nothing;
    }
    PhLookup lookup = LookupPhEntry(path, kind, *chosen);
    if (!lookup.error && !lookup.entry.HasValues()) lookup.error = SelectionError::NoValues;
    return lookup;
}

std::string_view PhSelectHeading(PhKind kind) {
    switch (kind) {
        case PhKind::Acid:
            return "Gewünschte Säure";
        case PhKind::Base:
            return "Gewünschte Base";
        case PhKind::Ampholyte:
            break;
    }
    return "Gewünschten Ampholyten";
}

}  // namespace rtx
