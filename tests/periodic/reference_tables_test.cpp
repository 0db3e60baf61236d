#include "periodic/reference_tables.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

constexpr const char* kInorganic = "Dichten anorgan. Lösungsmittel (Dichte 20/4 in g/ml)";
constexpr const char* kOrganic = "Dichten organ. Lösungsmittel (Dichte 20/4 in g/ml)";

// Title, first and last line of each table and the line number of the last
// one (the workpad line; results start at line 2).
TEST(ReferenceTablesTest, EveryTableWithItsFirstAndLastLine) {
    const struct {
        int command;
        const char* title;
        const char* first;
        const char* last;
        int lastLine;
    } cases[] = {
        {101, "Wichtige Naturkonstanten", "Elektrische Elementarladung :  e  = 1.6021773E-19  C",
         "Bohrscher Radius            :  a0 = 0.52917725E-10 m", 12},
        {102, "Wichtige kyroskopische Konstanten", "Anilin             C6H5NH2  :   5.87  Kkg/mol",
         "          des Benzols", 14},
        {103, "Wichtige Spektrallinien (nm)", "Barium      Ba   553.6      744   (X)     873   (X)",
         "(X) = Bande des Oxids    (D) = Liniendublett", 12},
        {106, kInorganic, "      Standardkonzentrationen und Dichten", "              H3PO4 : 89%  1.75 g/ml",
         14},
        {105, kInorganic, "                 Salzsäure HCl (Gew.%)",
         "    20%   1.098 g/ml              40%   1.198 g/ml", 11},
        {107, kInorganic, "               Schwefelsäure H2SO4 (Gew.%)",
         "    50%   1.395 g/ml             100%   1.831 g/ml", 13},
        {108, kInorganic, "                Salpetersäure HNO3 (Gew.%)",
         "    20%   1.115 g/ml              40%   1.247 g/ml", 10},
        {109, kInorganic, "                Phosphorsäure H3PO4 (Gew.%)",
         "    20%   1.114 g/ml              40%   1.254 g/ml", 10},
        {110, kInorganic, "                Natronlauge NaOH (Gew.%)",
         "    20%   1.219 g/ml              40%   1.430 g/ml", 10},
        {111, kInorganic, "                Kalilauge KOH (Gew.%)",
         "    25%   1.231 g/ml              50%   1.502 g/ml", 12},
        {104, kOrganic, "Aceton               0.791    Ethanol             0.789",
         "Essigsäureanhydrid   1.082    Trichlorethylen     1.462", 12},
        {113, kOrganic, "               Methanol CH3OH (Gew.%)",
         "    50%   0.916 g/ml             100%   0.792 g/ml", 13},
        {114, kOrganic, "               Ethanol C2H5OH (Gew.%)",
         "    50%   0.914 g/ml             100%   0.789 g/ml", 13},
        {115, kOrganic, "            1-Propanol CH3CH2CH2OH (Gew.%)",
         "    20%   0.969 g/ml              40%   0.803 g/ml", 10},
        {116, kOrganic, "            2-Propanol CH3CHOHCH3 (Gew.%)",
         "    20%   0.970 g/ml              40%   0.785 g/ml", 10},
    };
    for (const auto& c : cases) {
        const std::optional<PadResult> table = ReferenceTable(c.command);
        ASSERT_TRUE(table) << c.command;
        EXPECT_EQ(table->title, c.title) << c.command;
        ASSERT_FALSE(table->lines.empty());
        EXPECT_EQ(table->lines.front(), c.first) << c.command;
        EXPECT_EQ(table->lines.back(), c.last) << c.command;
        EXPECT_EQ(static_cast<int>(table->lines.size()) + 1, c.lastLine) << c.command;
        for (const std::string& line : table->lines) EXPECT_FALSE(line.empty()) << c.command;
    }
}

TEST(ReferenceTablesTest, GapsAndCorrectedLines) {
    const std::optional<PadResult> hcl = ReferenceTable(105);
    ASSERT_TRUE(hcl);
    // Two blank rows between 15 % and 20 %, one between the others.
    EXPECT_EQ(hcl->lines,
              (std::vector<std::string>{"                 Salzsäure HCl (Gew.%)", " ",
                                        "     5%   1.022 g/ml              25%   1.124 g/ml", " ",
                                        "    10%   1.048 g/ml              30%   1.149 g/ml", " ",
                                        "    15%   1.073 g/ml              35%   1.174 g/ml", " ", " ",
                                        "    20%   1.098 g/ml              40%   1.198 g/ml"}));
    EXPECT_EQ(ReferenceTable(101)->lines[4], "Molvolumen                  :  Vm = 0.022414097    m^3/mol");
    EXPECT_EQ(ReferenceTable(111)->lines[2], "     5%   1.042 g/ml              30%   1.281 g/ml");
    EXPECT_EQ(ReferenceTable(107)->lines[7], "    30 %  1.219 g/ml              80%   1.727 g/ml");
    EXPECT_EQ(ReferenceTable(102)->lines[7], "Tetrtachlormethan  CCl4     :  29.8   Kkg/mol");
    for (int command : {100, 112, 117, 0}) EXPECT_FALSE(ReferenceTable(command)) << command;
}

}  // namespace
}  // namespace rtx
