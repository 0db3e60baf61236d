#include "periodic/ion_tables.h"

#include <array>

namespace rtx {

namespace {

constexpr std::array<AnionEntry, kAnionCount> kAnions = {{
    {"SO4", "sulfat", -2},                // 1
    {"NO3", "nitrat", -1},                // 2
    {"PO4", "phosphat", -3},              // 3
    {"Cl", "chlorid", -1},                // 4
    {"F", "fluorid", -1},                 // 5
    {"CO3", "carbonat", -2},              // 6
    {"S", "sulfid", -2},                  // 7
    {"O", "oxid", -2},                    // 8
    {"Br", "bromid", -1},                 // 9
    {"I", "iodid", -1},                   // 10
    {"SO3", "sulfit", -2},                // 11
    {"Se", "selenid", -2},                // 12
    {"C2O4", "oxalat", -2},               // 13
    {"MnO4", "permanganat", -1},          // 14
    {"CrO4", "chromat", -2},              // 15
    {"Cr2O7", "dichromat", -2},           // 16
    {"VO3", "metavanadat", -1},           // 17
    {"N", "nitrid", -3},                  // 18
    {"NO2", "nitrit", -1},                // 19
    {"P", "phosphid", -3},                // 20
    {"BO3", "borat", -3},                 // 21
    {"H", "hydrid", -1},                  // 22
    {"HCO3", "hydrogencarbonat", -1},     // 23
    {"HPO4", "hydrogenphosphat", -2},     // 24
    {"S2O3", "thiosulfat", -2},           // 25
    {"C", "carbid", -4},                  // 26
    {"OH", "hydroxid", -1},               // 27
    {"HSO4", "hydrogensulfat", -1},       // 28
    {"SCN", "thiocyanat", -1},            // 29
    {"HSO3", "hydrogensulfit", -1},       // 30
    {"P2O7", "pyrophosphat", -4},         // 31
    {"PO3", "metaphosphat", -1},          // 32
    {"CN", "cyanid", -1},                 // 33
    {"OCN", "cyanat", -1},                // 34
    {"SeO3", "selenit", -2},              // 35
    {"SeO4", "selenat", -2},              // 36
    {"TeO4", "tellurat", -2},             // 37
    {"TeO6", "tellurat (VI)", -6},        // 38
    {"TiO3", "titanat", -2},              // 39
    {"Te", "tellurid", -2},               // 40
    {"B", "borid", -3},                   // 41
    {"ClO", "hypochlorit", -1},           // 42
    {"ClO2", "chlorit", -1},              // 43
    {"ClO3", "chlorat", -1},              // 44
    {"ClO4", "perchlorat", -1},           // 45
    {"IO3", "iodat", -1},                 // 46
    {"SiO3", "metasilicat", -2},          // 47
    {"WO4", "wolframat", -2},             // 48
    {"SiO4", "orthosilicat", -4},         // 49
    {"Si2O7", "orthodisilicat", -6},      // 50
    {"NbO3", "niobat", -1},               // 51
    {"B4O7", "tetraborat", -2},           // 52
    {"BO2", "metaborat", -1},             // 53
    {"BiO3", "metabismutat", -1},         // 54
    {"Sb", "antimonid", -3},              // 55
    {"S2O7", "disulfat", -2},             // 56
    {"AsO3", "arsenit", -3},              // 57
    {"AsO4", "orthoarsenat", -3},         // 58
    {"BrO3", "bromat", -1},               // 59
    {"H2PO4", "dihydrogenphosphat", -1},  // 60
    {"TaO3", "tantalat", -1},             // 61
    {"MoO4", "molybdat", -2},             // 62
    {"ReO4", "perrhenat", -1},            // 63
    {"RuO4", "ruthenat", -2},             // 64
    {"SeCN", "selenocyanat", -1},         // 65
    {"HS", "hydrosulfid", -1},            // 66
    {"VO4", "orthovanadat", -3},          // 67
    {"UO4", "metauranat", -2},            // 68
    {"V2O7", "pyrovanadat", -4},          // 69
}};

constexpr std::array<CompoundEntry, kCompoundCount> kCompounds = {{
    {"H2O2", "Wasserstoffperoxid"},
    {"CO", "Kohlenmonoxid"},
    {"HNO3", "Salpetersäure"},
    {"CO2", "Kohlendioxid"},
    {"OF2", "Sauerstofffluorid"},
    {"HNO2", "Salpetrige Säure"},
    {"H2SO3", "Schweflige Säure"},
    {"H2O", "Unser gutes Wasser !"},
    {"HF", "Flußsäure (in Lsg.)"},
    {"HCl", "Salzsäure (in Lsg.)"},
    {"H3BO3", "Orthoborsäure"},
    {"H2CO3", "Kohlensäure"},
    {"H2SO4", "Schwefelsäure"},
    {"H2C2O4", "Oxalsäure"},
    {"CH3COOH", "Essigsäure"},
    {"HCOOH", "Ameisensäure"},
    {"HClO4", "Perchlorsäure"},
    {"H3PO4", "Phosphorsäure"},
    {"H2S2O7", "Pyroschwefelsäure"},
    {"H2S2O8", "Peroxidischwefelsäure"},
    {"NH3", "Ammoniak"},
    {"SO2", "Schwefeldioxid"},
    {"SO3", "Schwefeltrioxid"},
    {"NO2", "Stickstoffdioxid"},
    {"NO", "Stickstoffmonooxid"},
    {"N2O", "Distickstoffmonoxid"},
    {"NO3", "Stickstofftrioxid"},
    {"N2O3", "Distickstofftrioxid"},
    {"N2O5", "Distickstoffpentoxid"},
    {"O3", "Ozone"},
    {"H4SiO4", "Orthokieselsäure"},
    {"H2SiO3", "Metakieselsäure"},
    {"H6Si2O7", "Dikieselsäure"},
    {"HSCN", "Thiocyansäure"},
    {"H2CS3", "Trithiokohlensäure"},
    {"H2SO5", "Peroxomonoschwefelsäure"},
    {"HCN", "Blausäure"},
    {"N2H4", "Hydrazin"},
    {"HPO3", "Metaphosphorsäure"},
    {"HI", "Jodwasserstoff"},
    {"HBr", "Bromwasserstoff"},
}};

struct ValenceEntry {
    int z;
    std::string_view charges;
};

constexpr ValenceEntry kValences[] = {
    {1, "1"},      // H
    {3, "1"},      // Li
    {4, "2"},      // Be
    {5, "3"},      // B
    {11, "1"},     // Na
    {12, "2"},     // Mg
    {13, "3"},     // Al
    {14, "4"},     // Si
    {19, "1"},     // K
    {20, "2"},     // Ca
    {21, "3"},     // Sc
    {22, "234"},   // Ti
    {23, "2345"},  // V
    {24, "36"},    // Cr
    {25, "2457"},  // Mn
    {26, "23"},    // Fe
    {27, "234"},   // Co
    {28, "23"},    // Ni
    {29, "12"},    // Cu
    {30, "2"},     // Zn
    {31, "3"},     // Ga
    {32, "4"},     // Ge
    {37, "1"},     // Rb
    {38, "2"},     // Sr
    {39, "3"},     // Y
    {40, "4"},     // Zr
    {41, "5"},     // Nb
    {42, "6"},     // Mo
    {43, "7"},     // Tc
    {44, "48"},    // Ru
    {45, "34"},    // Rh
    {46, "24"},    // Pd
    {47, "1"},     // Ag
    {48, "2"},     // Cd
    {49, "3"},     // In
    {50, "24"},    // Sn
    {55, "1"},     // Cs
    {56, "2"},     // Ba
    {57, "3"},     // La
    {58, "34"},    // Ce
    {59, "34"},    // Pr
    {60, "34"},    // Nd
    {61, "3"},     // Pm
    {62, "23"},    // Sm
    {63, "23"},    // Eu
    {64, "3"},     // Gd
    {65, "34"},    // Tb
    {66, "3"},     // Dy
    {67, "3"},     // Ho
    {68, "3"},     // Er
    {69, "3"},     // Tm
    {70, "23"},    // Yb
    {71, "3"},     // Lu
    {72, "4"},     // Hf
    {73, "5"},     // Ta
    {74, "6"},     // W
    {75, "47"},    // Re
    {76, "68"},    // Os
    {77, "34"},    // Ir
    {78, "24"},    // Pt
    {79, "13"},    // Au
    {80, "12"},    // Hg
    {81, "13"},    // Tl
    {82, "24"},    // Pb
    {83, "3"},     // Bi
    {84, "24"},    // Po
    {87, "1"},     // Fr
    {88, "2"},     // Ra
    {89, "3"},     // Ac
    {90, "4"},     // Th
    {91, "5"},     // Pa
    {92, "346"},   // U
};

constexpr std::array<std::string_view, 8> kChargeMarkers = {"-(I)-", "-(II)-", "-(III)-", "-(IV)-",
                                                            "-(V)-", "-(VI)-", "-(VII)-", "-(VIII)-"};

}  // namespace

const AnionEntry* AnionByNumber(int n) {
    if (n < 1 || n > kAnionCount) return nullptr;
    return &kAnions[static_cast<std::size_t>(n - 1)];
}

const AnionEntry* LookupAnion(std::string_view formula) {
    for (const AnionEntry& anion : kAnions) {
        if (anion.formula == formula) return &anion;
    }
    return nullptr;
}

const CompoundEntry* LookupCompound(std::string_view formula) {
    for (const CompoundEntry& compound : kCompounds) {
        if (compound.formula == formula) return &compound;
    }
    return nullptr;
}

std::string_view CationValences(int z) {
    for (const ValenceEntry& entry : kValences) {
        if (entry.z == z) return entry.charges;
    }
    return {};
}

std::string_view ChargeMarker(int charge) {
    if (charge < 1 || charge > static_cast<int>(kChargeMarkers.size())) return {};
    return kChargeMarkers[static_cast<std::size_t>(charge - 1)];
}

int FindSymbolSlot(const ElementTable& elements, std::string_view symbol) {
    if (symbol.empty() || symbol.size() > 2) return 0;
    return FindElementSlot(elements, symbol[0], symbol.size() == 2 ? symbol[1] : ' ');
}

}  // namespace rtx
