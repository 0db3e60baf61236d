#include "thermo/thermo_formulas.h"

#include <cmath>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"
#include "thermo/thermo_constants.h"
#include "thermo/thermo_number.h"

namespace rtx {

namespace {

constexpr double kLiterBarGasConstant = 0.0831451;  // l bar/(K mol)
constexpr double kCamphorConstant = 40.0;           // K kg/mol
constexpr int kNewtonSteps = 99;

// A box with one value; a value that overflowed or has none is not shown.
ThermoMessage ValueBox(double value, std::string text, std::string title) {
    if (!std::isfinite(value)) return ThermoNotComputableMessage();
    return {std::move(text), std::move(title), ThermoIcon::None};
}

ThermoMessage PrintfBox(double value, const char* format, const char* title) {
    return ValueBox(value, std::isfinite(value) ? Format(format, value) : std::string(), title);
}

ThermoMessage NumberBox(double value, const char* prefix, const char* suffix, const char* title) {
    return ValueBox(value, prefix + FormatStripped(value) + suffix, title);
}

ThermoMessage MolarMassBox(double value, const char* title) {
    if (!std::isfinite(value)) return ThermoNotComputableMessage();
    std::string number = Format("%12.4f", value);
    RemoveBlanks(number);
    return {"Molare Masse = " + number + " g/mol", title, ThermoIcon::None};
}

FormulaStep Two(std::string title, FormulaField first, FormulaField second) {
    return {true, std::move(title), std::move(first), std::move(second), nullptr};
}

FormulaStep One(std::string prompt, bool temperature = false) {
    return {false, std::move(prompt), {"", temperature}, {}, nullptr};
}

FormulaStep OneTemperature() { return One("Temperatur in K eingeben :", true); }

const FormulaField kTemperature{"Temperatur T in K :", true};
const FormulaField kEmf{"Standard-EMK in Volt :"};
const FormulaField kElectrons{"Molzahl der Elektronen n:"};

std::vector<FormulaCommand> BuildCommands() {
    std::vector<FormulaCommand> commands;
    commands.push_back({110,
                        false,
                        {Two("Enthalpieänderung dH = -R(lnK1 - lnK2) / (1/T1 - 1/T2)", {"lg(K1) eingeben :"},
                             {"lg(K2) eingeben :"}),
                         Two("Enthalpieänderung dH = -R(lnK1 - lnK2) / (1/T1 - 1/T2)",
                             {"Temperatur T1 in K :", true}, {"Temperatur T2 in K :", true})},
                        [](std::span<const double> v) {
                            return PrintfBox(EnthalpyFromConstants(v[0], v[1], v[2], v[3]),
                                             "dH = %10.4f KJ/mol", "dH = -R(lnK1 - lnK2) / (1/T1 - 1/T2)");
                        }});
    commands.push_back(
        {123,
         false,
         {Two("Enthalpieänderung dH = dG + TdS bestimmen", {"dG in KJ/mol :"}, {"dS in J/(Kmol):"}),
          OneTemperature()},
         [](std::span<const double> v) {
             return PrintfBox(EnthalpyFromGibbs(v[0], v[1], v[2]), "dH = %10.4f KJ/mol",
                              "Enthalpieänderung dH = dG + TdS bestimmen");
         }});
    commands.push_back(
        {112,
         false,
         {Two("Entropieänderung dS = (dH - dG)/T bestimmen", {"dG in KJ/mol :"}, {"dH in KJ/mol :"}),
          OneTemperature()},
         [](std::span<const double> v) {
             return PrintfBox(EntropyFromEnergies(v[0], v[1], v[2]), "dS = %10.4f J/(Kmol)",
                              "Entropieänderung dS = (dH - dG)/T bestimmen");
         }});
    commands.push_back({124,
                        false,
                        {Two("Entropieänderung dS = nR * ln(P1/P2)", {"P1 in Pa :"}, {"P2 in Pa :"}),
                         One("Anzahl der Mole n eingeben :")},
                        [](std::span<const double> v) {
                            return PrintfBox(EntropyFromPressures(v[0], v[1], v[2]), "dS = %10.4f J/K",
                                             "dS = nR * ln(P1/P2)");
                        }});
    commands.push_back({113,
                        false,
                        {Two("Gibbs-Funktion dG = -RT * lnK", kTemperature, {"Gleichgewichtsk. lnk :"})},
                        [](std::span<const double> v) {
                            return PrintfBox(GibbsFromConstant(v[0], v[1]), "dG = %10.4f KJ/mol)",
                                             "dG = -RT * lnK");
                        }});
    commands.push_back(
        {120,
         false,
         {Two("Änderung Gibbs-Funktion dG = dH - TdS", {"dS in J/(Kmol):"}, {"dH in KJ/mol :"}),
          OneTemperature()},
         [](std::span<const double> v) {
             return PrintfBox(GibbsFromEnthalpy(v[0], v[1], v[2]), "dG = %10.4f KJ/mol",
                              "Änderung Gibbs-Funktion dG = dH - TdS");
         }});
    commands.push_back({121,
                        false,
                        {Two("Gibbs-Funktion dG = -n * F * E0  (aus EMK)", kEmf, kElectrons)},
                        [](std::span<const double> v) {
                            return PrintfBox(GibbsFromEmf(v[0], v[1]), "dG = %10.4f KJ/mol)",
                                             "dG = -n * F * E0");
                        }});
    commands.push_back({114,
                        false,
                        {Two("Gleichgewichtskonstante K = exp(-dG/(RT))", kTemperature, {"dG in KJ/mol :"})},
                        [](std::span<const double> v) {
                            return NumberBox(LgKFromGibbs(v[0], v[1]), "K = 10^", "", "K = exp(-dG/(RT))");
                        }});
    commands.push_back({122,
                        false,
                        {Two("lnK = (E0*n*F)/(RT) (aus EMK)", kEmf, kElectrons), OneTemperature()},
                        [](std::span<const double> v) {
                            return NumberBox(LgKFromEmf(v[0], v[1], v[2]), "K = 10^", "",
                                             "lnK = (E0*n*F)/(RT)");
                        }});
    commands.push_back(
        {126,
         false,
         {Two("EMK E0 = -dG/(nF)", {"Gibbs-Funktion in KJ/mol :"}, {"Molzahl der Elektronen n :"})},
         [](std::span<const double> v) {
             return NumberBox(EmfFromGibbs(v[0], v[1]), "E0 = ", " V", "EMK E0 = -dG/(nF)");
         }});
    commands.push_back(
        {127,
         false,
         {Two("E0 = (RT*lnK)/(nF)", {"Gleichgewichtskonst. lgK :"}, kElectrons), OneTemperature()},
         [](std::span<const double> v) {
             return NumberBox(EmfFromLgK(v[0], v[1], v[2]), "E0 = ", " V", "Nernst-Gleichung/EMK");
         }});
    commands.push_back({128,
                        true,
                        {Two("Nernst E = E0-(RT*lnQ)/(nF)", kEmf, kElectrons), OneTemperature()},
                        [](std::span<const double> v) {
                            return NumberBox(CellVoltage(v[0], v[1], v[2], v[3]), "E = ", " V",
                                             "Nernst-Gleichung/EMK");
                        }});
    commands.push_back(
        {129,
         true,
         {Two("Nernst E0 = E+(RT*lnQ)/(nF)", {"Zellspannung in Volt :"}, kElectrons), OneTemperature()},
         [](std::span<const double> v) {
             return NumberBox(StandardEmf(v[0], v[1], v[2], v[3]), "E0 = ", " V", "Nernst-Gleichung/EMK");
         }});
    {
        const std::string beckmann = "Gefrierpunkterniedrigung nach Beckmann";
        FormulaStep factor = One("Korrekturfaktor für Beckmann-Thermometer");
        factor.preset = [](std::span<const double>) { return std::string("0.987"); };
        commands.push_back(
            {109,
             false,
             {Two(beckmann, {"Volumen Lösungsmittel in ml :"}, {"Dichte Lösungsmittel in g/ml:"}),
              Two(beckmann, {"Kryoskop. Konst. in Kkg/mol:"}, {"Masse Substanz in g :"}),
              Two(beckmann, {"Thermometer-Skalenteile Lsgm.:"}, {"Thermometer-Skalent. Lösung:"}), factor},
             [](std::span<const double> v) {
                 return MolarMassBox(BeckmannMolarMass(v[0], v[1], v[2], v[3], v[4], v[5], v[6]),
                                     "Beckmann-Verfahren");
             }});
    }
    {
        const std::string rast = "Gefrierpunkterniedrigung nach Rast";
        commands.push_back(
            {130,
             false,
             {Two(rast, {"Masse Campher C10H16O in g :"}, {"Masse Substanz in g :"}),
              Two(rast, {"Schmelzpunkt Campher in K :", true}, {"Schmelzpunkt Gemisch in K :", true})},
             [](std::span<const double> v) {
                 return MolarMassBox(RastMolarMass(v[0], v[1], v[2], v[3]), "Rast-Methode");
             }});
    }
    {
        const std::string title = "Näherung für Molvolumen (Van der Waals)";
        FormulaStep start = One("Startnäherung für V in l (V = RT/p)");
        start.preset = [](std::span<const double> v) {
            const double volume = StartVolume(v[2], v[3]);
            return std::isfinite(volume) ? FormatStripped(volume) : std::string();
        };
        commands.push_back({131,
                            false,
                            {Two(title, {"Konst. a in bar*l^2/mol^2 :"}, {"Konst. b in l/mol :"}),
                             Two(title, {"Druck in bar :"}, {"Temperatur in K :", true}), start},
                            [](std::span<const double> v) {
                                return VanDerWaalsVolumeMessage(
                                    VanDerWaalsVolume(v[0], v[1], v[2], v[3], v[4]));
                            }});
    }
    commands.push_back(
        {133,
         false,
         {Two("2. Virialkoeffizient B", {"Konst. a in kPa*l^2/mol^2 :"}, {"Konst. b in l/mol :"}),
          OneTemperature()},
         [](std::span<const double> v) {
             return NumberBox(SecondVirialCoefficient(v[0], v[1], v[2]), "B(T) = ", " l/mol",
                              "2. Virialkoeffizient");
         }});
    return commands;
}

}  // namespace

const std::vector<FormulaCommand>& FormulaCommands() {
    static const std::vector<FormulaCommand> commands = BuildCommands();
    return commands;
}

const FormulaCommand* FindFormulaCommand(int id) {
    for (const FormulaCommand& command : FormulaCommands()) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

double EnthalpyFromConstants(double lgK1, double lgK2, double T1, double T2) {
    return kLn10 * (lgK1 - lgK2) * -kGasConstantR / (1 / T1 - 1 / T2) / 1000;
}

double EnthalpyFromGibbs(double dG, double dS, double T) { return (dG * 1000 + T * dS) / 1000; }

double EntropyFromEnergies(double dG, double dH, double T) { return (dH - dG) * 1000 / T; }

double EntropyFromPressures(double P1, double P2, double n) { return std::log(P1 / P2) * n * kGasConstantR; }

double GibbsFromConstant(double T, double lnK) { return -kGasConstantR * T * lnK / 1000; }

double GibbsFromEnthalpy(double dS, double dH, double T) { return (dH * 1000 - T * dS) / 1000; }

double GibbsFromEmf(double E0, double n) { return -n * E0 * kFaradayConstantF / 1000; }

// lg K directly, never through exp(), which overflows long before lg K does.
double LgKFromGibbs(double T, double dG) { return -dG * 1000 / (kGasConstantR * T) / kLn10; }

double LgKFromEmf(double E0, double n, double T) {
    return E0 * n * kFaradayConstantF / (kGasConstantR * T) / kLn10;
}

double EmfFromGibbs(double dG, double n) { return -dG * 1000 / (n * kFaradayConstantF); }

double EmfFromLgK(double lgK, double n, double T) {
    return kLn10 * lgK * kGasConstantR * T / (n * kFaradayConstantF);
}

double CellVoltage(double Q, double E0, double n, double T) {
    return E0 - std::log(Q) * kGasConstantR * T / (n * kFaradayConstantF);
}

double StandardEmf(double Q, double E, double n, double T) {
    return E + std::log(Q) * kGasConstantR * T / (n * kFaradayConstantF);
}

double BeckmannMolarMass(double V, double density, double K, double m, double S1, double S2, double f) {
    const double solventKg = V * density / 1000;
    return K * m / ((S1 - S2) * f * solventKg);
}

double RastMolarMass(double camphor, double m, double Tcamphor, double Tmixture) {
    return kCamphorConstant * m / ((Tcamphor - Tmixture) * camphor / 1000);
}

double StartVolume(double p, double T) { return kGasConstantR * T / (100 * p); }

NewtonVolume VanDerWaalsVolume(double a, double b, double p, double T, double start) {
    const double rtp = kLiterBarGasConstant * T / p;
    double V = start;
    double change = 0.0;
    for (int step = 0; step < kNewtonSteps; ++step) {
        const double f = V * V * V - V * V * (rtp + b) + V * a / p - a * b / p;
        const double slope = 3 * V * V - 2 * V * (b + rtp) + a / p;
        const double next = V - f / slope;
        change = std::fabs((next - V) / next);
        V = next;
    }
    return {V, change < 0.001 && V > 0};
}

ThermoMessage VanDerWaalsVolumeMessage(const NewtonVolume& result) {
    if (!std::isfinite(result.volume)) return ThermoNotComputableMessage();
    if (!result.converged)
        return {"Keine Lösung gefunden", "Newton-Iteration abgebrochen", ThermoIcon::Error};
    return {"Volumen = " + FormatStripped(result.volume) + "  l/mol", "Newton-Näherung Volumen",
            ThermoIcon::None};
}

CriticalCoefficients CoefficientsAtCriticalPoint(double Tc, double pc) {
    return {0.421875 * std::pow(kGasConstantR * Tc, 2) / pc, 0.125 * Tc * kGasConstantR / pc};
}

bool CriticalCoefficients::Finite() const { return std::isfinite(a) && std::isfinite(b); }

FormulaStep CriticalPointStep() {
    return Two("Van der Waals-Koeffizienten a,b (am krit. Punkt)", {"Krit. Temperatur in K :", true},
               {"Krit. Druck in Pa :"});
}

std::vector<std::string> CriticalPointLines(const CriticalCoefficients& coefficients) {
    return {
        "Koeffizienten a,b im kritischen Punkt",
        " ",
        "a = " + FormatStrippedWithin(kResultNumberChars, coefficients.a) + " Pa*m^6/mol^2",
        " ",
        "b = " + FormatStrippedWithin(kResultNumberChars, coefficients.b) + " m^3/mol",
    };
}

double SecondVirialCoefficient(double a, double b, double T) { return b - a * 100000 / (831451 * T); }

}  // namespace rtx
