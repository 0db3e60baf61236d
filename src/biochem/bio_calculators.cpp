#include "biochem/bio_calculators.h"

#include <cmath>

#include "biochem/gas_table.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kMolarMassHeading = "Molmasse berechnen :";
constexpr const char* kGasFormulaHeading = "Formel Gas eingeben, falls gewünscht (z.B. N2)";
constexpr const char* kExtinction = "Extinktion E :";
constexpr const char* kPathLength = "Schichtdicke d in cm :";
constexpr const char* kVolumeMl = "Volumen in ml :";
constexpr double kMlPerLitre = 1000.0;
constexpr double kPercent = 100.0;

CalculatorStep MolarMass() { return {StepKind::MolarMass, kMolarMassHeading, {}, {}}; }
CalculatorStep GasFormula() { return {StepKind::GasFormula, kGasFormulaHeading, {}, {}}; }
CalculatorStep One(std::string prompt, InputCheck check = InputCheck::Any) {
    return {StepKind::OneValue, "", {std::move(prompt), check}, {}};
}
CalculatorStep Two(std::string heading, ValueInput upper, ValueInput lower) {
    return {StepKind::TwoValues, std::move(heading), std::move(upper), std::move(lower)};
}

// The result value as the boxes write it: FormatNumber, trailing zeros stripped;
// an overflow reads "nicht berechenbar" as everywhere else, never "INF".
std::string Value(double x) { return std::isfinite(x) ? FormatStripped(x) : kNotComputable; }

BioMessage Result(std::string title, std::string text) {
    return {std::move(text), std::move(title), BioSeverity::Plain};
}

std::string StateHeading(int type) { return Format("Zustandsgleichung idealer Gase (Typ %1u)", type); }

std::vector<Calculator> MakeCalculators() {
    using enum InputCheck;
    const ValueInput extinction{kExtinction, Any};
    const ValueInput pathLength{kPathLength, NonZero};
    std::vector<Calculator> c;

    // Optical methods.
    c.push_back({109, {One("Extinktion eingeben :")}, [](const CalculatorInputs& in) {
                     const double e = in.values[0];
                     return Result("Extinktion in Transmission%",
                                   "Transmission% = " + Value(kPercent * std::pow(10.0, -e)));
                 }});
    c.push_back({110, {One("Transmission in % eingeben", Positive)}, [](const CalculatorInputs& in) {
                     const double t = in.values[0];
                     return Result("Transmission% in Extinktion",
                                   "Extinktion = " + Value(-std::log10(t / kPercent)));
                 }});
    c.push_back({111,
                 {Two("Konzentration nach Lambert c = E/(e*d)", extinction, pathLength),
                  One("Molarer Extinktionskoeffizient in l/(mol*cm) :", NonZero)},
                 [](const CalculatorInputs& in) {
                     const double e = in.values[0], d = in.values[1], epsilon = in.values[2];
                     return Result("Lambert c = E/(e*d)",
                                   "Konzentration = " + Value(e / (epsilon * d)) + " mol/l");
                 }});
    c.push_back({112,
                 {MolarMass(), Two("Masse nach Lambert m = E*V*M/(e*d)", extinction, pathLength),
                  Two("Masse nach Lambert m = E*V*M/(e*d)", {kVolumeMl, Any},
                      {"Ext.Koeff. in l/(mol*cm):", NonZero})},
                 [](const CalculatorInputs& in) {
                     const double m = in.values[0], e = in.values[1], d = in.values[2], v = in.values[3],
                                  epsilon = in.values[4];
                     return Result("Lambert m = E*V*M/(e*d)",
                                   "Masse = " + Value((v / kMlPerLitre) * e * m / (epsilon * d)) + " g");
                 }});
    c.push_back({113,
                 {MolarMass(), Two("Molare Drehung", {"Masse in g :", NonZero}, {kVolumeMl, Any}),
                  One("Spezifischen Drehwinkel a in Grad eingeben :")},
                 [](const CalculatorInputs& in) {
                     const double molar = in.values[0], mass = in.values[1], v = in.values[2],
                                  alpha = in.values[3];
                     const double md = alpha * (kMlPerLitre * v / (molar * mass)) / kPercent;
                     return Result("Molare Drehung", "MD = " + Value(md) + " Grad*mol/l");
                 }});
    c.push_back(
        {126,
         {Two("Extinktionskoeffizient e", extinction, pathLength), One("Konzentration in mol/l :", NonZero)},
         [](const CalculatorInputs& in) {
             const double e = in.values[0], d = in.values[1], conc = in.values[2];
             return Result("Extinktionskoeffizient", "e = " + Value(e / (d * conc)) + " l/(mol*cm)");
         }});
    c.push_back({114,
                 {MolarMass(), Two("Extinktionskoeffizient e", extinction, pathLength),
                  Two("Extinktionskoeffizient e", {kVolumeMl, Any}, {"Masse in mg :", NonZero})},
                 [](const CalculatorInputs& in) {
                     const double molar = in.values[0], e = in.values[1], d = in.values[2], v = in.values[3],
                                  mass = in.values[4];
                     return Result("Extinktionskoeffizient",
                                   "e = " + Value(e * molar * v / (mass * d)) + " l/(mol*cm)");
                 }});

    // Molar volume of gases.
    c.push_back(
        {115, {GasFormula(), One("Bitte die Anzahl mol Gas eingeben :")}, [](const CalculatorInputs& in) {
             const GasVolume gas = LookupGas(in.gasFormula);
             return Result("Mol Gas in Volumen",
                           gas.name + " = " + Value(in.values[0] * gas.molarVolume) + " l");
         }});
    c.push_back({116, {GasFormula(), One("Bitte die Liter Gas eingeben :")}, [](const CalculatorInputs& in) {
                     const GasVolume gas = LookupGas(in.gasFormula);
                     return Result("Volumen in Mol Gas",
                                   gas.name + " = " + Value(in.values[0] / gas.molarVolume) + " mol");
                 }});

    // Boyle-Mariotte and Gay-Lussac: the heading of the two-value dialog is the box title.
    c.push_back(
        {117,
         {Two("Boyle-Mariotte P2 = P1*V1/V2", {"Volumen1 in Liter :", Any}, {"Volumen2 in Liter :", NonZero}),
          One("Druck P1 in Pa eingeben :")},
         [](const CalculatorInputs& in) {
             const double v1 = in.values[0], v2 = in.values[1], p1 = in.values[2];
             return Result("Boyle-Mariotte P2 = P1*V1/V2", "P2 = " + Value(p1 * v1 / v2) + " Pa");
         }});
    c.push_back({122,
                 {Two("Boyle-Mariotte V2 = P1*V1/P2", {"Druck1 in Pa :", Any}, {"Druck2 in Pa :", NonZero}),
                  One("Volumen V1 in Liter eingeben :")},
                 [](const CalculatorInputs& in) {
                     const double p1 = in.values[0], p2 = in.values[1], v1 = in.values[2];
                     return Result("Boyle-Mariotte V2 = P1*V1/P2", "V2 = " + Value(p1 * v1 / p2) + " Liter");
                 }});
    c.push_back(
        {118,
         {Two("Gay-Lussac T2 = V2/V1*T1", {"Volumen1 in Liter :", NonZero}, {"Volumen2 in Liter :", Any}),
          One("Temperatur T1 in K eingeben :", Positive)},
         [](const CalculatorInputs& in) {
             const double v1 = in.values[0], v2 = in.values[1], t1 = in.values[2];
             return Result("Gay-Lussac T2 = V2/V1*T1", "T2 = " + Value(t1 * v2 / v1) + " K");
         }});
    c.push_back(
        {123,
         {Two("Gay-Lussac V2 = V1*T2/T1", {"Temperatur1 in K :", Positive}, {"Temperatur2 in K :", Positive}),
          One("Volumen V1 in Liter eingeben :")},
         [](const CalculatorInputs& in) {
             const double t1 = in.values[0], t2 = in.values[1], v1 = in.values[2];
             return Result("Gay-Lussac V2 = V1*T2/T1", "V2 = " + Value(v1 * t2 / t1) + " Liter");
         }});

    // Equation of state of ideal gases, types 1 to 3.
    const ValueInput t1{"Temperatur T1 in K  :", Positive}, t2{"Temperatur T2 in K  :", Positive};
    c.push_back({119,
                 {Two(StateHeading(1), {"Volumen V1 in Liter :", NonZero}, {"Volumen V2 in Liter :", Any}),
                  Two(StateHeading(1), {"Druck p1 in kPa     :", NonZero}, {"Druck p2 in kPa     :", Any}),
                  One(t1.label, Positive)},
                 [](const CalculatorInputs& in) {
                     const double v1 = in.values[0], v2 = in.values[1], p1 = in.values[2], p2 = in.values[3],
                                  temp1 = in.values[4];
                     return Result("Zustandsgleichung", "T2 = " + Value(p2 * v2 * temp1 / (p1 * v1)) + " K");
                 }});
    c.push_back({124,
                 {Two(StateHeading(2), t1, t2),
                  Two(StateHeading(2), {"Volumen V1 in Liter :", Any}, {"Volumen V2 in Liter :", NonZero}),
                  One("Druck p1 in kPa     :")},
                 [](const CalculatorInputs& in) {
                     const double temp1 = in.values[0], temp2 = in.values[1], v1 = in.values[2],
                                  v2 = in.values[3], p1 = in.values[4];
                     return Result("Zustandsgleichung",
                                   "p2 = " + Value(p1 * v1 * temp2 / (v2 * temp1)) + " kPa");
                 }});
    c.push_back({125,
                 {Two(StateHeading(3), t1, t2),
                  Two(StateHeading(3), {"Druck p1 in kPa     :", Any}, {"Druck p2 in kPa     :", NonZero}),
                  One("Volumen V1 in Liter :")},
                 [](const CalculatorInputs& in) {
                     const double temp1 = in.values[0], temp2 = in.values[1], p1 = in.values[2],
                                  p2 = in.values[3], v1 = in.values[4];
                     return Result("Zustandsgleichung",
                                   "V2 = " + Value(p1 * v1 * temp2 / (p2 * temp1)) + " Liter");
                 }});

    // Molar mass of a gas.
    c.push_back(
        {120,
         {Two("Molmasse eines Gases  M = mRT/pV", {"Temperatur in K", Positive}, {"Masse in g :", Any}),
          Two("Molmasse eines Gases  M = mRT/pV", {"Volumen in l :", NonZero}, {"Druck in kPa :", NonZero})},
         [](const CalculatorInputs& in) {
             const double t = in.values[0], m = in.values[1], v = in.values[2], p = in.values[3];
             return Result("Molmasse eines Gases",
                           "Molmasse = " + Value(m * kGasConstant * t / (p * v)) + " g/mol");
         }});
    return c;
}

}  // namespace

bool AcceptsValue(InputCheck check, double value) {
    switch (check) {
        case InputCheck::Any:
            return true;
        case InputCheck::NonZero:
            return value != 0.0;
        case InputCheck::Positive:
            return value > 0.0;
    }
    return true;
}

const std::vector<Calculator>& Calculators() {
    static const std::vector<Calculator> calculators = MakeCalculators();
    return calculators;
}

const Calculator* FindCalculator(int id) {
    for (const Calculator& calculator : Calculators()) {
        if (calculator.id == id) return &calculator;
    }
    return nullptr;
}

}  // namespace rtx
