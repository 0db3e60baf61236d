#pragma once
// A message box that a thermochemical calculation asks its command to show;
// the calculations stay free of the ui.

#include <string>

namespace rtx {

enum class ThermoIcon { None, Warning, Error, Information };

struct ThermoMessage {
    std::string text;
    std::string title;
    ThermoIcon icon = ThermoIcon::None;
    bool operator==(const ThermoMessage&) const = default;
};

// Shown in place of a result that overflowed or has no value.
ThermoMessage ThermoNotComputableMessage();

}  // namespace rtx
