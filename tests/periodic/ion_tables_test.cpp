#include "periodic/ion_tables.h"

#include <gtest/gtest.h>

#include "periodic/ion_information.h"
#include "periodic/periodic_fixture.h"

namespace rtx {
namespace {

using testing::StartElements;

TEST(IonTablesTest, AnionsByNumberAndFormula) {
    ASSERT_NE(AnionByNumber(1), nullptr);
    EXPECT_EQ(AnionByNumber(1)->formula, "SO4");
    EXPECT_EQ(AnionByNumber(69)->formula, "V2O7");
    EXPECT_EQ(AnionByNumber(69)->charge, -4);
    EXPECT_EQ(AnionByNumber(0), nullptr);
    EXPECT_EQ(AnionByNumber(70), nullptr);
    for (int n = 1; n <= kAnionCount; ++n) {
        const AnionEntry* anion = AnionByNumber(n);
        EXPECT_LE(anion->formula.size(), 5u) << n;
        EXPECT_LT(anion->charge, 0) << n;
        EXPECT_EQ(LookupAnion(anion->formula), anion) << n;  // formulas are unique
    }
    EXPECT_EQ(LookupAnion("so4"), nullptr);
    EXPECT_EQ(LookupAnion(""), nullptr);
    EXPECT_EQ(LookupAnion("SO4 "), nullptr);
}

// The corrected chemistry of the tables.
TEST(IonTablesTest, MendedEntries) {
    const struct {
        const char* formula;
        const char* name;
        int charge;
    } anions[] = {
        {"SiO4", "orthosilicat", -4},        {"MoO4", "molybdat", -2}, {"AsO3", "arsenit", -3},
        {"AsO4", "orthoarsenat", -3},        {"TeO4", "tellurat", -2}, {"TeO6", "tellurat (VI)", -6},
        {"H2PO4", "dihydrogenphosphat", -1},
    };
    for (const auto& a : anions) {
        const AnionEntry* anion = LookupAnion(a.formula);
        ASSERT_NE(anion, nullptr) << a.formula;
        EXPECT_EQ(anion->name, a.name);
        EXPECT_EQ(anion->charge, a.charge) << a.formula;
    }
    EXPECT_EQ(LookupAnion("MoO3"), nullptr);
    const struct {
        const char* formula;
        const char* name;
    } compounds[] = {{"H6Si2O7", "Dikieselsäure"},   {"HSCN", "Thiocyansäure"},
                     {"HCN", "Blausäure"},           {"H2SiO3", "Metakieselsäure"},
                     {"H2O2", "Wasserstoffperoxid"}, {"HBr", "Bromwasserstoff"}};
    for (const auto& c : compounds) {
        ASSERT_NE(LookupCompound(c.formula), nullptr) << c.formula;
        EXPECT_EQ(LookupCompound(c.formula)->name, c.name);
    }
    EXPECT_EQ(LookupCompound("H3SiO3"), nullptr);
}

TEST(IonTablesTest, ValencesAndMarkers) {
    EXPECT_EQ(CationValences(1), "1");
    EXPECT_EQ(CationValences(26), "23");
    EXPECT_EQ(CationValences(25), "2457");
    EXPECT_EQ(CationValences(92), "346");
    EXPECT_EQ(CationValences(2), "");
    EXPECT_EQ(CationValences(93), "");
    EXPECT_EQ(CationValences(0), "");
    int listed = 0;
    for (int z = 0; z <= 120; ++z) listed += CationValences(z).empty() ? 0 : 1;
    EXPECT_EQ(listed, 72);
    EXPECT_EQ(ChargeMarker(1), "-(I)-");
    EXPECT_EQ(ChargeMarker(3), "-(III)-");
    EXPECT_EQ(ChargeMarker(8), "-(VIII)-");
    EXPECT_EQ(ChargeMarker(0), "");
    EXPECT_EQ(ChargeMarker(9), "");
}

TEST(IonTablesTest, SymbolLookupMatchesWholeSymbolsOnly) {
    const struct {
        const char* symbol;
        int slot;
    } cases[] = {{"Fe", 26}, {"K", 19}, {"K ", 19}, {"H", 1},  {"Ne", 10}, {"eN", 0},
                 {"aM", 0},  {"", 0},   {" ", 0},   {"fe", 0}, {"Fe2", 0}, {"J", 106}};
    for (const auto& c : cases) EXPECT_EQ(FindSymbolSlot(StartElements(), c.symbol), c.slot) << c.symbol;
}

TEST(IonInformationTest, Cations) {
    const IonInformation iron = CationInformation(StartElements(), " F e ");
    EXPECT_TRUE(iron.messages.empty());
    ASSERT_TRUE(iron.result);
    EXPECT_EQ(iron.result->title, " Kationen-Information");
    EXPECT_EQ(iron.result->lines,
              (std::vector<std::string>{" Kationeingabe : Fe", " ", " Kationen-Name : : Eisen", " ",
                                        " Standardwertigkeit :  +2 +3 "}));
    const IonInformation potassium = CationInformation(StartElements(), "K");
    ASSERT_TRUE(potassium.result);
    EXPECT_EQ(potassium.result->lines[0], " Kationeingabe : K ");
    const IonInformation ammonium = CationInformation(StartElements(), "NH4");
    ASSERT_TRUE(ammonium.result);
    EXPECT_EQ(ammonium.result->lines,
              (std::vector<std::string>{" Kationeingabe : NH4", " ", " Kationen-Name :  Ammonium", " ",
                                        " Standardwertigkeit :  +1"}));
}

TEST(IonInformationTest, UnknownCations) {
    const PeriodicMessage unknown{"Unbekanntes Kation !", "Kationen-Info"};
    const PeriodicMessage noCharges{"Element nicht im Kationenliste !", "Kationen-Info"};
    const struct {
        std::string input;
        std::vector<PeriodicMessage> messages;
    } cases[] = {
        {"nh4", {unknown}},          {"Ar", {noCharges, unknown}},
        {"eN", {unknown}},           {"", {unknown}},
        {"   ", {unknown}},          {"Fe2", {unknown}},
        {"J", {noCharges, unknown}}, {std::string(500, 'X'), {unknown}},
    };
    for (const auto& c : cases) {
        const IonInformation info = CationInformation(StartElements(), c.input);
        EXPECT_EQ(info.messages, c.messages) << c.input;
        EXPECT_FALSE(info.result) << c.input;
    }
}

TEST(IonInformationTest, Anions) {
    const IonInformation sulfate = AnionInformation("SO 4");
    ASSERT_TRUE(sulfate.result);
    EXPECT_EQ(sulfate.result->title, " Anionen-Information");
    EXPECT_EQ(sulfate.result->lines,
              (std::vector<std::string>{" Anioneingabe : SO4", " ", " Anionen-Name : Sulfat", " ",
                                        " Wertigkeit :  -2"}));
    const IonInformation silicate = AnionInformation("SiO4");
    ASSERT_TRUE(silicate.result);
    EXPECT_EQ(silicate.result->lines[4], " Wertigkeit :  -4");
    for (const char* input : {"so4", "", "XyZ", "SO4SO4SO4SO4SO4SO4SO4SO4SO4SO4SO4SO4SO4"}) {
        const IonInformation info = AnionInformation(input);
        EXPECT_EQ(info.messages, (std::vector<PeriodicMessage>{{"Unbekanntes Anion !", "Anionen-Info"}}))
            << input;
        EXPECT_FALSE(info.result);
    }
}

}  // namespace
}  // namespace rtx
