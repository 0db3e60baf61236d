#include "biochem/gas_table.h"

namespace rtx {

namespace {

constexpr std::array<GasEntry, kGasEntries> kGasTable = {{
    {"NH3", "Ammoniak", 22.078},
    {"Cl2", "Chlor", 22.037},
    {"HCl", "Chlorwasserstoff", 22.245},
    {"CO", "Kohlenmonoxid", 22.409},
    {"CO2", "Kohlendioxid", 22.263},
    {"O2", "Sauerstoff", 22.393},
    {"SO2", "Schwefeldioxid", 21.891},
    {"N2", "Stickstoff", 22.402},
    {"H2", "Wasserstoff", 22.442},
    {"CH4", "Methan", 22.381},
    {"NO", "Stickmonoxid", 22.389},
    {"C2H6", "Ethan", 22.176},
    {"H2S", "Schwefelwasserstoff", 22.144},
    {"He", "Helium", 22.43},
    {"C2H4", "Ethen", 22.256},
    {"C3H8", "Propan", 22.008},
    {"C4H10", "n-Butan", 21.504},
}};

}  // namespace

const std::array<GasEntry, kGasEntries>& GasTable() { return kGasTable; }

double IdealMolarVolume() { return kGasConstant * kNormalTemperature / kNormalPressure; }

GasVolume LookupGas(std::string_view formula) {
    for (const GasEntry& entry : kGasTable) {
        if (entry.formula == formula) return {std::string(entry.name), entry.molarVolume};
    }
    return {"Ideales Gas", IdealMolarVolume()};
}

}  // namespace rtx
