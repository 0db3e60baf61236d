#include "thermo/reaction_thermo.h"

#include <cmath>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"
#include "thermo/thermo_constants.h"
#include "thermo/thermo_message.h"
#include "thermo/thermo_number.h"

namespace rtx {

namespace {

constexpr double kT0 = kReferenceTemperature;
constexpr double kT0SquareHalf = 44446.71125;       // 298.15^2 / 2
constexpr double kT0CubeThird = 8834524.639458332;  // 298.15^3 / 3
constexpr double kSamplingTemperatures[] = {300.0, 600.0, 1200.0, 2400.0};

double Sign(const ReactionTerm& term) {
    return term.species.side == Side::Product ? term.species.factor : -term.species.factor;
}

double Polynomial(double a, double b, double c, double T) { return a + b * 0.001 * T + c * 0.000001 * T * T; }

constexpr const char* kWithoutCoefficientsTitle = "Formeln ohne Cp-Koeffizienten gefunden !";

std::string LineNumber(double x) { return FormatStrippedWithin(kResultNumberChars, x); }

}  // namespace

ThermoMessage EmptyDatabaseMessage() {
    return {"Keine Datenbank-Daten !", "Auswertung nicht möglich !", ThermoIcon::Error};
}

ThermoMessage MissingRecordMessage(std::string_view name) {
    return {std::string(name) + " nicht in Datenbank eingetragen !", "Auswertung abgebrochen !",
            ThermoIcon::Error};
}

ThermoMessage FixedTemperatureMessage() {
    return {"Temperatur wird auf 298.15 K festgesetzt !", kWithoutCoefficientsTitle, ThermoIcon::None};
}

ThermoMessage FourthApproximationImpossibleMessage() {
    return {"Ulich-Näherung 4 nicht möglich !", kWithoutCoefficientsTitle, ThermoIcon::Error};
}

bool HasCpPolynomial(const ReactionTerm& term) { return term.a != 0.0 || term.b != 0.0 || term.c != 0.0; }

bool AllHaveCpPolynomial(std::span<const ReactionTerm> terms) {
    for (const ReactionTerm& term : terms) {
        if (!HasCpPolynomial(term)) return false;
    }
    return true;
}

bool ReactionEnergies::Finite() const {
    return std::isfinite(dH) && std::isfinite(dS) && std::isfinite(dG) && std::isfinite(lnK) &&
           std::isfinite(lgK);
}

ReactionEnergies EvaluateReaction(std::span<const ReactionTerm> terms, double T) {
    ReactionEnergies result;
    for (const ReactionTerm& term : terms) {
        const double cp = T == kT0 ? term.Cp : Polynomial(term.a, term.b, term.c, T);
        result.dH += Sign(term) * (term.dH + (T - kT0) * cp / 1000);
        result.dS += Sign(term) * (term.S + cp * std::log(T / kT0));
    }
    result.dG = result.dH - T * result.dS / 1000;
    result.lnK = -1000 * result.dG / (kGasConstantR * T);
    result.lgK = result.lnK / kLn10;
    return result;
}

double WeightedMeanHeatCapacity(std::span<const double> samples) {
    switch (samples.size()) {
        case 2:
            return (samples[0] + samples[1]) * 0.5;
        case 3:
            return (samples[0] + 2 * samples[1] + samples[2]) * 0.25;
        case 4:
            return (samples[0] + 2 * samples[1] + 2 * samples[2] + samples[3]) * (1.0 / 6);
        default:
            return samples.empty() ? 0.0 : samples[0];
    }
}

double MeanHeatCapacity(double a, double b, double c, double T) {
    std::size_t points = 0;
    if (T < 500 || T > 3000) return Polynomial(a, b, c, T);
    if (T <= 1000) {
        points = 2;
    } else if (T <= 2000) {
        points = 3;
    } else {
        points = 4;
    }
    double samples[4];
    for (std::size_t i = 0; i < points; ++i) samples[i] = Polynomial(a, b, c, kSamplingTemperatures[i]);
    return WeightedMeanHeatCapacity(std::span<const double>(samples, points));
}

int AskedSamplingPoints(double T) {
    if (T < 1000) return 2;
    if (T < 2000) return 3;
    return 4;
}

std::string AskedHeatCapacityPrompt(std::string_view name, int index) {
    static constexpr const char* kSuffixes[] = {" Cp(300K) in J/(Kmol) :", " Cp(600K) in J/(Kmol) :",
                                                " Cp(1200K) in J/(Kmol):", " Cp(2400K) in J/(Kmol):"};
    return std::string(name) + kSuffixes[index];
}

bool AsksMeanHeatCapacity(const ReactionTerm& term, double T) { return !HasCpPolynomial(term) && T >= 500; }

bool UlichResult::Finite() const {
    return std::isfinite(lgK1) && std::isfinite(lgK2) && (!lgK3 || std::isfinite(*lgK3)) &&
           (!lgK4 || std::isfinite(*lgK4));
}

UlichResult EvaluateUlich(std::span<const ReactionTerm> terms, double T, std::span<const double> askedMeans) {
    double sumH = 0, sumS = 0, sumCp298 = 0, sumCpMean = 0, sumA = 0, sumB = 0, sumC = 0;
    bool allPolynomials = true;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const ReactionTerm& term = terms[k];
        const double s = Sign(term);
        sumH += s * term.dH;
        sumS += s * term.S;
        sumCp298 += s * term.Cp;
        if (HasCpPolynomial(term)) {
            sumCpMean += s * MeanHeatCapacity(term.a, term.b, term.c, T);
            sumA += s * term.a;
            sumB += s * term.b;
            sumC += s * term.c;
        } else {
            allPolynomials = false;
            sumCpMean += s * (AsksMeanHeatCapacity(term, T) ? askedMeans[k] : term.Cp);
        }
    }

    const double m0 = std::log(T / kT0) - 1 + kT0 / T;
    UlichResult result;
    result.lgK1 = -1000 * sumH / (kGasConstantLn10 * T) + sumS / kGasConstantLn10;
    result.lgK2 = result.lgK1 + m0 * sumCp298 / kGasConstantLn10;
    if (sumCpMean != 0.0) result.lgK3 = result.lgK1 + m0 * sumCpMean / kGasConstantLn10;
    if (allPolynomials) {
        const double A = (T - kT0) * sumA + sumB * 0.001 * (T * T / 2 - kT0SquareHalf) +
                         sumC * 0.000001 * (T * T * T / 3 - kT0CubeThird);
        const double B = (std::log(T) - std::log(kT0)) * sumA + sumB * 0.001 * (T - kT0) +
                         sumC * 0.000001 * (T * T / 2 - kT0SquareHalf);
        result.lgK4 = result.lgK1 - A / (kGasConstantLn10 * T) + B / kGasConstantLn10;
    }
    return result;
}

std::vector<std::string> ReactionLines(const ReactionEnergies& result, double T, bool eductsOnly) {
    std::vector<std::string> lines = {
        "Temperatur = " + LineNumber(T) + " K",
        " ",
        "Molare Reaktionsenthalpie dH = " + LineNumber(result.dH) + " kJ/mol",
        " ",
        "Molare Reaktionsentropie  dS = " + LineNumber(result.dS) + " J/(Kmol)",
        " ",
        "Freie molare Reaktionsenthalpie dG = " + LineNumber(result.dG) + " kJ/mol",
        " ",
        "Gleichgewichtskonstante K     = 10^" + LineNumber(result.lgK),
        "Gleichgewichtskonstante ln(K) = " + LineNumber(result.lnK),
    };
    if (eductsOnly) {
        lines.push_back(" ");
        lines.push_back("(Ergebnis auf der Eduktseite)");
    }
    return lines;
}

std::vector<std::string> UlichLines(const UlichResult& result, double T) {
    const auto approximation = [](int number, const std::optional<double>& lgK) {
        const std::string label = std::to_string(number) + ". Näherung ";
        return lgK ? label + ": lgK = " + LineNumber(*lgK) : label + "nicht möglich !";
    };
    return {
        "Temperatur = " + LineNumber(T) + " K", " ", approximation(1, result.lgK1), " ",
        approximation(2, result.lgK2),          " ", approximation(3, result.lgK3), " ",
        approximation(4, result.lgK4),
    };
}

}  // namespace rtx
