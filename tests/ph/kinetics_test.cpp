// Reaction kinetics on series made here from known rate constants.

#include "ph/kinetics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace rtx {
namespace {

constexpr double kGas = 8.31451;

KineticSeries Series(double (*concentration)(double), int rows = 10) {
    KineticSeries s;
    s.hasY = true;
    for (int i = 0; i < rows; ++i) {
        s.x.push_back(i);
        s.y.push_back(concentration(i));
    }
    return s;
}

std::vector<std::string> Lines(KineticMethod method, const KineticSeries& s) {
    auto result = KineticLines(method, s);
    if (const auto* m = std::get_if<PhMessage>(&result)) ADD_FAILURE() << m->text;
    return std::get<std::vector<std::string>>(result);
}

std::string Refusal(KineticMethod method, const KineticSeries& s) {
    auto result = KineticLines(method, s);
    const auto* m = std::get_if<PhMessage>(&result);
    return m == nullptr ? "" : m->text;
}

double FirstOrder(double t) { return std::exp(-0.1 * t); }
double SecondOrder(double t) { return 1 / (1 + 0.5 * t); }
double ThirdOrder(double t) { return 1 / std::sqrt(1 + 2 * 0.3 * t); }

// The rate constant printed in an order line "n.Ordnung : kn = K +/- D".
double PrintedK(const std::string& line) { return std::stod(line.substr(line.find('=') + 1)); }

TEST(Kinetics, FirstOrderVectors) {
    const auto differential = Lines(KineticMethod::Differential, Series(FirstOrder));
    ASSERT_EQ(differential.size(), 10u);
    EXPECT_EQ(differential[2], "nach differentiellen Zeitgesetz");
    EXPECT_EQ(differential[4], "1.Ordnung : k1 = 9.991675E-02 +/- 0.000000E+00");
    EXPECT_EQ(differential[8], "Kleinstes Fehlerverhältnis mk/k bei 1.Ordnung");
    EXPECT_EQ(differential[9], "");
    const auto integral = Lines(KineticMethod::Integral, Series(FirstOrder));
    ASSERT_EQ(integral.size(), 15u);
    EXPECT_EQ(integral[5].substr(0, 31), "Y1 = -4.342945E-02*z+ 0.000000E");
    EXPECT_EQ(integral[9].substr(0, 30), "1.Ordnung : k1 = 1.000000E-01 ");
    EXPECT_EQ(integral[13], "Kleinstes Fehlerverhältnis mk/k bei 1.Ordnung");
    EXPECT_EQ(Lines(KineticMethod::RateRatios, Series(FirstOrder))[8], "Ordnung n =   1.00");
}

TEST(Kinetics, IntegralRecoversKnownConstants) {
    struct Case {
        double (*c)(double);
        std::size_t line;
        double k;
        const char* order;
    };
    for (const Case& c :
         {Case{FirstOrder, 9, 0.1, "1"}, Case{SecondOrder, 10, 0.5, "2"}, Case{ThirdOrder, 11, 0.3, "3"}}) {
        const auto lines = Lines(KineticMethod::Integral, Series(c.c));
        EXPECT_NEAR(PrintedK(lines[c.line]), c.k, c.k * 1e-6) << lines[c.line];
        EXPECT_EQ(lines[13], std::string("Kleinstes Fehlerverhältnis mk/k bei ") + c.order + ".Ordnung");
    }
    EXPECT_EQ(Lines(KineticMethod::Integral, Series(SecondOrder))[10],
              "2.Ordnung : k2 = 5.000000E-01 +/- 0.000000E+00");
    EXPECT_EQ(Lines(KineticMethod::RateRatios, Series(SecondOrder))[8], "Ordnung n =   1.98");
}

TEST(Kinetics, ActivationParameters) {
    KineticSeries s;
    s.hasY = true;
    for (const double t : {300.0, 310.0, 320.0}) {
        s.x.push_back(t);
        s.y.push_back(1e10 * std::exp(-50000 / (kGas * t)));
    }
    const auto lines = Lines(KineticMethod::Activation, s);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], "Mittl. Aktiv.-Energie EA = 50.000000");
    EXPECT_EQ(lines[3], "                           +/- 0.000000 kJ/mol");
    EXPECT_EQ(lines[4], "Mittl. präexpon. Faktor  = 1.000000E+10 1/s");
    EXPECT_EQ(lines[6], "Aktiv. Enthalpie H#(298K)= 47.522276 kJ/mol");
    EXPECT_EQ(lines[7], "H#(mittl. Temp.  310K)   = 47.422502 kJ/mol");
    EXPECT_EQ(lines[9], "Aktiv. Entropie S#(298K) = -61.781241 J/(mol*K)");
    EXPECT_EQ(lines[10], "S#(mittl. Temp.  310K)   = -62.109576 J/(mol*K)");
}

TEST(Kinetics, ActivationParametersBeyondTheFixedPointLine) {
    KineticSeries s;
    s.hasY = true;
    s.x = {1e150, 2e150, 3e150};
    s.y = {1e-300, 1, 1e300};
    const auto lines = Lines(KineticMethod::Activation, s);
    ASSERT_EQ(lines.size(), 12u);
    // In fixed point EA has over 150 digits, which the workpad line would cut.
    EXPECT_EQ(lines[2], "Mittl. Aktiv.-Energie EA = 2.105935E+151");
    EXPECT_EQ(lines[3], "                           +/- 1.195597E+151 kJ/mol");
    EXPECT_EQ(lines[4], "Mittl. präexpon. Faktor  = nicht berechenbar 1/s");
    EXPECT_EQ(lines[6], "Aktiv. Enthalpie H#(298K)= 2.105935E+151 kJ/mol");
    EXPECT_EQ(lines[7].substr(0, 24), "H#(mittl. Temp. 2E+150K)");
    // The mean temperature is written as it is, never as 0.
    s.x = {-300, 310, -320};
    s.y = {1, 2, 3};
    EXPECT_EQ(Lines(KineticMethod::Activation, s)[7].substr(0, 22), "H#(mittl. Temp. -310K)");
}

TEST(Kinetics, ArrheniusRate) {
    EXPECT_EQ(ArrheniusRateMessage(75, 1e13, 350).text, "k = 6.414240e+01");
    EXPECT_EQ(ArrheniusRateMessage(50, 1e10, 298).text, "k = 1.721947e+01");
    EXPECT_EQ(ArrheniusRateMessage(50, 1e10, 298).caption, "Reaktionsgeschwindigkeit");
    EXPECT_EQ(ArrheniusRateMessage(-1e6, 1e300, 1e-3).text, "k = nicht berechenbar");
}

TEST(Kinetics, ChooseOrderTiesGoHigher) {
    EXPECT_EQ(ChooseOrder(0.1, 0.2, 0.3), 1);
    EXPECT_EQ(ChooseOrder(0.1, 0.1, 0.3), 2);
    EXPECT_EQ(ChooseOrder(0.1, 0.1, 0.1), 3);
    EXPECT_EQ(ChooseOrder(0.3, 0.2, 0.2), 3);
}

TEST(Kinetics, PreconditionsAndUnsuitableData) {
    KineticSeries two = Series(FirstOrder, 2);
    EXPECT_EQ(Refusal(KineticMethod::Differential, two), "Minimum 3 X,Y-Meßwertpaaare !");
    EXPECT_EQ(Refusal(KineticMethod::Integral, two), "Minimum 3 X,Y-Meßwertpaare !");
    KineticSeries noY = Series(FirstOrder);
    noY.hasY = false;
    EXPECT_EQ(Refusal(KineticMethod::RateRatios, noY), "Keine Y-Meßwerte vorhanden !");

    KineticSeries sameX = Series(FirstOrder);
    sameX.x[3] = sameX.x[2];
    EXPECT_EQ(Refusal(KineticMethod::Differential, sameX), "Meßwerte ungeeignet: zwei gleiche X-Werte");
    EXPECT_EQ(Refusal(KineticMethod::RateRatios, sameX), "Meßwerte ungeeignet: zwei gleiche X-Werte");
    KineticSeries sameT = Series(FirstOrder, 3);
    sameT.x = {300, 310, 300};
    EXPECT_EQ(Refusal(KineticMethod::Activation, sameT), "Meßwerte ungeeignet: zwei gleiche X-Werte");
    KineticSeries zeroY = Series(FirstOrder);
    zeroY.y[4] = 0;
    for (const auto method : {KineticMethod::Differential, KineticMethod::Integral, KineticMethod::RateRatios,
                              KineticMethod::Activation}) {
        EXPECT_EQ(Refusal(method, zeroY), "Meßwerte ungeeignet: Y-Wert <= 0");
    }
    KineticSeries allX = Series(FirstOrder);
    for (double& x : allX.x) x = 2;
    EXPECT_EQ(Refusal(KineticMethod::Integral, allX), "Meßwerte ungeeignet: alle X-Werte gleich");
    KineticSeries flat = Series(FirstOrder);
    for (double& y : flat.y) y = 0.5;
    EXPECT_EQ(Refusal(KineticMethod::Differential, flat),
              "Meßwerte ungeeignet: Mittelwert der Geschwindigkeitskonstanten = 0");
    // Equal mean concentrations leave the ratio of logs undefined.
    KineticSeries upDown = Series(FirstOrder, 3);
    upDown.y = {3, 1, 3};
    EXPECT_EQ(Lines(KineticMethod::RateRatios, upDown)[8], "Ordnung n = nicht berechenbar");
}

}  // namespace
}  // namespace rtx
