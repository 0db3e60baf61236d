#include "text/text_routines.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace rtx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest decimal number at the start of text (after the sign),
// or 0 when there is none.
std::size_t DecimalLength(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

ParsedNumber ConvertOnce(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    std::size_t signEnd = i;
    if (signEnd < text.size() && (text[signEnd] == '+' || text[signEnd] == '-')) {
        negative = text[signEnd] == '-';
        ++signEnd;
    }
    const std::size_t length = DecimalLength(text.substr(signEnd));
    if (length == 0) return {0.0, 0};
    double value = 0.0;
    const char* first = text.data() + signEnd;
    const auto result = std::from_chars(first, first + length, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity and underflow 0, as the run time's conversion does.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        value = strtod_l(std::string(first, length).c_str(), nullptr, cLocale);
    }
    return {negative ? -value : value, signEnd + length};
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
    ParsedNumber number = ConvertOnce(text);
    if (number.stop > 0 && number.stop < text.size() && text[number.stop] == ',') {
        std::string copy(text);
        copy[number.stop] = '.';
        number = ConvertOnce(copy);
    }
    return number;
}

bool OnlyBlanksAfter(std::string_view text, const ParsedNumber& number) {
    if (number.stop == 0) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(number.stop), text.end(),
                       [](char c) { return c == ' '; });
}

std::string ExactNumber(double x) {
    char text[32];  // the longest shortest form of a double has 24 characters
    const auto result = std::to_chars(text, text + sizeof text, x);
    return std::string(text, result.ptr);
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

std::string FormatNumber(double x) {
    // The largest text that fits the 255-byte TextBuffer with its terminator.
    constexpr std::size_t kTextBufferChars = 254;
    std::string text;
    if (std::fabs(x) < 0.01) {
        text = x == 0.0 ? std::string("0") : Format("%18.14E", x);
    } else if (x < static_cast<double>(1000000.0f)) {
        text = Format("%18.9f", x);
        if (text.size() > kTextBufferChars) text = Format("%18.4E", x);
    } else {
        text = Format("%18.4E", x);
    }
    RemoveBlanks(text);
    return text;
}

std::string FormatNumberOrNotComputable(double x) {
    return std::isfinite(x) ? FormatNumber(x) : kNotComputable;
}

void StripZeros(std::string& text, double x) {
    if (x == 0.0 || text.find('E') != std::string::npos) return;
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
}

void RemoveBlanks(std::string& text) { std::erase(text, ' '); }

std::string FormatStripped(double x) {
    std::string text = FormatNumber(x);
    StripZeros(text, x);
    return text;
}

}  // namespace rtx
