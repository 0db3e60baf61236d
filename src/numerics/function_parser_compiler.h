#pragma once
// Operator-precedence compilation of an expression text into a word program.
// Operands are emitted as soon as they are read; operators wait on the parse
// stack until their right operand is complete.

#include <array>
#include <cstddef>

#include "numerics/function_parser_lexer.h"
#include "numerics/function_parser_program.h"
#include "numerics/function_parser_status.h"

namespace rtx {

inline constexpr std::size_t kParseStackSize = 40;

// Token codes of the pending operands, operators and level markers.
struct ParseStack {
    std::array<TokenCode, kParseStackSize> entries{};
    int top = -1;
};

// Compiles the upper-case, NUL-terminated text into program and ends it with
// the end word. It fails at once when status is already set. On failure it
// returns false with status set and leaves the program empty, so that no part
// of a faulty expression can be run.
bool CompileProgram(const char* text, ParseStack& stack, ExpressionProgram& program, ParserStatus& status);

}  // namespace rtx
