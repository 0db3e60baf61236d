// Salt formulas split into cation and anion, the ionic strength and the
// Debye-Hückel activity coefficients of their solutions.

#include "ph/salt_formula.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "ph/anion_charge.h"
#include "ph/ionic_strength.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

// The few anions these tests need, with the charges of the anion table.
std::optional<int> TestAnionCharge(std::string_view formula) {
    static const std::map<std::string_view, int> charges = {{"Cl", -1}, {"SO4", -2}, {"Cr2O7", -2},
                                                            {"O", -2},  {"PO4", -3}, {"NO3", -1}};
    const auto found = charges.find(formula);
    if (found == charges.end()) return std::nullopt;
    return found->second;
}

SaltDescription Split(std::string_view formula) {
    auto result = SplitSaltFormula(formula, TestAnionCharge);
    EXPECT_TRUE(std::holds_alternative<SaltDescription>(result)) << formula;
    if (!std::holds_alternative<SaltDescription>(result)) return {};
    return std::get<SaltDescription>(result);
}

TEST(SplitSaltFormula, FindsCountsAnionAndCharges) {
    const struct {
        const char* formula;
        int cationCount;
        const char* anion;
        int anionCount;
        int anionCharge;
        int cationCharge;
    } cases[] = {
        {"NaCl", 1, "Cl", 1, 1, 1},
        {"CaCl2", 1, "Cl", 2, 1, 2},
        {"Na2SO4", 2, "SO4", 1, 2, 1},
        {"Al2(SO4)3", 2, "SO4", 3, 2, 3},
        {"K2Cr2O7", 2, "Cr2O7", 1, 2, 1},
        {"Fe2O3", 2, "O", 3, 2, 3},
        {"(NH4)2SO4", 2, "SO4", 1, 2, 1},
        {"CuSO4*5H2O", 1, "SO4", 1, 2, 2},
        {" Ca 3 (PO4) 2 ", 3, "PO4", 2, 3, 2},
        {"Fe3O4", 3, "O", 4, 2, 0},  // mixed valence: no charge fits
        {"Ca(NO3)2", 1, "NO3", 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const SaltDescription salt = Split(c.formula);
        EXPECT_EQ(salt.cationCount, c.cationCount);
        EXPECT_EQ(salt.anion, c.anion);
        EXPECT_EQ(salt.anionCount, c.anionCount);
        EXPECT_EQ(salt.anionCharge, c.anionCharge);
        EXPECT_EQ(salt.cationCharge, c.cationCharge);
    }
}

TEST(SplitSaltFormula, RefusesWhatItCannotSplit) {
    const struct {
        const char* formula;
        const char* text;
        const char* caption;
    } cases[] = {
        {"NaX", "Anion ist dem System unbekannt !", "Anion-Fehler"},
        {"Al2(SO4", "Unbekanntes Anion !", "Auswahl-Fehler"},
        {"(NH4", "Unbekanntes Anion !", "Auswahl-Fehler"},
        {"Na", "Unbekanntes Anion !", "Auswahl-Fehler"},
        {"Na2", "Unbekanntes Anion !", "Auswahl-Fehler"},
        {"(NH4)2", "Unbekanntes Anion !", "Auswahl-Fehler"},
        {"Na70000Cl", " Anzahl zu groß ! ", "Auswahl-Fehler"},
        {"NaCl99999999999999999999", " Anzahl zu groß ! ", "Auswahl-Fehler"},
        {"Al2(SO4)40000", " Anzahl zu groß ! ", "Auswahl-Fehler"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const auto result = SplitSaltFormula(c.formula, TestAnionCharge);
        ASSERT_TRUE(std::holds_alternative<PhMessage>(result));
        EXPECT_EQ(std::get<PhMessage>(result).text, c.text);
        EXPECT_EQ(std::get<PhMessage>(result).caption, c.caption);
        EXPECT_EQ(std::get<PhMessage>(result).icon, MessageIcon::Error);
    }
    EXPECT_EQ(Split("Na32767Cl").cationCount, 32767);
    for (const char* empty : {"", "   ", "*5H2O"}) {
        EXPECT_TRUE(std::holds_alternative<SaltSplit>(SplitSaltFormula(empty, TestAnionCharge)));
    }
}

TEST(AnionTableCharge, SplitsWithThePeriodicTablesAnions) {
    // The stand-in above carries the anion table's charges.
    for (std::string_view anion : {"Cl", "SO4", "Cr2O7", "O", "PO4", "NO3"}) {
        EXPECT_EQ(AnionTableCharge(anion), std::abs(*TestAnionCharge(anion))) << anion;
    }
    const auto alum = SplitSaltFormula("Al2(SO4)3", AnionTableCharge);
    ASSERT_TRUE(std::holds_alternative<SaltDescription>(alum));
    EXPECT_EQ(std::get<SaltDescription>(alum).cationCharge, 3);
    EXPECT_FALSE(AnionTableCharge("X").has_value());
    EXPECT_FALSE(AnionTableCharge("so4").has_value());
    const auto unknown = SplitSaltFormula("NaX", AnionTableCharge);
    ASSERT_TRUE(std::holds_alternative<PhMessage>(unknown));
    EXPECT_EQ(std::get<PhMessage>(unknown).text, "Anion ist dem System unbekannt !");
}

TEST(IonicStrength, ShowsTheBoxOfTheSolution) {
    const PhMessage message = IonicStrengthMessage(Split("CaCl2"), "CaCl2", 0.1);
    EXPECT_EQ(message.text, "I =   0.3000 mol/l");
    EXPECT_EQ(message.caption, "Ionenstärke von CaCl2");
    EXPECT_EQ(IonicStrengthMessage(Split("CaCl2"), "CaCl2", -0.1).text, "Ergebnis nicht berechenbar");
    // Too long for the line in fixed point: the exponent form, never a cut number.
    EXPECT_EQ(IonicStrengthMessage(Split("CaCl2"), "CaCl2", 1e100).text, "I = 3.0000E+100 mol/l");
    EXPECT_DOUBLE_NEAR(IonicStrength(Split("Al2(SO4)3"), 0.001), 0.015);
    // No cation charge fits: the cation adds nothing.
    EXPECT_DOUBLE_NEAR(IonicStrength(Split("Fe3O4"), 0.1), 0.5 * 4 * 0.1 * 4);
}

TEST(ActivityCoefficients, FollowTheLimitingAndTheExtendedLaw) {
    const struct {
        const char* formula;
        double c;
        double cation;
        double anion;
        double mean;
    } cases[] = {
        {"NaCl", 0.01, 0.8988342, 0.8988342, 0.8988342},
        {"NaCl", 0.001, 0.9636204, 0.9636204, 0.9636204},
        {"CaCl2", 0.01, 0.4999086, 0.8408580, 0.7070422},
        {"Al2(SO4)3", 0.001, 0.2747978, 0.5632129, 0.4226772},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const std::optional<ActivityCoefficients> gamma = ActivityCoefficientsOf(Split(c.formula), c.c, 25);
        ASSERT_TRUE(gamma.has_value());
        EXPECT_NEAR(gamma->cation, c.cation, 5e-8);
        EXPECT_NEAR(gamma->anion, c.anion, 5e-8);
        EXPECT_NEAR(gamma->mean, c.mean, 5e-8);
    }
    EXPECT_TRUE(ActivityCoefficientsOf(Split("NaCl"), 0.1, 25).has_value());
    EXPECT_FALSE(ActivityCoefficientsOf(Split("NaCl"), 0.1000001, 25).has_value());
}

TEST(ActivityLines, WriteTheWorkpadOfTheCommand) {
    EXPECT_EQ(*ActivityLines(Split("CaCl2"), "CaCl2", 0.01, 25),
              (std::vector<std::string>{
                  "Aktivierungskoeffizient (Debye-Hückel)", " ", "Anorg. Formel : CaCl2", " ",
                  "Ionenstärke = 0.0300000", " ", "Konzentration = 0.0100000 mol/l", " ",
                  "Aktivitätskoeffizient   A(+) = 0.4999086", "Aktivitätskoeffizient   A(-) = 0.8408580", " ",
                  "Mittl. Aktivitätskoeff. A(+/-)= 0.7070422", ""}));
    const std::vector<std::string> above = *ActivityLines(Split("NaCl"), "NaCl", 0.2, 25);
    EXPECT_EQ(
        std::vector<std::string>(above.begin() + 8, above.end()),
        (std::vector<std::string>{"Debye-Hückel-Grenzgesetz nur für", "Konzentration c <= 0.1 mol !", ""}));
    EXPECT_FALSE(
        ActivityLines(Split("NaCl"), "NaCl", std::numeric_limits<double>::infinity(), 25).has_value());
    const std::vector<std::string> huge = *ActivityLines(Split("CaCl2"), "CaCl2", 1e100, 25);
    EXPECT_EQ(huge[4], "Ionenstärke = 3.0000000E+100");
    EXPECT_EQ(huge[6], "Konzentration = 1.0000000E+100 mol/l");
}

TEST(TemperatureCheck, AcceptsZeroToHundredDegrees) {
    EXPECT_FALSE(TemperatureCheck(100).has_value());
    EXPECT_FALSE(TemperatureCheck(0.5).has_value());
    for (double t : {100.5, -1.0}) {
        const std::optional<PhMessage> refused = TemperatureCheck(t);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->text, "Temperatur außerhalb 0 - 100 Grad");
        EXPECT_EQ(refused->caption, "Eingabe-Fehler");
        EXPECT_EQ(refused->icon, MessageIcon::Error);
    }
}

}  // namespace
}  // namespace rtx
