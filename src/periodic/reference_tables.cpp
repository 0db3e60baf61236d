#include "periodic/reference_tables.h"

#include <string_view>
#include <vector>

namespace rtx {

namespace {

struct TableLine {
    int line;
    std::string_view text;
};

struct Table {
    int command;
    std::vector<TableLine> lines;  // line 0 is the title
};

// The texts are laid out for the workpad's fixed-pitch font; every blank
// belongs to them.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {101,
         {{0, "Wichtige Naturkonstanten"},
          {2, "Elektrische Elementarladung :  e  = 1.6021773E-19  C"},
          {3, "Ruhemasse des Elektrons     :  me = 9.109390E-31   kg"},
          {4, "Avogadro-Zahl               :  NA = 6.022137E+23   1/mol"},
          {5, "Gaskonstante                :  R  = 8.31451        J/Kmol"},
          {6, "Molvolumen                  :  Vm = 0.022414097    m^3/mol"},
          {7, "Faraday-Konstante           :  F  = 9.648531E+4    C/mol"},
          {8, "Boltzmann-Konstante         :  k  = 1.380658E-23   J/K"},
          {9, "Rydberg-Konstante           :  R  = 1.09737315E+7  1/m"},
          {10, "Planck-Konstante            :  h  = 6.626076E-34   Js"},
          {11, "Lichtgeschwindigkeit        :  c  = 2.99792458E+8  m/s"},
          {12, "Bohrscher Radius            :  a0 = 0.52917725E-10 m"}}},
        {102,
         {{0, "Wichtige kyroskopische Konstanten"},
          {2, "Anilin             C6H5NH2  :   5.87  Kkg/mol"},
          {3, "Benzol             C6H6     :   5.065 Kkg/mol"},
          {4, "Campher            C10H16O  :  40.0   Kkg/mol"},
          {5, "Chloroform         CHCl3    :   4.9   Kkg/mol"},
          {6, "Cyclohexan         C6H12    :  20.2   Kkg/mol"},
          {7, "Eisessig           CH3COOH  :   3.59  Kkg/mol"},
          {8, "Nitrobenzol        C6H5NO2  :   6.89  Kkg/mol"},
          {9, "Tetrtachlormethan  CCl4     :  29.8   Kkg/mol"},
          {10, "Wasser             H2O      :   1.858 Kkg/mol"},
          {12, "Beispiel: 1 molale Lösung einer Substanz in Benzol"},
          {13, "          bedeutet 5.065 Grad Gefrierpunkterniedrigung"},
          {14, "          des Benzols"}}},
        {103,
         {{0, "Wichtige Spektrallinien (nm)"},
          {2, "Barium      Ba   553.6      744   (X)     873   (X)"},
          {3, "Bor         B    452   (X)  548   (X)     345   (X)"},
          {4, "Calcium     Ca   422.7      554           622"},
          {5, "Caesium     Cs   455.5      852.1         894.3"},
          {6, "Kalium      K    404.7 (D)  766.5 (D)     344.6 (D)"},
          {7, "Lithium     Li   670.8      460.3         323.3"},
          {8, "Natrium     Na   330.3 (D)  589.3 (D)     818.3 (D)"},
          {9, "Quecksilber Hg   579.1      546.1         435.8"},
          {10, "Rubidium    Rb   420.2 (D)  780.0         794.8"},
          {11, "Strontium   Sr   460.7      821   (X)     407.8"},
          {12, "(X) = Bande des Oxids    (D) = Liniendublett"}}},
        {106,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "      Standardkonzentrationen und Dichten"},
          {4, "Salzsäure     HCl   : 25%  1.12 g/ml  32% : 1.16 g/ml"},
          {5, "              HCl   : 36%  1.18 g/ml  38% : 1.19 g/ml"},
          {7, "Schwefelsäure H2SO4 : 16%  1.11 g/ml  95% : 1.84 g/ml"},
          {8, "              H2SO4 mit 65% SO3 : 1.99 g/ml"},
          {10, "Salpetersäure HNO3  : 25%  1.15 g/ml  65% : 1.40 g/ml"},
          {11, "              HNO3  : 99%  1.51 g/ml"},
          {13, "Phosphorsäure H3PO4 : 25%  1.15 g/ml  85% : 1.69 g/ml"},
          {14, "              H3PO4 : 89%  1.75 g/ml"}}},
        {105,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "                 Salzsäure HCl (Gew.%)"},
          {4, "     5%   1.022 g/ml              25%   1.124 g/ml"},
          {6, "    10%   1.048 g/ml              30%   1.149 g/ml"},
          {8, "    15%   1.073 g/ml              35%   1.174 g/ml"},
          {11, "    20%   1.098 g/ml              40%   1.198 g/ml"}}},
        {107,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "               Schwefelsäure H2SO4 (Gew.%)"},
          {4, "     5%   1.032 g/ml              55%   1.445 g/ml"},
          {5, "    10%   1.066 g/ml              60%   1.499 g/ml"},
          {6, "    15%   1.102 g/ml              65%   1.533 g/ml"},
          {7, "    20%   1.139 g/ml              70%   1.611 g/ml"},
          {8, "    25%   1.179 g/ml              75%   1.692 g/ml"},
          {9, "    30 %  1.219 g/ml              80%   1.727 g/ml"},
          {10, "    35%   1.260 g/ml              85%   1.782 g/ml"},
          {11, "    40%   1.303 g/ml              90%   1.814 g/ml"},
          {12, "    45%   1.347 g/ml              95%   1.833 g/ml"},
          {13, "    50%   1.395 g/ml             100%   1.831 g/ml"}}},
        {108,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "                Salpetersäure HNO3 (Gew.%)"},
          {4, "     5%   1.026 g/ml              25%   1.146 g/ml"},
          {6, "    10%   1.054 g/ml              30%   1.180 g/ml"},
          {8, "    15%   1.084 g/ml              35%   1.212 g/ml"},
          {10, "    20%   1.115 g/ml              40%   1.247 g/ml"}}},
        {109,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "                Phosphorsäure H3PO4 (Gew.%)"},
          {4, "     5%   1.025 g/ml              25%   1.145 g/ml"},
          {6, "    10%   1.053 g/ml              30%   1.180 g/ml"},
          {8, "    15%   1.083 g/ml              35%   1.216 g/ml"},
          {10, "    20%   1.114 g/ml              40%   1.254 g/ml"}}},
        {110,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "                Natronlauge NaOH (Gew.%)"},
          {4, "     5%   1.054 g/ml              25%   1.273 g/ml"},
          {6, "    10%   1.109 g/ml              30%   1.328 g/ml"},
          {8, "    15%   1.164 g/ml              35%   1.380 g/ml"},
          {10, "    20%   1.219 g/ml              40%   1.430 g/ml"}}},
        {111,
         {{0, "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "                Kalilauge KOH (Gew.%)"},
          {4, "     5%   1.042 g/ml              30%   1.281 g/ml"},
          {6, "    10%   1.087 g/ml              35%   1.333 g/ml"},
          {8, "    15%   1.134 g/ml              40%   1.388 g/ml"},
          {10, "    20%   1.181 g/ml              45%   1.445 g/ml"},
          {12, "    25%   1.231 g/ml              50%   1.502 g/ml"}}},
        {104,
         {{0, "Dichten organ. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "Aceton               0.791    Ethanol             0.789"},
          {3, "Acetonitril          0.782    Formamid            1.134"},
          {4, "Anilin               1.022    n-Hexan             0.659"},
          {5, "Benzol               0.879    Methanol            0.792"},
          {6, "Butanol-(1)          0.810    Nitrobenzol         1.204"},
          {7, "Chloroform           1.480    n-Pentan            0.626"},
          {8, "Diethylether         0.714    Propanol-(1)        0.804"},
          {9, "Dimethylformamid     0.950    Propanol-(2)        0.785"},
          {10, "Dioxan               1.034    Tetrahydrofuran     0.887"},
          {11, "Essigsäureethylester 0.901    Toluol              0.867"},
          {12, "Essigsäureanhydrid   1.082    Trichlorethylen     1.462"}}},
        {113,
         {{0, "Dichten organ. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "               Methanol CH3OH (Gew.%)"},
          {4, "     5%   0.990 g/ml              55%   0.905 g/ml"},
          {5, "    10%   0.982 g/ml              60%   0.894 g/ml"},
          {6, "    15%   0.974 g/ml              65%   0.882 g/ml"},
          {7, "    20%   0.967 g/ml              70%   0.872 g/ml"},
          {8, "    25%   0.959 g/ml              75%   0.859 g/ml"},
          {9, "    30 %  0.951 g/ml              80%   0.847 g/ml"},
          {10, "    35%   0.943 g/ml              85%   0.833 g/ml"},
          {11, "    40%   0.935 g/ml              90%   0.820 g/ml"},
          {12, "    45%   0.925 g/ml              95%   0.806 g/ml"},
          {13, "    50%   0.916 g/ml             100%   0.792 g/ml"}}},
        {114,
         {{0, "Dichten organ. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "               Ethanol C2H5OH (Gew.%)"},
          {4, "     5%   0.989 g/ml              55%   0.902 g/ml"},
          {5, "    10%   0.982 g/ml              60%   0.891 g/ml"},
          {6, "    15%   0.975 g/ml              65%   0.881 g/ml"},
          {7, "    20%   0.969 g/ml              70%   0.872 g/ml"},
          {8, "    25%   0.961 g/ml              75%   0.868 g/ml"},
          {9, "    30 %  0.954 g/ml              80%   0.855 g/ml"},
          {10, "    35%   0.945 g/ml              85%   0.831 g/ml"},
          {11, "    40%   0.935 g/ml              90%   0.818 g/ml"},
          {12, "    45%   0.925 g/ml              95%   0.804 g/ml"},
          {13, "    50%   0.914 g/ml             100%   0.789 g/ml"}}},
        {115,
         {{0, "Dichten organ. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "            1-Propanol CH3CH2CH2OH (Gew.%)"},
          {4, "     5%   0.990 g/ml              25%   0.929 g/ml"},
          {6, "    10%   0.983 g/ml              30%   0.888 g/ml"},
          {8, "    15%   0.975 g/ml              35%   0.847 g/ml"},
          {10, "    20%   0.969 g/ml              40%   0.803 g/ml"}}},
        {116,
         {{0, "Dichten organ. Lösungsmittel (Dichte 20/4 in g/ml)"},
          {2, "            2-Propanol CH3CHOHCH3 (Gew.%)"},
          {4, "     5%   0.988 g/ml              25%   0.930 g/ml"},
          {6, "    10%   0.982 g/ml              30%   0.882 g/ml"},
          {8, "    15%   0.976 g/ml              35%   0.834 g/ml"},
          {10, "    20%   0.970 g/ml              40%   0.785 g/ml"}}},
    };
    return tables;
}

}  // namespace

std::optional<PadResult> ReferenceTable(int command) {
    for (const Table& table : Tables()) {
        if (table.command != command) continue;
        PadResult result{std::string(table.lines.front().text), {}};
        int next = 2;
        for (auto line = table.lines.begin() + 1; line != table.lines.end(); ++line) {
            for (; next < line->line; ++next) result.lines.emplace_back(" ");
            result.lines.emplace_back(line->text);
            ++next;
        }
        return result;
    }
    return std::nullopt;
}

}  // namespace rtx
