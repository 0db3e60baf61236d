#pragma once
// Reaction kinetics from a measured series (X time or temperature, Y
// concentration or rate constant): the workpad lines of the four table
// commands and the box of the single Arrhenius rate constant. Data on which a
// quotient or logarithm is undefined are refused with a message; a result
// that is still not finite is printed as "nicht berechenbar".

#include <string>
#include <variant>
#include <vector>

#include "ph/ph_message.h"

namespace rtx {

struct KineticSeries {
    std::vector<double> x;
    std::vector<double> y;
    bool hasY = false;
};

enum class KineticMethod { Differential, Integral, RateRatios, Activation };

// 1, 2 or 3: the order with the smallest relative error; ties go to the higher.
int ChooseOrder(double e1, double e2, double e3);

// The workpad lines of a table command, or the box that refuses the data.
std::variant<PhMessage, std::vector<std::string>> KineticLines(KineticMethod method,
                                                               const KineticSeries& series);

// k = A e^(-EA / (R T)) with EA in kJ/mol.
PhMessage ArrheniusRateMessage(double activationKj, double factor, double temperature);

}  // namespace rtx
