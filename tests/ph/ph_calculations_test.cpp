// The pH commands' results and messages, with the known values of weak and
// strong acids and bases, the iterative kernels and the salt paths.

#include "ph/ph_calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ph/ph_kernels.h"
#include "ph/table_fixture.h"
#include "support/double_compare.h"

namespace rtx {
namespace {

PhEntry Entry(PhKind kind, std::array<double, 5> values, std::string name = "X") {
    return PhEntry{kind, std::move(name), values};
}
PhEntry Acid(std::array<double, 5> values) { return Entry(PhKind::Acid, values); }
PhEntry Base(std::array<double, 5> values) { return Entry(PhKind::Base, values); }
PhEntry Ampholyte(std::array<double, 5> values) { return Entry(PhKind::Ampholyte, values); }

const PhEntry kGlycine = Ampholyte({2.35, 9.78, 11.65, 4.22, 0});
const PhEntry kPhosphoric = Acid({2.15, 7.20, 12.35, 0, 0});

void ExpectBox(const PhMessage& message, const char* text, const char* caption, MessageIcon icon) {
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.caption, caption);
    EXPECT_EQ(message.icon, icon);
}

TEST(PhMessages, GiveTheKnownValues) {
    const struct {
        const char* name;
        PhMessage message;
        const char* text;
    } cases[] = {
        {"strong acid 0.1", StrongAcidMessage(0.1), "pH-Wert =  1.000"},
        {"strong acid held at 7", StrongAcidMessage(1e-9), "pH-Wert =  7.000"},
        {"strong acid corrected to 0", StrongAcidMessage(2), "pH-Wert =  0.000 (=> auf 0 korrigiert)"},
        {"strong base 0.01", StrongBaseMessage(0.01), "pH-Wert = 12.000"},
        {"strong base held at 7", StrongBaseMessage(1e-9), "pH-Wert =  7.000"},
        {"weak acid 4.76 at 0.01", WeakAcidMessage(Acid({4.76}), 0.01), "pH-Wert =  3.389"},
        {"weak acid 4.76 at 0.1", WeakAcidMessage(Acid({4.76}), 0.1), "pH-Wert =  2.883"},
        {"weak acid held at 7", WeakAcidMessage(Acid({9}), 1e-9), "pH-Wert =  7.000"},
        {"weak base 4.75 at 0.1", WeakBaseMessage(Base({4.75}), 0.1), "pH-Wert = 11.122"},
        {"weak base held at 7", WeakBaseMessage(Base({9}), 1e-9), "pH-Wert =  7.000"},
        {"two-step acid 6.35/10.33", TwoStepAcidMessage(Acid({6.35, 10.33}), 0.1), "pH-Wert =  3.675"},
        {"two-step acid, first step complete", TwoStepAcidMessage(Acid({-3, 1.99}), 0.1), "pH-Wert =  0.964"},
        {"two-step acid corrected to 0", TwoStepAcidMessage(Acid({-3, 1.99}), 5),
         "pH-Wert =  0.000 (=> auf 0 korrigiert)"},
        {"two-step base", TwoStepBaseMessage(Base({3.67, 7.65}), 0.1), "pH-Wert = 11.655"},
        {"ampholyte approximation", AmpholyteApproximationMessage(kGlycine), "pH-Wert =  6.065"},
        {"ampholyte Newton", AmpholyteNewtonMessage(kGlycine, 0.1), "pH-Wert (Newton) =  6.074"},
        {"iterative acid", IterativeAcidMessage(Acid({4.76}), 0.1, 3), "pH-Wert =  2.883"},
        {"iterative acid from a start above 7", IterativeAcidMessage(Acid({4.76}), 0.1, 12),
         "pH-Wert =  2.883"},
        {"n-protic acid", PolyproticAcidMessage(kPhosphoric, 0.1), "pH-Wert =  1.633"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.text, c.text);
        EXPECT_EQ(c.message.icon, MessageIcon::None);
    }
}

TEST(PhMessages, CarryTheirCommandsTitles) {
    EXPECT_EQ(StrongAcidMessage(0.1).caption, "pH-Wert einer starken Säure");
    EXPECT_EQ(WeakBaseMessage(Base({4.75}), 0.1).caption, "pH-Wert einer schwachen 1-wertigen Base");
    EXPECT_EQ(AmpholyteNewtonMessage(kGlycine, 0.1).caption, "pH-Wert eines Ampholyten");
    EXPECT_EQ(PolyproticAcidMessage(kPhosphoric, 0.1).caption, "pH-Wert der n-wertigen Säure");
}

TEST(PhMessages, NeverShowANonFiniteResult) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const PhMessage& message :
         {StrongAcidMessage(-0.1), StrongBaseMessage(-0.1), WeakAcidMessage(Acid({4.76}), -0.1),
          WeakBaseMessage(Base({4.75}), -1), TwoStepAcidMessage(Acid({6.35, 10.33}), -1),
          TwoStepBaseMessage(Base({3.67, 7.65}), -1), StrongAcidMessage(inf)}) {
        ExpectBox(message, "Ergebnis nicht berechenbar", "pH-Berechnung", MessageIcon::Warning);
    }
}

TEST(PhMessages, IterationsRefuseANegativeConcentration) {
    // Each of these once settled on a root of the balance and showed it as a pH.
    const PhEntry acetic = Acid({4.76});
    const PhEntry ammonia = Base({4.75});
    for (const PhMessage& message :
         {AmpholyteNewtonMessage(kGlycine, -1), IterativeAcidMessage(acetic, -1, 3),
          PolyproticAcidMessage(kPhosphoric, -1), SaltMessage({acetic, ammonia, {}, std::nullopt}, -1),
          AcidWithBaseMessage(kPhosphoric, -1, ammonia, 0.1, 3),
          AcidWithBaseMessage(kPhosphoric, 0.1, ammonia, -1, 3)}) {
        ExpectBox(message, "Ergebnis nicht berechenbar", "pH-Berechnung", MessageIcon::Warning);
    }
}

TEST(PhChecks, RefuseEntriesOfTheWrongKind) {
    const struct {
        const char* name;
        std::optional<PhMessage> check;
        const char* text;
    } cases[] = {
        {"weak acid with two steps", WeakAcidCheck(Acid({4, 5})), "Diese Säure ist nicht 1-protonig !"},
        {"weak base with two steps", WeakBaseCheck(Base({4, 5})), "Diese Base hat mehrere pKb-Werte !"},
        {"two-step acid with one step", TwoStepAcidCheck(Acid({4.76})), "Diese Säure ist nicht 2-protonig !"},
        {"two-step acid with three steps", TwoStepAcidCheck(kPhosphoric),
         "Diese Säure ist nicht 2-protonig !"},
        {"two-step base with one step", TwoStepBaseCheck(Base({4.75})), "Diese Base ist nicht 2-wertig !"},
        {"iterative acid with two steps", IterativeAcidCheck(Acid({4, 5})), "Keine 1-protonige Säure !"},
        {"acid with base: base with two steps", AcidWithBaseBaseCheck(Base({4, 5})),
         "Base nicht einwertig !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.check.has_value());
        ExpectBox(*c.check, c.text, "Auswahl-Fehler", MessageIcon::Error);
    }
    EXPECT_FALSE(WeakAcidCheck(Acid({4.76})).has_value());
    EXPECT_FALSE(TwoStepAcidCheck(Acid({6.35, 10.33})).has_value());
    EXPECT_FALSE(TwoStepBaseCheck(Base({3.67, 7.65})).has_value());
}

TEST(PolyproticAcidPh, AgreesWithTheOneStepIterativeCommand) {
    for (double pk : {-6.0, 2.87, 4.76, 9.24}) {
        for (double c : {0.1, 0.001}) {
            EXPECT_NEAR(*PolyproticAcidPh(Acid({pk}), c), *IterativeAcidPh(Acid({pk}), c, 6), 1e-6);
        }
    }
}

TEST(AmpholyteNewton, FailsWhereBisectionStillFindsTheRoot) {
    // Glycine at 0.1 mol/l: the Newton passes end on no settled root; the
    // command solves the same balance by bisection.
    EXPECT_EQ(AmpholyteNewton(2.35, 9.78, 4.22, 0.1), 0.0);
    EXPECT_NEAR(*AmpholytePh(kGlycine, 0.1), 6.074, 5e-4);
}

TEST(IterativeAcidPh, FallsBackOnBisectionFromAFarStart) {
    // From [H+] = 1e5 the 29 Newton steps of the cubic are still on their way down.
    EXPECT_FALSE(Settled(OneStepAcidNewton(std::pow(10.0, -4.76), 0.1, 1e5), 1e-5));
    EXPECT_EQ(IterativeAcidMessage(Acid({4.76}), 0.1, -5).text, "pH-Wert =  2.883");
}

TEST(SaltMessage, SolvesAcidAndBaseAndTheNoAcidPaths) {
    // Ammonium acetate: the Newton passes miss the root, bisection finds it.
    EXPECT_EQ(SaltNewton(4.76, 4.75, 0.1), 0.0);
    const PhEntry acetic = Acid({4.76});
    const PhEntry ammonia = Base({4.75});
    const PhEntry noAcid = Acid({kNoAcidValue});
    const PhEntry hydrogencarbonate = Ampholyte({6.35, 10.33, 7.65, 3.67});
    const struct {
        const char* name;
        SaltEntries entries;
        double c;
        const char* text;
    } cases[] = {
        {"ammonium acetate", {acetic, ammonia, {}, std::nullopt}, 0.1, "pH-Wert (Newton) =  7.005"},
        {"ammonium acetate, dilute", {acetic, ammonia, {}, std::nullopt}, 0.001, "pH-Wert (Newton) =  7.005"},
        {"weak base alone", {noAcid, ammonia, {}, std::nullopt}, 0.1, "pH-Wert = 11.122"},
        {"strong base alone", {noAcid, Base({-1}), {}, std::nullopt}, 0.01, "pH-Wert = 12.000"},
        {"ampholyte",
         {noAcid, Base({7.65}), Acid({10.33}), hydrogencarbonate},
         0.1,
         "pH-Wert (Newton) =  8.340"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhMessage message = SaltMessage(c.entries, c.c);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.caption, "pH-Wert der Salzlösung");
    }
}

TEST(SaltMessage, RefusesSeveralStepsAndAnAmpholyteThatIsNotThere) {
    ExpectBox(SaltMessage({kPhosphoric, Base({4.75}), {}, std::nullopt}, 0.1),
              "Säure bzw. Base hat mehrere pKs/b-Werte !", "Auswahl-Fehler", MessageIcon::Error);
    ExpectBox(SaltMessage({Acid({50}), Base({4}), Acid({6, 7}), std::nullopt}, 0.1),
              "Säure bzw. Base hat mehrere pKs/b-Werte !", "Auswahl-Fehler", MessageIcon::Error);
    ExpectBox(SaltMessage({Acid({50}), Base({4}), Acid({6}), std::nullopt}, 0.1), "Eintrag nicht gefunden",
              "Auswahl-Fehler", MessageIcon::Error);
}

TEST(LookupSaltPartners, LooksTheBaseUpAsAcidAndAmpholyte) {
    const std::string path = PhTablePath(testing::ShippedProgramFolder());
    const SaltEntries salt = LookupSaltPartners(path, Entry(PhKind::Acid, {50}, "(keineSäure)"),
                                                Entry(PhKind::Base, {7.65}, "Hydrogencarbonat"));
    EXPECT_EQ(salt.baseAsAcid.P(1), 10.33);
    ASSERT_TRUE(salt.baseAsAmpholyte.has_value());
    EXPECT_EQ(salt.baseAsAmpholyte->P(2), 10.33);
    const SaltEntries plain = LookupSaltPartners(path, Entry(PhKind::Acid, {4.76}, "Essigsäure"),
                                                 Entry(PhKind::Base, {4.75}, "Ammoniak"));
    EXPECT_FALSE(plain.baseAsAcid.HasValues());
    EXPECT_FALSE(plain.baseAsAmpholyte.has_value());
}

TEST(AcidWithBaseMessage, SolvesTheMixtureAndChecksItsInputs) {
    // Acetic acid half neutralised by ammonia is a buffer near pKs = 4.76;
    // with the same amount of base it is ammonium acetate.
    EXPECT_EQ(AcidWithBaseMessage(Acid({4.76}), 0.1, Base({4.75}), 0.05, 5).text, "pH-Wert =  4.760");
    EXPECT_EQ(AcidWithBaseMessage(Acid({4.76}), 0.1, Base({4.75}), 0.1, 7).text, "pH-Wert =  7.005");
    EXPECT_EQ(AcidWithBaseMessage(Acid({4.76}), 0.1, Base({4.75}), 0.1, 7).caption, "pH-Wert (Newton)");
    // No base left to speak of: the acid alone.
    EXPECT_NEAR(std::stod(AcidWithBaseMessage(kPhosphoric, 0.1, Base({4.75}), 1e-12, 13).text.substr(10)),
                1.633, 1e-3);
    ExpectBox(*AcidWithBaseAcidCheck(Acid({2, 2.67, 6.16, 10.26})), "Momentan max. 3-wertige Säuren !",
              "pH-Wert n-Säure mit 1-Base", MessageIcon::Error);
    // Ammonium dihydrogen phosphate lies near (pKs1 + pKs2) / 2.
    EXPECT_EQ(AcidWithBaseMessage(kPhosphoric, 0.1, Base({4.75}), 0.1, 13.9).text, "pH-Wert =  4.688");
    EXPECT_FALSE(AcidWithBaseAcidCheck(kPhosphoric).has_value());
    for (double start : {0.0, -1.0, 14.5, 15.0}) {
        ExpectBox(*AcidWithBaseStartCheck(start), "pH-Wert sinnlos !", "pH-Wert außerhalb des Bereichs !",
                  MessageIcon::Error);
    }
    EXPECT_FALSE(AcidWithBaseStartCheck(14).has_value());
}

TEST(IterativeCommands, ReportTheirFailureOnlyWhenNoRootExists) {
    // 1e3 mol/l of a strong acid puts [H+] beyond 10 mol/l: no root in range.
    ExpectBox(IterativeAcidMessage(Acid({-6}), 1e3, 1), "Ändern Sie bitte den Start-pH !",
              "Keine Nullstelle gefunden", MessageIcon::None);
    ExpectBox(PolyproticAcidMessage(Acid({-6}), 1e3), "Keine Nullstelle gefunden !", "Newton-Näherung",
              MessageIcon::Error);
    ExpectBox(AmpholyteNewtonMessage(Ampholyte({-6, -5, 1, 1}), 1e3), "Leider keine Nullstelle gefunden",
              "Newton-Nullstellensuche", MessageIcon::None);
}

TEST(WeakRoot, UsesTheQuadraticAboveTheBoundAndTheSquareRootBelow) {
    EXPECT_DOUBLE_NEAR(WeakRoot(1e-4, 0.1, kAcidBound), std::sqrt(0.25e-8 + 1e-5) - 0.5e-4);
    EXPECT_DOUBLE_NEAR(WeakRoot(1e-18, 0.1, kAcidBound), std::sqrt(1e-19));
}

}  // namespace
}  // namespace rtx
