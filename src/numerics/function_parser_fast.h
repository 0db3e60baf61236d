#pragma once
// A faster executable form of a word program, derived once per compilation.
// Each step applies one operation to two registers and writes a third. X, Y
// and the constants sit in registers of their own and are read where they are
// used, and a computed value lives in the register of its stack depth.
// Constant sub-expressions are folded; a power with the exponent 2 and a
// quotient by a power of two become products of the same bits. An operand
// that the step before has just computed is passed on in the processor, so a
// chain of operations does not wait on memory. Every step carries a handler
// made for its operation and operands, which ends by calling the next step's
// handler: one jump per step and no dispatch loop. The results are bit for
// bit those of the word interpreter, which stays the reference.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "numerics/function_parser_operations.h"
#include "numerics/function_parser_program.h"
#include "numerics/function_parser_status.h"

namespace rtx {

class FastProgram final {
public:
    // Derives the form from a program. A program the word interpreter would
    // stop on (an invalid item, a stack limit, no single result) gives no
    // usable form, so that it keeps running on the words.
    bool Build(const ExpressionProgram& program);
    void Clear() { usable_ = false; }
    bool IsUsable() const { return usable_; }

    // The value for X = x and Y = y; a mathematical error gives 0.0 and sets
    // status 2. Only for a usable form.
    double Run(double x, double y, ParserStatus& status) {
        registers_[kX] = x;
        registers_[kY] = y;
        const double result =
            steps_[0].handler(steps_.data(), registers_.data(), registers_[resultRegister_]);
        if (std::isfinite(result)) return result;
        status = ParserStatus::Mathematical;
        return 0.0;
    }

private:
    class Builder;

    // Which operand, if any, is the result of the step before.
    enum class Chain : std::uint8_t { None, Left, Right };
    static constexpr std::size_t kChainCount = 3;
    // The last step returns the result instead of calling on.
    enum class Position : std::uint8_t { Inner, Last };
    static constexpr std::size_t kPositionCount = 2;

    struct Step;
    // Runs the step and all after it; last is the result of the step before.
    using Handler = double (*)(const Step* step, double* registers, double last);

    struct Step {
        Handler handler = nullptr;
        std::uint16_t result = 0;
        std::uint16_t left = 0;
        std::uint16_t right = 0;  // the operand itself for a unary operation
    };

    template <Operation operation, Chain chain, Position position>
    static double Execute(const Step* step, double* registers, double last);
    // The only step of a program whose result is X, Y or a constant.
    static double Load(const Step* step, double* registers, double last);

    static constexpr std::uint16_t kX = 0;
    static constexpr std::uint16_t kY = 1;
    static constexpr std::uint16_t kFirstDepth = 2;  // register of stack depth 1
    static constexpr std::uint16_t kFirstConstant = kFirstDepth + kEvaluationStackSize;
    static constexpr std::uint16_t kNoRegister = 0xFFFF;

    std::array<Step, kProgramWords> steps_{};
    std::array<double, kFirstConstant + kProgramWords> registers_{};
    std::uint16_t resultRegister_ = 0;  // read when no step computes the result
    bool usable_ = false;
};

}  // namespace rtx
