#pragma once
// How thermochemistry writes a number into a place of limited room: a
// workpad line or a dialog field. FormatNumber writes a negative value of
// any size in fixed point, so a large one would be cut there to a number
// that reads as a different value (and, in a dialog field, be read back so).

#include <cstddef>
#include <string>

namespace rtx {

// FormatStripped(x), or where that is longer than maxChars the exponent form
// "%18.4E" without blanks that FormatNumber uses for large positive values.
std::string FormatStrippedWithin(std::size_t maxChars, double x);

}  // namespace rtx
