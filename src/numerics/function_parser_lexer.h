#pragma once
// Splits an upper-case expression text into tokens. The token codes are
// compared as numbers by the compiler, so their values are fixed.

#include <cstdint>

#include "numerics/function_parser_operations.h"
#include "numerics/function_parser_status.h"

namespace rtx {

enum class TokenCode : std::int8_t {
    Marker = -1,  // bottom of one nesting level on the parse stack
    Add = 1,
    Subtract = 2,  // binary, or unary minus where no operand stands before it
    Multiply = 3,
    Divide = 4,
    Power = 5,
    Negate = 6,    // unary minus, made by the compiler
    Function = 7,  // keyword followed by "("
    Number = 8,
    Value = 9,  // an operand or compiled sub-expression, made by the compiler
    VariableX = 10,
    OpenParenthesis = 11,
    CloseParenthesis = 12,
    End = 13,
    VariableY = 14,
    Pi = 15,
    Invalid = 16,
};

constexpr int Code(TokenCode code) { return static_cast<int>(code); }

struct Token {
    TokenCode code = TokenCode::End;
    double number = 0.0;                        // of a Number
    FunctionCode function = FunctionCode::Abs;  // of a Function
};

// Reads tokens from a NUL-terminated text. At the NUL it stays there, so
// every further read gives End again.
class ExpressionLexer final {
public:
    explicit ExpressionLexer(const char* text) : position_(text) {}

    // The next token. A number out of the double range sets status 2, a number
    // followed by a letter or digit status 1; both give an Invalid token.
    Token Next(ParserStatus& status);

private:
    Token ReadNumber(ParserStatus& status);
    Token ReadKeyword();

    const char* position_;
};

}  // namespace rtx
