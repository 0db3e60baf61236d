#pragma once
// The calculators of the optics and gas-law menus: for each command the
// inputs it asks in order and the formula of its one result line.

#include <string>
#include <vector>

#include "biochem/bio_message.h"

namespace rtx {

// What an input must be for its formula to be defined: a divisor not 0, a
// transmission or an absolute temperature above 0.
enum class InputCheck { Any, NonZero, Positive };

inline constexpr const char* kInvalidInputText = "Ungültige Eingabe";
inline constexpr const char* kInvalidInputTitle = "Eingabe-Fehler !";

bool AcceptsValue(InputCheck check, double value);

struct ValueInput {
    std::string label;
    InputCheck check = InputCheck::Any;
};

enum class StepKind {
    MolarMass,   // the formula dialog with the molar mass; gives one value
    GasFormula,  // the gas formula as typed, empty allowed; gives the text
    OneValue,    // `first` is the prompt; gives one value
    TwoValues,   // `heading` with the fields `first` and `second`; gives two values, upper first
};

struct CalculatorStep {
    StepKind kind = StepKind::OneValue;
    std::string heading;  // of the formula and the two-value dialogs
    ValueInput first;
    ValueInput second;
};

struct CalculatorInputs {
    std::vector<double> values;  // in the order the steps give them
    std::string gasFormula;
};

struct Calculator {
    int id = 0;
    std::vector<CalculatorStep> steps;
    BioMessage (*compute)(const CalculatorInputs&) = nullptr;  // the plain result box
};

const std::vector<Calculator>& Calculators();
// nullptr for an id that is no calculator.
const Calculator* FindCalculator(int id);

}  // namespace rtx
