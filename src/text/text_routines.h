#pragma once
// Reading numbers from dialog texts and writing them for output. Pure
// functions: the callers keep the shared TextBuffer.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace rtx {

struct ParsedNumber {
    double value = 0.0;
    std::size_t stop = 0;  // index of the first character not taken
};

// A decimal number (optional blanks and sign, digits, point, exponent) in the
// C locale. A "," where the number stops counts as its decimal point. Nothing
// but decimal forms is accepted: no hexadecimal, INF or NAN text.
ParsedNumber ParseNumber(std::string_view text);

// True when only blanks follow the number.
bool OnlyBlanksAfter(std::string_view text, const ParsedNumber& number);

// x by magnitude: 0 gives "0", |x| < 0.01 "%18.14E", x < 1000000 "%18.9f",
// otherwise "%18.4E"; all blanks removed.
std::string FormatNumber(double x);

// Stands in place of a number that is not finite: no result reads "INF" or "NAN".
inline constexpr const char* kNotComputable = "nicht berechenbar";

// FormatNumber, or kNotComputable for a value that overflowed (or is no
// number): a result line never reads "INF" or "NAN".
std::string FormatNumberOrNotComputable(double x);

// Trailing zeros and then a trailing "." removed, unless x is 0 or the text
// is in exponent form; the first character always stays.
void StripZeros(std::string& text, double x);

void RemoveBlanks(std::string& text);

// FormatNumber followed by StripZeros: how results and listings show a value.
std::string FormatStripped(double x);

// The shortest text that reads back as exactly x (for reports that tests compare).
std::string ExactNumber(double x);

// printf into a std::string, never cut.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Character limits count UTF-8 characters.
using utf8::CharCount;
using utf8::CutToChars;

}  // namespace rtx
