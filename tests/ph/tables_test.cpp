// The standard potentials, the solubility table with its solubility, the
// constants queries and the electrolysis mass.

#include <gtest/gtest.h>

#include "ph/constants_query.h"
#include "ph/electrolysis.h"
#include "ph/solubility.h"
#include "ph/standard_potentials.h"
#include "ph/table_fixture.h"
#include "stoichiometry/element_table.h"
#include "stoichiometry/formula_parser.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

using testing::TableFixture;

TEST(PotentialMessage, ShowsTheNameWithoutBlanksAndThePotentialText) {
    const TableFixture table("Li+ / Li,-3.045 V\r\n\r\nohne Komma\nCu2+ / Cu,+0.337 V, gemessen\n");
    EXPECT_EQ(*PotentialNames(table.Path()), (std::vector<std::string>{"Li+ / Li", "Cu2+ / Cu"}));
    const PhMessage lithium = PotentialMessage(table.Path(), "Li+ / Li");
    EXPECT_EQ(lithium.text, "Li+/Li =-3.045 V");
    EXPECT_EQ(lithium.caption, "Standardpotential");
    EXPECT_EQ(PotentialMessage(table.Path(), "Cu2+ / Cu").text, "Cu2+/Cu =+0.337 V, gemessen");
    EXPECT_EQ(PotentialMessage(table.Path(), "Au").text, "Eintrag nicht gefunden");
    EXPECT_EQ(PotentialMessage(table.Path(), std::nullopt).text, "Keine Auswahl getroffen");
    EXPECT_EQ(PotentialMessage(table.MissingPath(), "Li+ / Li").text, "Tabelle RTX_TAB/STANDPOT.DAT fehlt");
    const std::string longName(100, 'p');
    const TableFixture longTable(longName + ",+1 V\n");
    const PhMessage cut = PotentialMessage(longTable.Path(), std::string(70, 'p'));
    EXPECT_EQ(cut.text, std::string(69, 'p'));
}

TEST(SolubilityMessage, ComputesCsFromTheLastLineOfTheName) {
    const TableFixture table(
        "AgCl,1,1,1.0E-10\n"
        "AgCl , 1 , 1 , 1.7E-10\n"  // the last line of a name counts
        "CaF2,1,2,3.9E-11\n"
        "BaSO4,1,1,1.1E-10\n"
        "ohneKomma 1 1 1E-5\n"
        "Leer,\n"
        "Null,0,0,1E-5\n"
        "Negativ,-1,2,1E-5\n"
        "OhneKsp,1,1\n"
        "Riesig,400,400,1E-300\n");
    const struct {
        const char* name;
        const char* text;
        const char* caption;
    } cases[] = {
        {"AgCl", "AgCl = 1.30384E-05 mol/l", "Löslichkeit Cs"},
        {"CaF2", "CaF2 = 2.13633E-04 mol/l", "Löslichkeit Cs"},
        {"BaSO4", "BaSO4 = 1.04881E-05 mol/l", "Löslichkeit Cs"},
        {"ohneKomma11", "Eintrag nicht gefunden", "Auswahl-Fehler"},
        {"Leer", "Eintrag ohne Werte", "Auswahl-Fehler"},
        {"Null", "Eintrag ohne Werte", "Auswahl-Fehler"},
        {"Negativ", "Eintrag ohne Werte", "Auswahl-Fehler"},
        {"OhneKsp", "Eintrag ohne Werte", "Auswahl-Fehler"},
        {"Riesig", "Ergebnis nicht berechenbar", "pH-Berechnung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhMessage message = SolubilityMessage(table.Path(), std::string(c.name));
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.caption, c.caption);
    }
    EXPECT_EQ(SolubilityMessage(table.MissingPath(), "AgCl").text, "Tabelle RTX_TAB/L_CONST.DAT fehlt");
    EXPECT_EQ(SolubilityMessage(table.Path(), std::nullopt).text, "Keine Auswahl getroffen");
    EXPECT_EQ(SolubilityNames(table.Path())->size(), 9u);
    const TableFixture longName(std::string(100, 's') + ",1,1,1.7E-10\n");
    EXPECT_EQ(SolubilityMessage(longName.Path(), std::string(69, 's')).text,
              std::string(49, 's') + " = 1.30384E-05 mol/l");
}

TEST(ShippedTables, HaveTheirSizesAndEveryEntryComputes) {
    const std::string folder = testing::ShippedProgramFolder();
    const std::vector<std::string> salts = *SolubilityNames(SolubilityTablePath(folder));
    EXPECT_GE(salts.size(), 30u);
    EXPECT_LE(salts.size(), 50u);
    for (const std::string& salt : salts) {
        EXPECT_EQ(SolubilityMessage(SolubilityTablePath(folder), salt).caption, "Löslichkeit Cs") << salt;
    }
    EXPECT_EQ(SolubilityMessage(SolubilityTablePath(folder), "BaSO4").text, "BaSO4 = 1.04881E-05 mol/l");
    const std::vector<std::string> cells = *PotentialNames(PotentialTablePath(folder));
    EXPECT_GE(cells.size(), 30u);
    EXPECT_LE(cells.size(), 50u);
    EXPECT_EQ(PotentialMessage(PotentialTablePath(folder), "Li+ / Li").text, "Li+/Li =-3.045 V");
    for (const std::string& cell : cells) {
        EXPECT_EQ(PotentialMessage(PotentialTablePath(folder), cell).caption, "Standardpotential") << cell;
    }
}

TEST(ConstantsQueryLines, ShowTheValuesUpToTheFirstMissingStep) {
    EXPECT_EQ(ConstantsQueryLines(PhEntry{PhKind::Acid, "Essigsäure", {4.76}}),
              (std::vector<std::string>{"pKs-Werte folgender Säure", " ", "Abkürzung : Essigsäure", " ",
                                        "1.)   4.76", "", "", "", "", ""}));
    EXPECT_EQ(ConstantsQueryLines(PhEntry{PhKind::Ampholyte, "Glycin", {2.35, 9.78, 11.65, 4.22}}),
              (std::vector<std::string>{"pKs1/pKs2 pKb1/pKb2 von Ampholyt", " ", "Abkürzung : Glycin", " ",
                                        "1.)   2.35", "2.)   9.78", "3.)  11.65", "4.)   4.22", "", ""}));
    const std::vector<std::string> base =
        ConstantsQueryLines(PhEntry{PhKind::Base, std::string(69, 'b'), {0, 3}});
    EXPECT_EQ(base[0], "pKb-Werte folgender Base");
    EXPECT_EQ(base[2], "Abkürzung : " + std::string(57, 'b'));
    EXPECT_EQ(base[4], "1.)  0");
    EXPECT_EQ(base[5], "2.)   3.00");
    // A value too long for the line in fixed point is written in exponent form, not cut.
    EXPECT_EQ(ConstantsQueryLines(PhEntry{PhKind::Acid, "X", {1e300}})[4], "1.) 1.00E+300");
}

TEST(ElectrolysisMessage, GivesTheMassInMilligrams) {
    ElementTable elements;
    LoadElementSymbols(elements);
    InitElementTable(elements);
    FormulaState formula;
    ParseFormula(formula, elements, "Ag");
    ASSERT_EQ(formula.stateCode, 0);
    const PhMessage silver = ElectrolysisMessage(MolarMass(formula.atomCounts, elements), 0.5, 600, 1);
    EXPECT_EQ(silver.text, "Berechnete Masse = 335.391989 mg");
    EXPECT_EQ(silver.caption, "Masse aus elektrochem. Reaktion");
    EXPECT_EQ(ElectrolysisMessage(63.546, 1, 3600, 2).text, "Berechnete Masse = 1185.494455 mg");
    EXPECT_EQ(ElectrolysisMessage(63.546, 1, 1e308, 1e-308).text, "Ergebnis nicht berechenbar");
    EXPECT_EQ(ElectrolysisMessage(63.546, 1e100, 3600, 2).text, "Berechnete Masse = 1.185494E+103 mg");
}

}  // namespace
}  // namespace rtx
