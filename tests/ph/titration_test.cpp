// Titration curves, degree of titration, pH diagram texts and buffers; the
// curves are checked against a charge balance written here from the
// mass-action law alone, with dilution and a fully dissociated base.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "ph/ph_diagram.h"
#include "ph/titration_curve.h"

namespace rtx {
namespace {

PhEntry Acid(std::vector<double> pk) {
    PhEntry entry;
    for (std::size_t i = 0; i < pk.size(); ++i) entry.values[i] = pk[i];
    return entry;
}

PhEntry Base(std::vector<double> pk) {
    PhEntry entry = Acid(std::move(pk));
    entry.kind = PhKind::Base;
    return entry;
}

// pH after v ml of base: h + cb' = Kw/h + ca' * (protons lost), bisected on log h.
double IndependentPh(const std::vector<double>& pk, const TitrationInput& in, double v) {
    const double ca = in.ca * in.va / (in.va + v);
    const double cb = in.cb * v / (in.va + v);
    const auto excess = [&](double logH) {
        const double h = std::pow(10.0, logH);
        double weight = 1, total = 1, lost = 0;
        for (std::size_t k = 0; k < pk.size(); ++k) {
            weight *= std::pow(10.0, -pk[k]) / h;
            total += weight;
            lost += static_cast<double>(k + 1) * weight;
        }
        return h + cb - 1e-14 / h - ca * lost / total;
    };
    double low = -15, high = 1;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (excess(mid) > 0 ? high : low) = mid;
    }
    return -(low + high) / 2;
}

TEST(TitrationCurve, AceticAcidVectors) {
    const CurvePoints curve = TitrationCurve(Acid({4.76}), {0.1, 0.1, 10, 20});
    ASSERT_EQ(curve.x.size(), 499u);
    const std::vector<std::pair<std::size_t, double>> rows{
        {1, 2.950}, {125, 4.760}, {250, 8.729}, {499, 12.521}};
    for (const auto& [row, ph] : rows) {
        EXPECT_NEAR(curve.y[row - 1], ph, 0.001) << row;
    }
    EXPECT_DOUBLE_EQ(curve.x[0], 0.04);
    EXPECT_DOUBLE_EQ(curve.x[124], 5.0);
    EXPECT_DOUBLE_EQ(curve.x[249], 10.0);
    EXPECT_DOUBLE_EQ(curve.x[498], 19.96);
}

// Largest pH rise between neighbouring rows: the equivalence point.
std::size_t SteepestRow(const std::vector<double>& y, std::size_t from, std::size_t to) {
    std::size_t best = from;
    for (std::size_t i = from; i + 1 < to; ++i) {
        if (y[i + 1] - y[i] > y[best + 1] - y[best]) best = i;
    }
    return best;
}

TEST(TitrationCurve, AgreesWithIndependentChargeBalance) {
    struct Case {
        std::vector<double> pk;
        TitrationInput input;
        std::vector<double> equivalence;  // ml of base at each equivalence point checked
    };
    const std::vector<Case> cases{
        {{4.76}, {0.1, 0.1, 10, 20}, {10}},
        {{3.75}, {0.01, 0.02, 25, 30}, {12.5}},
        {{1.25, 4.27}, {0.1, 0.1, 10, 30}, {20}},
        {{3.13, 4.76, 6.40}, {0.1, 0.1, 10, 40}, {30}},  // citric acid
        {{2.15, 7.20, 12.35}, {0.05, 0.1, 20, 30}, {10, 20}},
    };
    for (const Case& c : cases) {
        const CurvePoints curve = TitrationCurve(Acid(c.pk), c.input);
        ASSERT_EQ(curve.x.size(), 499u);
        for (std::size_t i = 0; i < curve.x.size(); ++i) {
            ASSERT_NEAR(curve.y[i], IndependentPh(c.pk, c.input, curve.x[i]), 0.01)
                << c.pk[0] << " row " << i + 1;
        }
        const double step = c.input.ve / 500;
        for (const double v : c.equivalence) {
            const auto around = static_cast<std::size_t>(v / step);
            const std::size_t row = SteepestRow(curve.y, around - 20, around + 20);
            EXPECT_NEAR(curve.x[row], v, step * 1.01) << c.pk[0] << " at " << v;
        }
    }
}

TEST(TitrationCurve, StepChecksAndUnusableInputs) {
    EXPECT_FALSE(CurveAcidCheck(Acid({4.76}), 1));
    EXPECT_EQ(CurveAcidCheck(Acid({1.25, 4.27}), 1)->text, "Diese Säure ist nicht 1-protonig !");
    EXPECT_FALSE(CurveAcidCheck(Acid({1.25, 4.27}), 2));
    EXPECT_EQ(CurveAcidCheck(Acid({4.76}), 2)->text, "Diese Säure ist nicht 2-protonig !");
    EXPECT_EQ(CurveAcidCheck(Acid({1, 2, 3, 4}), 3)->text, "Diese Säure ist nicht 3-protonig !");
    EXPECT_EQ(CurveAcidCheck(Acid({1, 2, 3, 4}), 3)->caption, "Auswahl-Fehler");
    EXPECT_TRUE(TitrationCurve(Acid({4.76}), {0.1, 0.1, 10, -20}).x.empty());
    EXPECT_TRUE(TitrationCurve(Acid({4.76}), {-0.1, 0.1, 10, 20}).x.empty());
}

TEST(TitrationDegree, StrongBaseAndRefusals) {
    const auto result = TitrationDegree(Acid({4.76}), 0.1, Base({-1}), true);
    const auto* points = std::get_if<CurvePoints>(&result);
    ASSERT_NE(points, nullptr);
    ASSERT_GT(points->x.size(), 100u);
    for (std::size_t i = 0; i < points->x.size(); ++i) {
        EXPECT_GT(points->x[i], 0);
        EXPECT_LE(points->x[i], 2);
    }
    // At pH = pKs half the acid is titrated.
    for (std::size_t i = 0; i < points->y.size(); ++i) {
        if (std::fabs(points->y[i] - 4.75) < 1e-9) {
            EXPECT_NEAR(points->x[i], 0.4941, 1e-4);
        }
    }
    const auto twoValued = TitrationDegree(Acid({4.76}), 0.1, Base({4.0, 9.0}), true);
    EXPECT_EQ(std::get<PhMessage>(twoValued).text, "Base nicht einwertig !");
    EXPECT_TRUE(
        std::holds_alternative<CurvePoints>(TitrationDegree(Acid({4.76}), 0.1, Base({4.0, 9.0}), false)));
    // Nothing sensible: an absurd concentration keeps tau out of range.
    const auto none = TitrationDegree(Acid({4.76}), -1e-20, Base({-1}), true);
    EXPECT_EQ(std::get<PhMessage>(none).text, "Keine sinnvollen Tau-Werte errechnet !");
    EXPECT_EQ(std::get<PhMessage>(none).caption, "Titrationsfehler");
    // A negative concentration once gave a full table of tau.
    const auto negative = TitrationDegree(Acid({4.76}), -1, Base({-1}), true);
    EXPECT_EQ(std::get<PhMessage>(negative).text, "Keine sinnvollen Tau-Werte errechnet !");
}

TEST(PhDiagram, LinearAndLogarithmicLines) {
    const std::string linear = *PhDiagramText(Acid({4.76}), 0.1, DiagramScale::Linear);
    EXPECT_NE(linear.find("\n 4.8, 4.769904E-01, 5.230096E-01\n"), std::string::npos);
    EXPECT_EQ(linear.rfind(" 0.0, ", 0), 0u);
    EXPECT_EQ(std::count(linear.begin(), linear.end(), '\n'), 141);
    const std::string log = *PhDiagramText(Acid({4.76}), 0.1, DiagramScale::Logarithmic);
    EXPECT_EQ(log.substr(0, 20), " 0.0,  1.000,  5.760");
    EXPECT_NE(log.find("\n 4.8,  1.321,  1.281\n"), std::string::npos);
    // -log10 above 14, and 0 or below, are both "-1".
    const std::string strong = *PhDiagramText(Acid({-3}), 1, DiagramScale::Logarithmic);
    EXPECT_EQ(strong.substr(0, 20), " 0.0,  3.000,  0.000");
    EXPECT_NE(strong.find("\n14.0,   -1  ,   -1  \n"), std::string::npos);
    EXPECT_EQ(PhDiagramWrittenMessage(DiagramScale::Logarithmic).text, "ASCII-Tabelle in PH_D_LOG.ASC");
}

TEST(PhDiagram, SharesStayExactForAnyConcentrationAndNeverReadNan) {
    // The shares do not depend on C, even next to the smallest doubles.
    EXPECT_EQ(*PhDiagramText(Acid({4.76}), 1e-320, DiagramScale::Linear),
              *PhDiagramText(Acid({4.76}), 0.1, DiagramScale::Linear));
    const double infinity = std::numeric_limits<double>::infinity();
    for (const DiagramScale scale : {DiagramScale::Linear, DiagramScale::Logarithmic}) {
        EXPECT_FALSE(PhDiagramText(Acid({4.76}), infinity, scale));
        EXPECT_FALSE(PhDiagramText(Acid({4.76}), -infinity, scale));
        EXPECT_FALSE(PhDiagramText(Acid({4.76}), -0.1, scale));
        // Five steps of pK -70: their product overflows, every share would be NaN.
        EXPECT_FALSE(PhDiagramText(Acid({-70, -70, -70, -70, -70}), 0.1, scale));
    }
}

TEST(Buffer, PhCapacityAndMaximum) {
    EXPECT_EQ(BufferCapacityMessage(0.1, 0.1).text, "ß = 1.1513E-01 mol/l");
    EXPECT_EQ(BufferCapacityMessage(0.1, 0.1).caption, "Pufferkapazität ß");
    // Equal parts of acetic acid and acetate: pH = pKs; HCl added lowers it.
    EXPECT_EQ(BufferPhMessage(4.76, 0.1, 0.1, 4.76, 1e-12).text, "pH-Wert =  4.760");
    EXPECT_EQ(BufferPhMessage(4.76, 0.1, 0.1, -3, 0.05).text, "pH-Wert =  4.283");
    // A negative concentration has no pH, though the quartic has a root for it.
    EXPECT_EQ(BufferPhMessage(4.76, -1, 0.1, 4.76, 0.01).text, "Ergebnis nicht berechenbar");
    EXPECT_EQ(MaximalCapacityMessage(4.76, 0.1).text, "ß_max = 5.7605E-02 mol/l");
    EXPECT_EQ(MaximalCapacityCheck(Acid({2.5}))->text, "ß_Max nur für schwache Säuren HA (pks>3) !");
    EXPECT_EQ(MaximalCapacityCheck(Acid({4, 9}))->text, "Säure ist mehrwertig !");
    EXPECT_FALSE(MaximalCapacityCheck(Acid({4.76})));
    EXPECT_EQ(BufferAcidCheck(Acid({4, 9}))->text, "Säuren bzw. Base nicht einwertig !");
    EXPECT_EQ(BufferCapacityMessage(0, 0).text, "Ergebnis nicht berechenbar");
    // Negative concentrations have no capacity, not a negative one.
    EXPECT_EQ(BufferCapacityMessage(-0.1, 0.2).text, "Ergebnis nicht berechenbar");
    EXPECT_EQ(BufferCapacityMessage(0.2, -0.1).text, "Ergebnis nicht berechenbar");
    EXPECT_EQ(MaximalCapacityMessage(4.76, -0.1).text, "Ergebnis nicht berechenbar");
}

}  // namespace
}  // namespace rtx
