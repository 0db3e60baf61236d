#pragma once
// Numbers written into result texts: every number of a stoichiometry result,
// in the workpad and in message boxes alike, goes through these. A
// fixed-point format grows with the value; for huge values the text would no
// longer fit its field, so the same conversion is then written in exponent
// form. A value that is not finite (infinity, NaN) is never shown as such:
// "nicht berechenbar" stands in place of the number.

#include <cstddef>
#include <string>

#include "text/text_routines.h"

namespace rtx {

// The result texts, in characters (their buffers less the terminator).
inline constexpr std::size_t kMessageTextChars = 254;  // a message box's text, formatted in TextBuffer
inline constexpr std::size_t kResultTitleChars = 117;  // first line of the result dialog (DialogTitle)
inline constexpr std::size_t kResultLabelChars = 119;  // second line of the result dialog (FirstLabel)
// A number field of a workpad line (69 characters) takes at most this many.
inline constexpr std::size_t kResultNumberChars = 24;

// printf of one double with `format`, whose one conversion is a fixed-point
// "%W.Pf". When that text is longer than maxChars characters, the conversion
// is written as "%W.PE" instead. A value that is not finite gives
// kNotComputable in place of the conversion, right-aligned in its width.
std::string FormatWithin(std::size_t maxChars, const char* format, double x);

// FormatWithin with all blanks removed, as the dialogs' number fields show
// it; the blank inside kNotComputable stays.
std::string FieldNumber(std::size_t maxChars, const char* format, double x);

// A number field of a workpad line: FormatWithin(kResultNumberChars, ...).
std::string ResultNumber(const char* format, double x);

}  // namespace rtx
