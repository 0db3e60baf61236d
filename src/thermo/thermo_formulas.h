#pragma once
// The single-formula calculators of the thermochemistry window: each asks
// for its values in a row of value dialogs and shows one result in a box.
// A command is data here: its dialogs with their fields, and the formula
// that turns the typed values into the box.

#include <span>
#include <string>
#include <vector>

#include "thermo/thermo_message.h"

namespace rtx {

// A field whose value is an absolute temperature; values <= 0 are refused.
struct FormulaField {
    std::string label;
    bool temperature = false;
};

// A two-value dialog (title, first, second) or a one-value dialog (its
// title is the prompt, `first` keeps only the temperature flag).
struct FormulaStep {
    bool twoValues = true;
    std::string title;
    FormulaField first;
    FormulaField second;
    // The one-value dialog's preset from the values typed before it ("" for
    // an empty field).
    std::string (*preset)(std::span<const double> typed) = nullptr;
};

struct FormulaCommand {
    int id = 0;
    // The law of mass action runs first and its quotient is the formula's
    // first value.
    bool massActionFirst = false;
    std::vector<FormulaStep> dialogs;
    // The values in the order typed (two per two-value dialog).
    ThermoMessage (*result)(std::span<const double> values) = nullptr;
};

// The commands that end in a box, in menu order; nullptr for another id.
const std::vector<FormulaCommand>& FormulaCommands();
const FormulaCommand* FindFormulaCommand(int id);

// The formulas themselves.
double EnthalpyFromConstants(double lgK1, double lgK2, double T1, double T2);  // kJ/mol
double EnthalpyFromGibbs(double dG, double dS, double T);                      // kJ/mol
double EntropyFromEnergies(double dG, double dH, double T);                    // J/(K mol)
double EntropyFromPressures(double P1, double P2, double n);                   // J/K
double GibbsFromConstant(double T, double lnK);                                // kJ/mol
double GibbsFromEnthalpy(double dS, double dH, double T);                      // kJ/mol
double GibbsFromEmf(double E0, double n);                                      // kJ/mol
double LgKFromGibbs(double T, double dG);
double LgKFromEmf(double E0, double n, double T);
double EmfFromGibbs(double dG, double n);  // V
double EmfFromLgK(double lgK, double n, double T);
double CellVoltage(double Q, double E0, double n, double T);
double StandardEmf(double Q, double E, double n, double T);
double BeckmannMolarMass(double V, double density, double K, double m, double S1, double S2, double f);
double RastMolarMass(double camphor, double m, double Tcamphor, double Tmixture);

// The van der Waals molar volume after 99 Newton steps from `start`, or
// none when the last step still moved it by 0.1 % or more or it is not
// positive. R is taken as 0.0831451 l bar/(K mol).
struct NewtonVolume {
    double volume = 0.0;
    bool converged = false;
};
double StartVolume(double p, double T);
NewtonVolume VanDerWaalsVolume(double a, double b, double p, double T, double start);
ThermoMessage VanDerWaalsVolumeMessage(const NewtonVolume& result);

struct CriticalCoefficients {
    double a = 0.0;  // Pa m^6/mol^2
    double b = 0.0;  // m^3/mol
    // A critical pressure of 0 leaves nothing to write.
    bool Finite() const;
};
CriticalCoefficients CoefficientsAtCriticalPoint(double Tc, double pc);
inline constexpr const char* kCriticalPointTitle = "Van der Waals-Gleichung";
// The dialog of the critical-point command, which writes the workpad.
FormulaStep CriticalPointStep();
// The result lines from workpad line 2 on.
std::vector<std::string> CriticalPointLines(const CriticalCoefficients& coefficients);

double SecondVirialCoefficient(double a, double b, double T);  // l/mol

}  // namespace rtx
