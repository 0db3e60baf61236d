#include "stoichiometry/conversion_text.h"

#include <cmath>
#include <string_view>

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

// The literal text of a format piece without conversions: "%%" is "%".
std::string Literal(std::string_view piece, Blanks blanks) {
    std::string text;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] == '%' && i + 1 < piece.size() && piece[i + 1] == '%') ++i;
        text += piece[i];
    }
    if (blanks == Blanks::Removed) RemoveBlanks(text);
    return text;
}

// W of a conversion's "flags W.P".
std::size_t FieldWidth(std::string_view conversion) {
    std::size_t i = conversion.find_first_not_of("-+ #0");
    std::size_t width = 0;
    for (; i < conversion.size() && conversion[i] >= '0' && conversion[i] <= '9'; ++i) {
        width = width * 10 + static_cast<std::size_t>(conversion[i] - '0');
    }
    return width;
}

// The format's text with kNotComputable in place of its conversion "%W.Pf".
std::string NotComputable(std::string_view format, Blanks blanks) {
    std::size_t start = format.find('%');
    while (start != std::string_view::npos && start + 1 < format.size() && format[start + 1] == '%') {
        start = format.find('%', start + 2);
    }
    if (start == std::string_view::npos) return Literal(format, blanks);
    const std::size_t end = format.find_first_of("fFeEgG", start);
    const std::size_t stop = end == std::string_view::npos ? format.size() : end + 1;
    std::string number = kNotComputable;
    if (blanks == Blanks::Kept) {
        const std::size_t width = FieldWidth(format.substr(start + 1, stop - start - 1));
        if (width > number.size()) number.insert(0, width - number.size(), ' ');
    }
    return Literal(format.substr(0, start), blanks) + number + Literal(format.substr(stop), blanks);
}

std::string Fitting(std::size_t maxChars, const char* format, double x, Blanks blanks) {
    if (!std::isfinite(x)) return NotComputable(format, blanks);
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

std::string ResultNumber(const char* format, double x) { return FormatWithin(kResultNumberChars, format, x); }

}  // namespace rtx
