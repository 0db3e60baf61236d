#include "periodic/formula_identifier.h"

#include <gtest/gtest.h>

#include "periodic/periodic_fixture.h"

namespace rtx {
namespace {

using testing::StartElements;

TEST(FormulaIdentifierTest, NamesSaltsAndMolecules) {
    const struct {
        std::string input;
        std::string formulaLine;
        std::string resultLine;
    } cases[] = {
        {"NaCl", "Ihre Formel : NaCl", "RKW-Tip => : Natriumchlorid"},
        {"Fe2(SO4)3", "Ihre Formel : Fe2(SO4)3", "RKW-Tip => : Eisen-(III)-sulfat"},
        {"FeO", "Ihre Formel : FeO", "RKW-Tip => : Eisen-(II)-oxid"},
        {"Fe2O3", "Ihre Formel : Fe2O3", "RKW-Tip => : Eisen-(III)-oxid"},
        {"SnCl4", "Ihre Formel : SnCl4", "RKW-Tip => : Zinn-(IV)-chlorid"},
        {"KMnO4", "Ihre Formel : KMnO4", "RKW-Tip => : Kaliumpermanganat"},
        {"Cu2O", "Ihre Formel : Cu2O", "RKW-Tip => : Kupfer-(I)-oxid"},
        {"Ca(NO3)2", "Ihre Formel : Ca(NO3)2", "RKW-Tip => : Calciumnitrat"},
        {"Al4C3", "Ihre Formel : Al4C3", "RKW-Tip => : Aluminiumcarbid"},
        {"Na4SiO4", "Ihre Formel : Na4SiO4", "RKW-Tip => : Natriumorthosilicat"},
        {"CuSO4*5H2O", "Ihre Formel : CuSO4", "RKW-Tip => : Kupfer-(II)-sulfat"},
        {" Na Cl ", "Ihre Formel : NaCl", "RKW-Tip => : Natriumchlorid"},
        {"CaCl", "Ihre Formel : CaCl", "Hmmh, die Formel glaub ich Dir nicht !"},
        {"FeCl", "Ihre Formel : FeCl", "Hmmh, die Formel glaub ich Dir nicht !"},
        {"NaCl0", "Ihre Formel : NaCl0", "Hmmh, die Formel glaub ich Dir nicht !"},
        {"Na99999999999999999999Cl", "Ihre Formel : Na99999999999999999999Cl",
         "Hmmh, die Formel glaub ich Dir nicht !"},
        // Both counts beyond the limit: they must not count as equal.
        {"Fe99999999999999999999(SO4)99999", "Ihre Formel : Fe99999999999999999999(SO4)99999",
         "Hmmh, die Formel glaub ich Dir nicht !"},
        {"Na32767Cl32767", "Ihre Formel : Na32767Cl32767", "RKW-Tip => : Natriumchlorid"},
        {"(NH4)2SO4", "Ihre Formel : (NH4)2SO4", "Ammoniumsulfat"},
        {"NH4NO3", "Ihre Formel : NH4NO3", "Ammoniumnitrat"},
        {"NH4Cl", "Ihre Formel : NH4Cl", "Ammoniumchlorid"},
        {"(NH4)NO3", "Ihre Formel : (NH4)NO3", "Ammoniumnitrat"},
        {"NH4Cl0", "Ihre Formel : NH4Cl0", "Hmmh, die Formel glaub ich Dir nicht !"},
        {"H2SO4", "Ihre Formel : H2SO4", "RKW-Tip : Schwefelsäure"},
        {"H6Si2O7", "Ihre Formel : H6Si2O7", "RKW-Tip : Dikieselsäure"},
        {"H2O*H2O", "Ihre Formel : H2O", "RKW-Tip : Unser gutes Wasser !"},
        // No usual charges: the dialog shows the prompt and the empty tip.
        {"XeF2", kIdentifierPrompt, "RKW-Tip : "},
        {"ClNH4", kIdentifierPrompt, "RKW-Tip : "},
    };
    for (const auto& c : cases) {
        const IdentifierOutcome outcome = IdentifyFormula(StartElements(), c.input);
        EXPECT_FALSE(outcome.message) << c.input << ": " << outcome.message->text;
        EXPECT_EQ(outcome.formulaLine, c.formulaLine) << c.input;
        EXPECT_EQ(outcome.resultLine, c.resultLine) << c.input;
    }
}

TEST(FormulaIdentifierTest, FaultyFormulasGiveTheirMessage) {
    const PeriodicMessage unknownAnion{"Unbekanntes Anion !", "Formel-Identifier"};
    const PeriodicMessage unknownCation{"Unbekanntes Kation !", "Fehler"};
    const PeriodicMessage unknownBracket{"Unbekanntes Kation !", "Formel-Identifier"};
    const PeriodicMessage bracket{"Klammer-Fehler !", "Fehler", PeriodicMessage::Icon::Error};
    const struct {
        std::string input;
        PeriodicMessage message;
    } cases[] = {
        {"NaXy", unknownAnion},
        {"Na", unknownAnion},
        {"Na2", unknownAnion},
        {"NaSO4SO4", unknownAnion},
        {"NaCl3x", unknownAnion},
        {"Na)", unknownAnion},
        {"Fe)(SO4", unknownAnion},
        {"NH4", unknownAnion},
        {"(NH4)", unknownAnion},
        {"(NH4)2", unknownAnion},
        {"(NH4)2so4", unknownAnion},
        {"Ca(NO3", bracket},
        {"(NH4", bracket},
        {"(Na)Cl", unknownBracket},
        {"(NH3)Cl", unknownBracket},
        {"eNCl", unknownCation},
        {"naCl", unknownCation},
        {"2NaCl", unknownCation},
        {"*5H2O", unknownCation},
        {"   ", unknownCation},
        {"Ü2O", unknownCation},
        {std::string(39, '('), bracket},
        {std::string(39, 'Q'), unknownCation},
    };
    for (const auto& c : cases) {
        const IdentifierOutcome outcome = IdentifyFormula(StartElements(), c.input);
        ASSERT_TRUE(outcome.message) << c.input << " gave " << outcome.resultLine;
        EXPECT_EQ(*outcome.message, c.message) << c.input;
    }
}

TEST(FormulaIdentifierTest, AnionCounts) {
    const struct {
        const char* text;
        int defaultCount;
        const char* formula;  // nullptr: unknown
        int count;
    } cases[] = {
        {"SO4", 0, "SO4", 1},  {"SO4", 3, "SO4", 3},  {"Cl3", 0, "Cl", 3},   {"O", 0, "O", 1},
        {"O3", 0, "O", 3},     {"O", 2, "O", 2},      {"Cl", 0, "Cl", 1},    {"Xy", 0, nullptr, 0},
        {"", 0, nullptr, 0},   {"12", 0, nullptr, 0}, {"cl", 0, nullptr, 0}, {"ClO9x", 0, nullptr, 0},
        {"Ox", 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        const AnionPart part = CountAnion(c.text, c.defaultCount);
        if (c.formula == nullptr) {
            EXPECT_EQ(part.anion, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(part.anion, nullptr) << c.text;
        EXPECT_EQ(part.anion->formula, c.formula) << c.text;
        EXPECT_EQ(part.count, c.count) << c.text;
    }
}

}  // namespace
}  // namespace rtx
