#include "ph/ionic_strength.h"

#include <cmath>

#include "stoichiometry/conversion_text.h"

namespace rtx {

namespace {

constexpr double kLimitingLawUpTo = 0.001;
constexpr double kExtendedLawUpTo = 0.1;

// printf("%14.7f") without its blanks; exponent form where that would not fit the line.
std::string Number(double x) { return FieldNumber(kResultNumberChars, "%14.7f", x); }

}  // namespace

double IonicStrength(const SaltDescription& salt, double c) {
    const double zk = salt.cationCharge;
    const double za = salt.anionCharge;
    return 0.5 * (salt.cationCount * c * zk * zk + salt.anionCount * c * za * za);
}

PhMessage IonicStrengthMessage(const SaltDescription& salt, std::string_view formula, double c) {
    // A negative concentration would give a negative ionic strength, which no solution has.
    if (c < 0) return NotComputableMessage();
    return ValueMessage("I = %8.4f mol/l", IonicStrength(salt, c),
                        PhLine("Ionenstärke von " + std::string(formula)));
}

double DebyeHueckelA(double celsius) { return 0.4885 + 0.000695 * celsius + 4.9e-6 * celsius * celsius; }

double DebyeHueckelB(double celsius) { return 0.32386 + 0.00021 * celsius; }

std::optional<PhMessage> TemperatureCheck(double celsius) {
    if (celsius >= 0 && celsius <= 100) return std::nullopt;
    return PhMessage{"Temperatur außerhalb 0 - 100 Grad", "Eingabe-Fehler", MessageIcon::Error};
}

std::optional<ActivityCoefficients> ActivityCoefficientsOf(const SaltDescription& salt, double c,
                                                           double celsius) {
    if (c > kExtendedLawUpTo) return std::nullopt;
    const double s = std::sqrt(IonicStrength(salt, c));
    const double a = DebyeHueckelA(celsius);
    const double divisor = c <= kLimitingLawUpTo ? 1.0 : 1.0 + 3.0 * DebyeHueckelB(celsius) * s;
    const auto gamma = [&](int chargeProduct) { return std::pow(10.0, -a * chargeProduct * s / divisor); };
    return ActivityCoefficients{gamma(salt.cationCharge * salt.cationCharge),
                                gamma(salt.anionCharge * salt.anionCharge),
                                gamma(salt.cationCharge * salt.anionCharge)};
}

std::optional<std::vector<std::string>> ActivityLines(const SaltDescription& salt, std::string_view formula,
                                                      double c, double celsius) {
    const double strength = IonicStrength(salt, c);
    if (!std::isfinite(strength) || !std::isfinite(c)) return std::nullopt;
    std::vector<std::string> lines{"Aktivierungskoeffizient (Debye-Hückel)",          " ",
                                   PhLine("Anorg. Formel : " + std::string(formula)), " ",
                                   PhLine("Ionenstärke = " + Number(strength)),       " ",
                                   PhLine("Konzentration = " + Number(c) + " mol/l"), " "};
    const std::optional<ActivityCoefficients> gamma = ActivityCoefficientsOf(salt, c, celsius);
    if (!gamma) {
        lines.insert(lines.end(), {"Debye-Hückel-Grenzgesetz nur für", "Konzentration c <= 0.1 mol !", ""});
        return lines;
    }
    if (!std::isfinite(gamma->cation) || !std::isfinite(gamma->anion) || !std::isfinite(gamma->mean)) {
        return std::nullopt;
    }
    lines.insert(lines.end(), {PhLine("Aktivitätskoeffizient   A(+) = " + Number(gamma->cation)),
                               PhLine("Aktivitätskoeffizient   A(-) = " + Number(gamma->anion)), " ",
                               PhLine("Mittl. Aktivitätskoeff. A(+/-)= " + Number(gamma->mean)), ""});
    return lines;
}

}  // namespace rtx
