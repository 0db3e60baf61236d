#include "ph/kinetics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr double kGas = 8.31451;  // J/(mol K)
constexpr double kLn10 = 2.302585092994046;
constexpr const char* kTableCaption = "Meßwerttabellen-Fehler";
constexpr const char* kHeading = "Reaktionsordnung / Reaktionsgeschwindigkeit";

using Lines = std::vector<std::string>;
using Outcome = std::variant<PhMessage, Lines>;

PhMessage Unsuitable(const char* what) {
    return {std::string("Meßwerte ungeeignet: ") + what, "Reaktionskinetik", MessageIcon::Error};
}

// printf of one value, "nicht berechenbar" when it is not finite; a
// fixed-point value too long for its line in exponent form, never cut.
std::string Value(const char* format, double value) {
    return FormatWithin(kResultNumberChars, format, value);
}

std::string Stripped(const char* format, double value) {
    return FieldNumber(kResultNumberChars, format, value);
}

// sqrt of a sample variance from its sums; rounding may leave the
// difference a little below zero for identical values, which is a spread of 0.
double SpreadFromSums(double sumSquares, double sum, double mean, double degrees) {
    return std::sqrt(std::max(0.0, (sumSquares - sum * mean) / degrees));
}

std::string OrderLine(int n, double k, double dk) {
    return Format("%1u.Ordnung : k%1u = ", static_cast<unsigned>(n), static_cast<unsigned>(n)) +
           Value("%10.6E", k) + " +/- " + Value("%10.6E", dk);
}

std::string SmallestLine(int order) {
    return Format("Kleinstes Fehlerverhältnis mk/k bei %1u.Ordnung", static_cast<unsigned>(order));
}

bool AnyYAtMostZero(const KineticSeries& s) {
    return std::any_of(s.y.begin(), s.y.end(), [](double v) { return !(v > 0); });
}

bool SuccessiveXEqual(const KineticSeries& s) {
    for (std::size_t i = 1; i < s.x.size(); ++i) {
        if (s.x[i] == s.x[i - 1]) return true;
    }
    return false;
}

// Rate and mean concentration of interval i (rows i and i + 1).
double Rate(const KineticSeries& s, std::size_t i) {
    return -(s.y[i + 1] - s.y[i]) / std::fabs(s.x[i + 1] - s.x[i]);
}
double MeanConcentration(const KineticSeries& s, std::size_t i) { return (s.y[i] + s.y[i + 1]) / 2; }

Outcome Differential(const KineticSeries& s) {
    if (SuccessiveXEqual(s)) return Unsuitable("zwei gleiche X-Werte");
    if (AnyYAtMostZero(s)) return Unsuitable("Y-Wert <= 0");
    const std::size_t intervals = s.x.size() - 1;
    std::array<double, 3> sum{};
    std::array<double, 3> squares{};
    for (std::size_t i = 0; i < intervals; ++i) {
        const double r = Rate(s, i);
        const double c = MeanConcentration(s, i);
        for (std::size_t n = 0; n < 3; ++n) {
            const double k = r / std::pow(c, static_cast<double>(n + 1));
            sum[n] += k;
            squares[n] += k * k;
        }
    }
    Lines lines{kHeading, " ", "nach differentiellen Zeitgesetz", " "};
    std::array<double, 3> relative{};
    for (std::size_t n = 0; n < 3; ++n) {
        const double k = sum[n] / static_cast<double>(intervals);
        if (k == 0.0) return Unsuitable("Mittelwert der Geschwindigkeitskonstanten = 0");
        const double dk = SpreadFromSums(squares[n], sum[n], k, static_cast<double>(intervals) - 1);
        relative[n] = dk / k;
        lines.push_back(OrderLine(static_cast<int>(n + 1), k, dk));
    }
    lines.push_back(" ");
    lines.push_back(SmallestLine(ChooseOrder(relative[0], relative[1], relative[2])));
    lines.push_back("");
    return lines;
}

struct LineFit {
    double a = 0.0;
    double b = 0.0;
    double sb = 0.0;  // standard error of the slope
};

LineFit FitLine(const std::vector<double>& z, const std::vector<double>& y) {
    const double n = static_cast<double>(z.size());
    double sz = 0, szz = 0, sy = 0, szy = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        sz += z[i];
        szz += z[i] * z[i];
        sy += y[i];
        szy += z[i] * y[i];
    }
    const double d = n * szz - sz * sz;
    LineFit fit;
    fit.b = (n * szy - sz * sy) / d;
    fit.a = (szz * sy - szy * sz) / d;
    double residuals = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const double e = y[i] - (fit.a + fit.b * z[i]);
        residuals += e * e;
    }
    fit.sb = std::sqrt(residuals / (n - 2)) * std::sqrt(n / d);
    return fit;
}

std::string FitLineText(int n, const LineFit& fit) {
    const std::string slope = Format("Y%d = ", n) + Value("%10.6E", fit.b) + "*z";
    if (!std::isfinite(fit.a)) return slope + "+ " + kNotComputable;
    return slope + (fit.a >= 0 ? Format("+ %10.6E", fit.a) : Format("- %10.6E", -fit.a));
}

Outcome Integral(const KineticSeries& s) {
    if (AnyYAtMostZero(s)) return Unsuitable("Y-Wert <= 0");
    if (std::all_of(s.x.begin(), s.x.end(), [&](double v) { return v == s.x.front(); })) {
        return Unsuitable("alle X-Werte gleich");
    }
    std::array<std::vector<double>, 3> ys;
    for (const double c : s.y) {
        ys[0].push_back(std::log10(c));
        ys[1].push_back(1 / c);
        ys[2].push_back(1 / (c * c));
    }
    const std::array<LineFit, 3> fits{FitLine(s.x, ys[0]), FitLine(s.x, ys[1]), FitLine(s.x, ys[2])};
    const std::array<double, 3> k{std::fabs(kLn10 * fits[0].b), std::fabs(fits[1].b),
                                  std::fabs(fits[2].b / 2)};
    const std::array<double, 3> dk{kLn10 * fits[0].sb, fits[1].sb, fits[2].sb / 2};
    if (k[0] == 0.0 || k[1] == 0.0 || k[2] == 0.0) {
        return Unsuitable("Mittelwert der Geschwindigkeitskonstanten = 0");
    }
    Lines lines{kHeading, " ", "nach integrierten Zeitgesetz", " ", "Ausgleichgeraden Yn = b*z + a  :"};
    for (std::size_t n = 0; n < 3; ++n) lines.push_back(FitLineText(static_cast<int>(n + 1), fits[n]));
    lines.push_back(" ");
    for (std::size_t n = 0; n < 3; ++n) lines.push_back(OrderLine(static_cast<int>(n + 1), k[n], dk[n]));
    lines.push_back(" ");
    lines.push_back(SmallestLine(ChooseOrder(dk[0] / k[0], dk[1] / k[1], dk[2] / k[2])));
    lines.push_back("");
    return lines;
}

Outcome RateRatios(const KineticSeries& s) {
    if (SuccessiveXEqual(s)) return Unsuitable("zwei gleiche X-Werte");
    if (AnyYAtMostZero(s)) return Unsuitable("Y-Wert <= 0");
    const std::size_t intervals = s.x.size() - 1;
    double sum = 0;
    for (std::size_t i = 1; i < intervals; ++i) {
        sum += std::log10(std::fabs(Rate(s, i - 1) / Rate(s, i))) /
               std::log10(std::fabs(MeanConcentration(s, i - 1) / MeanConcentration(s, i)));
    }
    const double order = sum / static_cast<double>(s.x.size() - 2);
    return Lines{"Reaktionsordnung",
                 " ",
                 "n = log(r'/r'') / log([A]'/[A]'')",
                 " ",
                 "Gemittelte Ordnung von n :",
                 "s = Summe(log(r[i]/r[i+1])/log(a[i]/a[i+1]))",
                 "n = s/(Meßwerte-2)",
                 " ",
                 "Ordnung n = " + Value("%6.2f", order),
                 ""};
}

double ActivationEntropy(double factor, double t) { return 19.15 * std::log10(factor / t) - 205.9; }

Outcome Activation(const KineticSeries& s) {
    if (AnyYAtMostZero(s)) return Unsuitable("Y-Wert <= 0");
    const std::size_t n = s.x.size();
    // Squares of values near 1e5 J/mol: the sums carry extra digits so that
    // equal values leave a spread of 0.
    long double sum = 0, squares = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (s.x[i] == s.x[j]) return Unsuitable("zwei gleiche X-Werte");
            const double e =
                -kLn10 * kGas * (std::log10(s.y[i]) - std::log10(s.y[j])) / (1 / s.x[i] - 1 / s.x[j]);
            sum += e;
            squares += static_cast<long double>(e) * e;
        }
    }
    const double pairs = static_cast<double>(n * (n - 1) / 2);
    const double ea = static_cast<double>(sum / pairs);
    const double dea =
        static_cast<double>(std::sqrt(std::max(0.0L, (squares - sum * (sum / pairs)) / (pairs - 1))));
    double lnA = 0;
    for (std::size_t i = 0; i < n; ++i) lnA += std::log(s.y[i]) + ea / (kGas * s.x[i]);
    const double factor = std::exp(lnA / static_cast<double>(n));
    const double eaKj = ea / 1000;
    const double tm = (s.x.front() + s.x.back()) / 2;
    // The mean temperature truncated to whole kelvins, as "%4u" writes it,
    // but for any value: a negative one or one beyond the unsigned range is
    // shown as it is, not as 0.
    const std::string tmText = Value("%4.0f", std::trunc(tm) + 0.0);  // + 0.0: no "-0"
    return Lines{
        "Aktivierungsenergie (Arrhenius)",
        " ",
        "Mittl. Aktiv.-Energie EA = " + Stripped("%12.6f", eaKj),
        "                           +/- " + Stripped("%12.6f", dea / 1000) + " kJ/mol",
        "Mittl. präexpon. Faktor  = " + Stripped("%12.6E", factor) + " 1/s",
        " ",
        "Aktiv. Enthalpie H#(298K)= " + Stripped("%12.6f", eaKj - kGas * 298 / 1000) + " kJ/mol",
        "H#(mittl. Temp. " + tmText + "K)   = " + Stripped("%12.6f", eaKj - kGas * tm / 1000) + " kJ/mol",
        " ",
        "Aktiv. Entropie S#(298K) = " + Stripped("%12.6f", ActivationEntropy(factor, 298)) + " J/(mol*K)",
        "S#(mittl. Temp. " + tmText + "K)   = " + Stripped("%12.6f", ActivationEntropy(factor, tm)) +
            " J/(mol*K)",
        ""};
}

}  // namespace

int ChooseOrder(double e1, double e2, double e3) {
    int order = 1;
    if (e2 <= e1 && e2 <= e3) order = 2;
    if (e3 <= e1 && e3 <= e2) order = 3;
    return order;
}

std::variant<PhMessage, std::vector<std::string>> KineticLines(KineticMethod method,
                                                               const KineticSeries& series) {
    if (series.x.size() < 3 || series.y.size() != series.x.size()) {
        return PhMessage{method == KineticMethod::Differential ? "Minimum 3 X,Y-Meßwertpaaare !"
                                                               : "Minimum 3 X,Y-Meßwertpaare !",
                         kTableCaption, MessageIcon::Error};
    }
    if (!series.hasY) return PhMessage{"Keine Y-Meßwerte vorhanden !", kTableCaption, MessageIcon::Error};
    switch (method) {
        case KineticMethod::Differential:
            return Differential(series);
        case KineticMethod::Integral:
            return Integral(series);
        case KineticMethod::RateRatios:
            return RateRatios(series);
        case KineticMethod::Activation:
            break;
    }
    return Activation(series);
}

PhMessage ArrheniusRateMessage(double activationKj, double factor, double temperature) {
    const double k = factor * std::exp(-activationKj * 1000 / (kGas * temperature));
    if (!std::isfinite(k))
        return {"k = " + std::string(kNotComputable), "Reaktionsgeschwindigkeit", MessageIcon::None};
    return {"k = " + Stripped("%12.6e", k), "Reaktionsgeschwindigkeit", MessageIcon::None};
}

}  // namespace rtx
