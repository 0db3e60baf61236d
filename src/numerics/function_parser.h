#pragma once
// The function parser: compiles an expression in X and Y (and the constant P)
// once into a word program and evaluates it many times. One instance holds
// the whole parser state; the program has one, tests make their own.

#include <string>
#include <string_view>

#include "numerics/function_parser_compiler.h"
#include "numerics/function_parser_fast.h"
#include "numerics/function_parser_program.h"
#include "numerics/function_parser_status.h"

namespace rtx {

class FunctionParser final {
public:
    // Turns the letters a-z of text into upper case in place and compiles it,
    // replacing the program. Fails at once when the status is still set from
    // before; a failed compilation leaves no program to evaluate.
    bool CompileExpression(std::string& text);

    // The value of the program for X = x and Y = y, or 0.0 with the status set.
    // Does nothing but return 0.0 while the status is set. Inline: it is the
    // innermost call of every plot, integration and ODE step.
    double EvaluateExpression(double x, double y) {
        if (status_ == ParserStatus::None && fast_.IsUsable()) return fast_.Run(x, y, status_);
        return EvaluateProgram(program_, x, y, evaluationStack_, status_);
    }

    ParserStatus Status() const { return status_; }
    void ClearStatus() { status_ = ParserStatus::None; }
    const ExpressionProgram& Program() const { return program_; }

private:
    ParseStack parseStack_;
    ExpressionProgram program_;
    EvaluationStack evaluationStack_;
    FastProgram fast_;
    ParserStatus status_ = ParserStatus::None;
};

// True when the text contains the letter Y (in either case): the expression
// is then a differential equation y' = f(X, Y).
bool ExpressionUsesY(std::string_view text);

}  // namespace rtx
