#include "matrix/matrix_result_format.h"

#include <cmath>
#include <cstddef>

#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr std::size_t kFixedFieldChars = 21;

std::string Unblanked(std::string text) {
    RemoveBlanks(text);
    return text;
}

}  // namespace

std::string FormatMatrixResult(double value) {
    if (value == 0.0) return "0";
    const double magnitude = std::fabs(value);
    if (magnitude < 0.01) return Unblanked(Format("%24.18E", value));
    const std::string fixed = magnitude < 1e6 ? Format("%21.12f", value) : Format("%21.7f", value);
    if (fixed.size() > kFixedFieldChars) return Unblanked(Format("%24.18E", value));
    return Unblanked(fixed);
}

}  // namespace rtx
