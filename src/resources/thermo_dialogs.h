#pragma once
// The thermochemistry window's own dialogs: the record dialog and the
// transformation of a Cp polynomial.

#include "platform/ui/dialog.h"

namespace rtx::res {

namespace thc {
// Record dialog fields.
inline constexpr int kName = 101;
inline constexpr int kEnthalpy = 103;
inline constexpr int kEntropy = 105;
inline constexpr int kGibbs = 107;
inline constexpr int kHeatCapacity = 109;
inline constexpr int kCoefficientA = 111;
inline constexpr int kCoefficientB = 114;
inline constexpr int kCoefficientC = 116;
// Transformation fields besides a, b, c.
inline constexpr int kCoefficientD = 120;
inline constexpr int kLowTemperature = 128;
inline constexpr int kHighTemperature = 129;
}  // namespace thc

const ui::DialogTemplate& ThermoRecordDialog();  // "148"
const ui::DialogTemplate& CpTransformDialog();   // "152"

}  // namespace rtx::res
