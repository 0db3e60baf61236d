#include "numerics/function_parser_lexer.h"

#include <gtest/gtest.h>

#include <vector>

namespace rtx {
namespace {

// The codes up to and including the first End or Invalid, and the status.
std::vector<int> Codes(const char* text, ParserStatus& status) {
    ExpressionLexer lexer(text);
    std::vector<int> codes;
    for (;;) {
        const Token token = lexer.Next(status);
        codes.push_back(Code(token.code));
        if (token.code == TokenCode::End || token.code == TokenCode::Invalid) return codes;
    }
}

struct LexCase {
    const char* name;
    const char* text;
    std::vector<int> codes;
    ParserStatus status;
};

TEST(ExpressionLexer, GivesTheFixedTokenCodes) {
    const LexCase cases[] = {
        {"every single character", "+-*/^X(Y)P", {1, 2, 3, 4, 5, 10, 11, 14, 12, 15, 13}, ParserStatus::None},
        {"blanks are skipped", "  X  +   Y ", {10, 1, 14, 13}, ParserStatus::None},
        {"number", "12.5E-3", {8, 13}, ParserStatus::None},
        {"sign is its own token", "-1", {2, 8, 13}, ParserStatus::None},
        {"keyword stops before its parenthesis", "SQRT  (X)", {7, 11, 10, 12, 13}, ParserStatus::None},
        {"keyword is no keyword without parenthesis", "COS X", {16}, ParserStatus::None},
        {"unused letter", "Q", {16}, ParserStatus::None},
        {"lower case is not read", "x", {16}, ParserStatus::None},
        {"comma", ",", {16}, ParserStatus::None},
        {"number run into a letter after its exponent", "1E5E", {16}, ParserStatus::Syntax},
        {"number out of range", "9.9E999", {16}, ParserStatus::Mathematical},
        {"empty", "", {13}, ParserStatus::None},
    };
    for (const LexCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParserStatus status = ParserStatus::None;
        EXPECT_EQ(Codes(c.text, status), c.codes);
        EXPECT_EQ(status, c.status);
    }
}

struct KeywordCase {
    const char* text;
    FunctionCode function;
};

TEST(ExpressionLexer, MatchesKeywordsInTheirOrder) {
    const KeywordCase cases[] = {
        {"ABS(", FunctionCode::Abs},        {"ACOS(", FunctionCode::Acos},   {"ASIN(", FunctionCode::Asin},
        {"ATAN(", FunctionCode::Atan},      {"COSH(", FunctionCode::Cosh},   {"COS(", FunctionCode::Cos},
        {"EXP(", FunctionCode::Exp},        {"LOG10(", FunctionCode::Log10}, {"LOG(", FunctionCode::Log},
        {"REZ(", FunctionCode::Reciprocal}, {"SINH(", FunctionCode::Sinh},   {"SIN(", FunctionCode::Sin},
        {"SQRT(", FunctionCode::Sqrt},      {"SQR(", FunctionCode::Square},  {"TANH(", FunctionCode::Tanh},
        {"TAN (", FunctionCode::Tan},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.text);
        ParserStatus status = ParserStatus::None;
        ExpressionLexer lexer(c.text);
        const Token token = lexer.Next(status);
        EXPECT_EQ(token.code, TokenCode::Function);
        EXPECT_EQ(token.function, c.function);
        EXPECT_EQ(lexer.Next(status).code, TokenCode::OpenParenthesis);
    }
}

TEST(ExpressionLexer, StaysOnTheEnd) {
    ParserStatus status = ParserStatus::None;
    ExpressionLexer lexer("X");
    EXPECT_EQ(lexer.Next(status).code, TokenCode::VariableX);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lexer.Next(status).code, TokenCode::End);
}

}  // namespace
}  // namespace rtx
