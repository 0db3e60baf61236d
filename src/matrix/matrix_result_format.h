#pragma once
// Results of the matrix calculations as the workpad and the message boxes
// show them, without blanks.

#include <string>

namespace rtx {

// 0 gives "0"; 0 < |v| < 0.01 "%24.18E"; below 10^6 "%21.12f"; above that
// "%21.7f" while it fits its 21 characters, otherwise "%24.18E".
std::string FormatMatrixResult(double value);

}  // namespace rtx
