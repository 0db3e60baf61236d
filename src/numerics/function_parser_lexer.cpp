#include "numerics/function_parser_lexer.h"

#include <array>
#include <charconv>
#include <climits>
#include <string_view>

namespace rtx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Keyword {
    std::string_view letters;
    FunctionCode function;
};

// By first letter, the first candidate that matches wins.
constexpr std::array kKeywords = {
    Keyword{"ABS", FunctionCode::Abs},   Keyword{"ACOS", FunctionCode::Acos},
    Keyword{"ASIN", FunctionCode::Asin}, Keyword{"ATAN", FunctionCode::Atan},
    Keyword{"COSH", FunctionCode::Cosh}, Keyword{"COS", FunctionCode::Cos},
    Keyword{"EXP", FunctionCode::Exp},   Keyword{"LOG10", FunctionCode::Log10},
    Keyword{"LOG", FunctionCode::Log},   Keyword{"REZ", FunctionCode::Reciprocal},
    Keyword{"SINH", FunctionCode::Sinh}, Keyword{"SIN", FunctionCode::Sin},
    Keyword{"SQRT", FunctionCode::Sqrt}, Keyword{"SQR", FunctionCode::Square},
    Keyword{"TANH", FunctionCode::Tanh}, Keyword{"TAN", FunctionCode::Tan},
};

// The keyword's letters at text, standing alone (no letter or digit after).
bool LettersMatch(const char* text, std::string_view letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (text[i] != letters[i]) return false;  // a NUL in text stops here too
    }
    const char after = text[letters.size()];
    return !IsLetter(after) && !IsDigit(after);
}

const char* SkipBlanks(const char* text) {
    while (*text == ' ') ++text;
    return text;
}

// Length of the decimal number at text: digits, an optional point with
// fraction, an optional exponent; 0 when no digit stands in the mantissa.
std::size_t NumberLength(const char* text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (IsDigit(text[i])) ++i, ++digits;
    if (text[i] == '.') {
        ++i;
        while (IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (text[i] == 'E' || text[i] == 'e') {
        std::size_t j = i + 1;
        if (text[j] == '+' || text[j] == '-') ++j;
        if (IsDigit(text[j])) {
            while (IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// True when a number the conversion could not represent is too large rather
// than too small. Its magnitude is judged by the place of the first
// significant digit (1 for units, 0 for tenths), shifted by the exponent: the
// two failures lie hundreds of places on either side of 0.
bool ExceedsRange(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("Ee");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t firstDigit = mantissa.find_first_not_of("0.");
    if (firstDigit == std::string_view::npos) return false;
    const std::size_t point = mantissa.find('.');
    const std::size_t integerEnd = point == std::string_view::npos ? mantissa.size() : point;
    long power = firstDigit < integerEnd ? static_cast<long>(integerEnd - firstDigit)
                                         : -static_cast<long>(firstDigit - integerEnd - 1);
    if (exponentAt != std::string_view::npos) {
        long exponent = 0;
        std::string_view digits = number.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        for (const char c : digits)
            exponent = exponent < LONG_MAX / 20 ? exponent * 10 + (c - '0') : exponent;
        power += negative ? -exponent : exponent;
    }
    return power > 0;
}

}  // namespace

Token ExpressionLexer::Next(ParserStatus& status) {
    position_ = SkipBlanks(position_);
    const auto single = [this](TokenCode code) {
        ++position_;
        return Token{code};
    };
    switch (*position_) {
        case '\0':
            return Token{TokenCode::End};
        case '(':
            return single(TokenCode::OpenParenthesis);
        case ')':
            return single(TokenCode::CloseParenthesis);
        case '*':
            return single(TokenCode::Multiply);
        case '+':
            return single(TokenCode::Add);
        case '-':
            return single(TokenCode::Subtract);
        case '/':
            return single(TokenCode::Divide);
        case '^':
            return single(TokenCode::Power);
        case 'P':
            return single(TokenCode::Pi);
        case 'X':
            return single(TokenCode::VariableX);
        case 'Y':
            return single(TokenCode::VariableY);
        default:
            break;
    }
    if (IsDigit(*position_) || *position_ == '.') return ReadNumber(status);
    return ReadKeyword();
}

Token ExpressionLexer::ReadNumber(ParserStatus& status) {
    const std::size_t length = NumberLength(position_);
    if (length == 0) {
        ++position_;
        status = ParserStatus::Syntax;
        return Token{TokenCode::Invalid};
    }
    const std::string_view text(position_, length);
    position_ += length;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (ExceedsRange(text)) {
            status = ParserStatus::Mathematical;
            return Token{TokenCode::Invalid};
        }
        value = 0.0;  // too small for a double: it is 0, like an underflow in evaluation
    }
    if (IsLetter(*position_) || IsDigit(*position_)) {
        status = ParserStatus::Syntax;
        return Token{TokenCode::Invalid};
    }
    return Token{TokenCode::Number, value};
}

Token ExpressionLexer::ReadKeyword() {
    for (const Keyword& keyword : kKeywords) {
        if (keyword.letters.front() != *position_ || !LettersMatch(position_, keyword.letters)) continue;
        const char* parenthesis = SkipBlanks(position_ + keyword.letters.size());
        if (*parenthesis != '(') break;
        position_ = parenthesis;
        return Token{TokenCode::Function, 0.0, keyword.function};
    }
    ++position_;
    return Token{TokenCode::Invalid};
}

}  // namespace rtx
