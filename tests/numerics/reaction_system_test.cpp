#include "numerics/reaction_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numerics/reaction_report.h"
#include "text/text_routines.h"

namespace rtx {
namespace {

ReactionSystem SystemOf(std::initializer_list<const char*> texts) {
    ReactionSystem system;
    for (const char* text : texts)
        EXPECT_TRUE(InsertElementaryReaction(system, text, "1", std::nullopt).inserted);
    EXPECT_FALSE(DeriveSpecies(system));
    return system;
}

TEST(CheckElementaryReaction, GivesTheCodeOfTheLastFailedCheck) {
    struct Case {
        const char* text;
        const char* k;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"A+B=C", "1", 0, nullptr},
        {"A=B+C", "2.5", 0, nullptr},
        {"", "1", 5, nullptr},
        {"A=B", "1", 1, "Keine korrekte Elementarreaktion !"},
        {"A+B", "1", 1, "Keine korrekte Elementarreaktion !"},
        {"A+B=C=D", "1", 1, "Keine korrekte Elementarreaktion !"},
        {"+A=B", "1", 1, "Keine korrekte Elementarreaktion !"},
        {"A++B=C", "1", 1, "Keine korrekte Elementarreaktion !"},
        {"A+B=", "1", 1, "Keine korrekte Elementarreaktion !"},
        {"ABCDEFGHIJK+B=C", "1", 2, "Stoffnamen max. 10 Zeichen lang !"},
        {"ABCDEFGHIJ+B=C", "1", 0, nullptr},
        {"A+B+C=D", "1", 3, "Keine uni- bzw. bimolekulare Reaktion !"},
        {"A+B=C+D+E", "1", 3, "Keine uni- bzw. bimolekulare Reaktion !"},
        {"A+B=C", "0", 4, "Reaktionsgeschwindigkeit falsch !"},
        {"A+B=C", "x", 4, "Reaktionsgeschwindigkeit falsch !"},
        {"A+B=C", "1e999", 4, "Reaktionsgeschwindigkeit falsch !"},
        {"A+B=C", "-1e999", 4, "Reaktionsgeschwindigkeit falsch !"},
        {"A+B=C", "0,5", 0, nullptr},
        // Checks 3 to 5 all run; the last failure speaks.
        {"ABCDEFGHIJK+B+C=D", "0", 4, "Reaktionsgeschwindigkeit falsch !"},
        {"ABCDEFGHIJK+B+C=D", "1", 3, "Keine uni- bzw. bimolekulare Reaktion !"},
    };
    for (const Case& c : cases) {
        const ReactionCheck check = CheckElementaryReaction(c.text, c.k);
        EXPECT_EQ(check.code, c.code) << c.text;
        if (c.message) {
            ASSERT_TRUE(check.message) << c.text;
            EXPECT_EQ(check.message->text, c.message);
            EXPECT_EQ(check.message->title, "Eingabe-Fehler");
        } else {
            EXPECT_FALSE(check.message) << c.text;
        }
    }
}

TEST(InsertElementaryReaction, AppendsReplacesAndRefusesTheSeventeenth) {
    ReactionSystem system;
    EXPECT_TRUE(InsertElementaryReaction(system, " A + B = C ", "2", std::nullopt).inserted);
    EXPECT_EQ(system.reactions[0].text, "A+B=C");
    EXPECT_DOUBLE_EQ(system.reactions[0].k, 2.0);
    EXPECT_TRUE(InsertElementaryReaction(system, "C+C=D", "3", 0).inserted);
    EXPECT_EQ(ReactionCount(system), 1);
    EXPECT_EQ(system.reactions[0].text, "C+C=D");
    EXPECT_FALSE(InsertElementaryReaction(system, "A=B", "1", std::nullopt).inserted);
    EXPECT_EQ(ReactionCount(system), 1);
    for (int j = 1; j < kMaxReactions; ++j)
        ASSERT_TRUE(InsertElementaryReaction(system, "C+D=E", "1", std::nullopt).inserted);
    const InsertOutcome seventeenth = InsertElementaryReaction(system, "C+D=E", "1", std::nullopt);
    EXPECT_FALSE(seventeenth.inserted);
    EXPECT_EQ(seventeenth.message->text, "Max. 16 Elementarreaktionen !");
    EXPECT_EQ(seventeenth.message->title, "Eingabe-Fehler");
    EXPECT_TRUE(InsertElementaryReaction(system, "E+E=C", "1", 15).inserted);  // editing stays possible

    RemoveElementaryReaction(system, 0);
    EXPECT_EQ(ReactionCount(system), 15);
    EXPECT_EQ(system.reactions[0].text, "C+D=E");
    EXPECT_EQ(system.reactions[14].text, "E+E=C");
}

TEST(InsertElementaryReaction, RefusesASeventeenthSpecies) {
    ReactionSystem system;
    for (int j = 0; j < 7; ++j) {
        const std::string n = std::to_string(j);
        ASSERT_TRUE(InsertElementaryReaction(system, "A" + n + "+B" + n + "=C", "1", std::nullopt).inserted);
    }
    EXPECT_TRUE(InsertElementaryReaction(system, "A7+C=C", "1", std::nullopt).inserted);  // the 16th
    for (auto [text, editing] :
         {std::pair{"X+C=C", std::optional<int>{}}, {"A7+X=C", std::optional<int>{7}}}) {
        const InsertOutcome refused = InsertElementaryReaction(system, text, "1", editing);
        EXPECT_FALSE(refused.inserted) << text;
        ASSERT_TRUE(refused.message) << text;
        EXPECT_EQ(refused.message->text, "Max. 16 Spezies erlaubt !");
        EXPECT_EQ(refused.message->title, "Eingabe-Fehler");
    }
    EXPECT_EQ(system.reactions[7].text, "A7+C=C");
    // Replacing a reaction frees the species only it named.
    EXPECT_TRUE(InsertElementaryReaction(system, "X+C=C", "1", 7).inserted);
    EXPECT_EQ(ReactionCount(system), 8);
    EXPECT_FALSE(DeriveSpecies(system));
    EXPECT_EQ(SpeciesCount(system), 16);
}

TEST(DeriveSpecies, CountsEveryOccurrenceAndReportsTheSeventeenth) {
    ReactionSystem system = SystemOf({"A+A=B", "B=A+C", "B+C=A+A"});
    ASSERT_EQ(SpeciesCount(system), 3);
    EXPECT_EQ(system.species[0], "A");
    EXPECT_EQ(system.species[2], "C");
    EXPECT_EQ(system.stoichiometry[0][0], -2);
    EXPECT_EQ(system.stoichiometry[1][0], 1);
    EXPECT_EQ(system.stoichiometry[0][1], 1);
    EXPECT_EQ(system.stoichiometry[0][2], 2);
    EXPECT_EQ(system.stoichiometry[2][2], -1);

    // A loaded file's texts can name more species than the dialog admits.
    ReactionSystem crowded;
    for (int j = 0; j < 9; ++j) {
        const std::string n = std::to_string(j);
        crowded.reactions[static_cast<std::size_t>(j)].text = "A" + n + "+B" + n + "=C";
    }
    const auto message = DeriveSpecies(crowded);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Mehr als 16 Reaktionspartner!");
    EXPECT_EQ(message->title, "DGL-System inkorrekt !");
    EXPECT_EQ(SpeciesCount(crowded), 16);
}

TEST(ReactionLists, ListRatesAndSpeciesEquations) {
    const ReactionSystem system = SystemOf({"A+B=C", "C+C=A"});
    EXPECT_EQ(RateLawLines(system), (std::vector<std::string>{"r0 = k0*[A]*[B]", "r1 = k1*[C]*[C]"}));
    EXPECT_EQ(SpeciesEquationLines(system),
              (std::vector<std::string>{"d[A]/dt = -r0+r1", "d[B]/dt = -r0", "d[C]/dt = +r0-r1-r1"}));
    EXPECT_EQ(InitialValuePrompt("A"), "DGL-Anfangswert für Y[A] :");
}

// Sixteen reactions of two species, each written twice on the educt side.
ReactionSystem TwiceEducts() {
    ReactionSystem system;
    for (auto& reaction : system.reactions) reaction = {"ABCDEFGHIJ+ABCDEFGHIJ=A", 1.0};
    EXPECT_FALSE(DeriveSpecies(system));
    return system;
}

TEST(ReactionLists, WrapLongLinesAndEndWithDotsWhenFull) {
    const std::vector<std::string> lines = SpeciesEquationLines(TwiceEducts());
    ASSERT_EQ(lines.size(), 3u);
    std::string terms;
    for (int j = 0; j < kMaxReactions; ++j) terms += "-r" + std::to_string(j) + "-r" + std::to_string(j);
    const std::string equation = "d[ABCDEFGHIJ]/dt = " + terms;
    const std::size_t cut = equation.rfind("-r", 69);  // the last term that still fits
    EXPECT_EQ(lines[0], equation.substr(0, cut));
    EXPECT_LE(lines[0].size(), 69u);
    EXPECT_EQ(lines[1], "  " + equation.substr(cut));
    EXPECT_EQ(lines[2], "d[A]/dt = +r0+r1+r2+r3+r4+r5+r6+r7+r8+r9+r10+r11+r12+r13+r14+r15");

    // Every species line takes two workpad lines: nine species fill lines 2
    // to 19, a tenth ends the list with " ..." in line 19.
    for (int species : {9, 10, 16}) {
        ReactionSystem system = TwiceEducts();
        system.species = {};
        for (int i = 0; i < species; ++i) {
            system.species[static_cast<std::size_t>(i)] = "S" + std::to_string(i);
            system.stoichiometry[static_cast<std::size_t>(i)].fill(-2);
        }
        const std::vector<std::string> listed = SpeciesEquationLines(system);
        ASSERT_EQ(listed.size(), 18u) << species;
        EXPECT_EQ(listed[17] == " ...", species > 9) << species;
        for (const std::string& line : listed) EXPECT_LE(line.size(), 69u);
    }
}

TEST(ReactionSystemSolution, MatchesTheVectorAndConservesMass) {
    ReactionSystem system = SystemOf({"A+B=C"});
    Concentrations c{};
    c[0] = 1;
    c[1] = 1;
    const Concentrations result = IntegrateReactionSystem(system, c, 0, 1);
    EXPECT_NEAR(result[2], 0.49999999998868, 1e-14);
    EXPECT_NEAR(result[0], 0.5, 1e-10);  // 1/(1+t)
    EXPECT_NEAR(result[0] + result[2], 1.0, 1e-14);
    EXPECT_EQ(ConcentrationLines(system, result)[2], "Y[C] = " + FormatNumber(result[2]));
    EXPECT_EQ(ConcentrationLines(system, result).size(), 3u);

    // r = 2 [A]^2 turns one A into B: d[A]/dt = -2 [A]^2, so [A] = 1/(1 + 2t).
    ReactionSystem decay;
    decay.reactions[0] = {"A+A=A+B", 2.0};
    ASSERT_FALSE(DeriveSpecies(decay));
    Concentrations d{};
    d[0] = 1;
    const Concentrations after = IntegrateReactionSystem(decay, d, 0, 1);
    EXPECT_NEAR(after[0], 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(after[0] + after[1], 1.0, 1e-14);
    EXPECT_FALSE(CheckConcentrations(system, result));
}

TEST(ReactionSystemSolution, RefusesConcentrationsBeyondTheNumberRange) {
    // k = 1000 is too fast for 128 steps over 0..1: the steps overshoot and diverge.
    ReactionSystem fast = SystemOf({"A+B=C"});
    fast.reactions[0].k = 1000.0;
    Concentrations c{};
    c[0] = 1;
    c[1] = 1;
    const std::optional<NumericMessage> refusal =
        CheckConcentrations(fast, IntegrateReactionSystem(fast, c, 0, 1));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "Funktionswert nicht erlaubt !");
    EXPECT_EQ(refusal->title, "DGL-Fehler");
    EXPECT_EQ(refusal->icon, MessageIcon::Error);
    // Unused entries beyond the species do not count.
    Concentrations tail = c;
    tail[5] = std::nan("");
    EXPECT_FALSE(CheckConcentrations(fast, tail));
}

}  // namespace
}  // namespace rtx
