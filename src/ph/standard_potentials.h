#pragma once
// The standard-potential table RTX_TAB/STANDPOT.DAT: a half-cell's name up to
// the first ",", then its potential as free text ("Li+ / Li,-3.045 V"). The
// potential is shown, never computed with, so its text stays as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ph/ph_message.h"

namespace rtx {

inline constexpr std::string_view kPotentialTableName = "RTX_TAB/STANDPOT.DAT";
inline constexpr std::size_t kPotentialNameChars = 70;
inline constexpr std::string_view kPotentialSelectHeading = "Standardpotentiale";

struct PotentialLine {
    std::string name;  // blanks kept, at most 70 characters
    std::string potential;
};

// Nothing for an empty line or one without ",".
std::optional<PotentialLine> ParsePotentialLine(std::string_view line);

std::string PotentialTablePath(const std::string& programFolder);

// The names in file order; nothing when the table cannot be opened.
std::optional<std::vector<std::string>> PotentialNames(const std::string& path);

// The box of the overview for the chosen name: "Li+/Li =-3.045 V", caption
// "Standardpotential"; a missing table, no choice or a name not in the table
// give the selection error instead.
PhMessage PotentialMessage(const std::string& path, const std::optional<std::string>& chosen);

}  // namespace rtx
