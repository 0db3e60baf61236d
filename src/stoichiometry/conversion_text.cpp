#include "stoichiometry/conversion_text.h"

#include "text/text_routines.h"

namespace rtx {

namespace {

enum class Blanks { Kept, Removed };

std::string Written(const std::string& format, double x, Blanks blanks) {
    std::string text = Format(format.c_str(), x);
    if (blanks == Blanks::Removed) RemoveBlanks(text);
    return text;
}

std::string ExponentFormOf(std::string format) {
    const std::size_t conversion = format.find('f', format.find('%'));
    if (conversion != std::string::npos) format[conversion] = 'E';
    return format;
}

std::string Fitting(std::size_t maxChars, const char* format, double x, Blanks blanks) {
    std::string text = Written(format, x, blanks);
    if (CharCount(text) <= maxChars) return text;
    return Written(ExponentFormOf(format), x, blanks);
}

}  // namespace

std::string FormatWithin(std::size_t maxChars, const char* format, double x) {
    return Fitting(maxChars, format, x, Blanks::Kept);
}

std::string FieldNumber(std::size_t maxChars, const char* format, double x) {
    return Fitting(maxChars, format, x, Blanks::Removed);
}

}  // namespace rtx
