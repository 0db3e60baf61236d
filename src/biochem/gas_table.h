#pragma once
// The molar volumes of common gases at 273.15 K and 101.325 kPa, and the one
// of the ideal gas for every other formula.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr double kGasConstant = 8.31451;       // J/(K mol)
inline constexpr double kNormalTemperature = 273.15;  // K
inline constexpr double kNormalPressure = 101.325;    // kPa

struct GasEntry {
    std::string_view formula;  // compared as typed
    std::string_view name;
    double molarVolume;  // l/mol
};

inline constexpr std::size_t kGasEntries = 17;
const std::array<GasEntry, kGasEntries>& GasTable();

// R T / p at 273.15 K and 101.325 kPa: 22.414097276 l/mol.
double IdealMolarVolume();

struct GasVolume {
    std::string name;
    double molarVolume;
};

// The entry whose formula equals the text exactly, else "Ideales Gas".
GasVolume LookupGas(std::string_view formula);

}  // namespace rtx
