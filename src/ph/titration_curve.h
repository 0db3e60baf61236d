#pragma once
// Titration curves of an acid with the strong base MOH and the degree of
// titration over the pH scale: the points that go into the measured-value
// table, computed without ui.

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "ph/ph_message.h"
#include "ph/ph_table.h"

namespace rtx {

// The strong base is treated as a base whose constant M+ OH- / MOH is 10^1.74.
inline constexpr double kStrongBaseConstant = 54.954087385762476;  // 10^1.74

struct CurvePoints {
    std::vector<double> x;
    std::vector<double> y;
};

// The acid chosen for a curve of an n-step acid (n = 1, 2, 3) must have
// exactly n values; otherwise the "Auswahl-Fehler" box.
std::optional<PhMessage> CurveAcidCheck(const PhEntry& acid, int steps);

struct TitrationInput {
    double ca = 0.0;  // mol/l
    double cb = 0.0;  // mol/l
    double va = 0.0;  // ml of acid taken
    double ve = 0.0;  // ml of base at the end
};

// The points V = k * Ve/500 (k = 1 .. 499), pH from the full charge balance
// solved by bisection on log h. A point whose balance has no root in the
// bracket ends the curve there; inputs that are not all positive give none.
// progress, when given, hears the index of each point as it is reached.
CurvePoints TitrationCurve(const PhEntry& acid, const TitrationInput& input,
                           const std::function<void(int)>& progress = {});

// Degree of titration tau (X) against pH (Y) for pH = 0, 0.05, ... 13.95,
// of an n-step acid of concentration c with a base; monovalentBase for the
// command that allows only a base with one value. The refusals come before
// anything is cleared: a base with a second value, and a result with fewer
// than two rows.
std::variant<PhMessage, CurvePoints> TitrationDegree(const PhEntry& acid, double c, const PhEntry& base,
                                                     bool monovalentBase);

}  // namespace rtx
