#pragma once
// The compiled form of an expression: a postfix program of 16-bit words, and
// the plain interpreter that runs it. The interpreter is the reference for
// every faster form derived from the words.

#include <array>
#include <cstddef>
#include <cstdint>

#include "numerics/function_parser_status.h"

namespace rtx {

inline constexpr std::size_t kProgramWords = 1536;
inline constexpr std::size_t kEvaluationStackSize = 40;
inline constexpr double kPi = 3.141592653589793;

// The first word of each item. A function item is followed by its function
// code, a number item by the four words that hold the bytes of its double.
enum class Item : std::uint16_t {
    End = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
    Power = 5,
    Negate = 6,
    Function = 7,
    Number = 8,
    VariableX = 10,
    VariableY = 14,
    Pi = 15,
};
inline constexpr std::size_t kNumberWords = 5;
inline constexpr std::size_t kFunctionWords = 2;

struct ExpressionProgram {
    std::array<std::uint16_t, kProgramWords> words{};
    std::size_t size = 0;  // words written, the end word included
};

// Index 0 is never a result: the first push goes to index 1.
struct EvaluationStack {
    std::array<double, kEvaluationStackSize> values{};
    int index = 0;
};

// The double stored in the four words from words[at].
double NumberAt(const ExpressionProgram& program, std::size_t at);
// The four words of a number item's double.
std::array<std::uint16_t, kNumberWords - 1> NumberWords(double value);

// Runs the program for X = x and Y = y. Returns 0.0 and sets status on a
// mathematical error (2), a stack overflow or underflow (3) or an invalid
// item (6); does nothing but return 0.0 when status is already set.
double EvaluateProgram(const ExpressionProgram& program, double x, double y, EvaluationStack& stack,
                       ParserStatus& status);

}  // namespace rtx
