#pragma once
// Numbers written into result texts that have a fixed size. A fixed-point
// format grows with the value; for huge values the text would no longer fit
// its field, so the same conversion is then written in exponent form.

#include <cstddef>
#include <string>

namespace rtx {

// The result texts, in characters (their buffers less the terminator).
inline constexpr std::size_t kMessageTextChars = 254;  // a message box's text, formatted in TextBuffer
inline constexpr std::size_t kResultTitleChars = 117;  // first line of the result dialog (DialogTitle)
inline constexpr std::size_t kResultLabelChars = 119;  // second line of the result dialog (FirstLabel)

// printf of one double with `format`, whose one conversion is a fixed-point
// "%W.Pf". When that text is longer than maxChars characters, the conversion
// is written as "%W.PE" instead.
std::string FormatWithin(std::size_t maxChars, const char* format, double x);

// FormatWithin with all blanks removed, as the dialogs' number fields show it.
std::string FieldNumber(std::size_t maxChars, const char* format, double x);

}  // namespace rtx
