#pragma once
// The input of the differential-equation commands: a pair of numbers
// through ZWEIERF_DIALOG, and the refusals the computation hands up.

#include <optional>
#include <string_view>

#include "numerics/numeric_message.h"
#include "shell/state.h"

namespace rtx {

struct OdePair {
    double upper = 0.0;
    double lower = 0.0;
};

// The dialog with the method's name as its title line; the lower field starts
// with lowerPreset. Nothing after Abbruch.
std::optional<OdePair> ReadOdePair(State& state, ui::Window* owner, std::string_view title,
                                   std::string_view upperLabel, std::string_view lowerLabel,
                                   std::string_view lowerPreset = {});

// Shows the refusal, if any; true when there is none.
bool OdePasses(ui::Window* owner, const std::optional<NumericMessage>& refusal);

}  // namespace rtx
