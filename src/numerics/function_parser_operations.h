#pragma once
// The arithmetic of an expression program: every operation with its domain
// check. The word interpreter, the fast form and constant folding all compute
// through Apply, so they give the same bits for the same operands. Apply is
// always inlined, so that code made for one operation holds only that one.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace rtx {

// The functions an expression can call, numbered as in the program words.
enum class FunctionCode : std::uint8_t {
    Acos = 1,
    Asin,
    Atan,
    Cosh,
    Cos,
    Exp,
    Log10,
    Log,
    Reciprocal,  // REZ
    Sinh,
    Sin,
    Sqrt,
    Square,  // SQR
    Tanh,
    Tan,
    Abs,
};
inline constexpr int kFunctionCount = 16;

enum class Operation : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Negate,
    Acos,
    Asin,
    Atan,
    Cosh,
    Cos,
    Exp,
    Log10,
    Log,
    Reciprocal,
    Sinh,
    Sin,
    Sqrt,
    Square,
    Tanh,
    Tan,
    Abs,
};
inline constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::Abs) + 1;

constexpr bool IsFunctionCode(int code) { return code >= 1 && code <= kFunctionCount; }

constexpr Operation FunctionOperation(FunctionCode function) {
    return static_cast<Operation>(static_cast<int>(Operation::Negate) + static_cast<int>(function));
}
static_assert(FunctionOperation(FunctionCode::Acos) == Operation::Acos);
static_assert(FunctionOperation(FunctionCode::Abs) == Operation::Abs);

// A square is the exactly rounded product; the library's pow may miss it by
// one unit in the last place and costs many times more.
inline double Power(double base, double exponent) {
    return exponent == 2.0 ? base * base : std::pow(base, exponent);
}

// The value of operation on left (and right, for the binary ones). A domain
// violation gives NaN without calling the library. So does a non-finite
// operand of an operation that could turn it into a finite value (1/inf is 0,
// ATAN(inf) is pi/2): a value that is not finite anywhere in an evaluation
// then makes its result not finite, and one test at the end finds it.
[[gnu::always_inline]] inline double Apply(Operation operation, double left, double right) {
    constexpr double kViolation = std::numeric_limits<double>::quiet_NaN();
    switch (operation) {
        case Operation::Add:
            return left + right;
        case Operation::Subtract:
            return left - right;
        case Operation::Multiply:
            return left * right;
        case Operation::Divide:
            return right != 0.0 && std::isfinite(right) ? left / right : kViolation;
        case Operation::Power:
            return std::isfinite(left) && std::isfinite(right) ? Power(left, right) : kViolation;
        case Operation::Negate:
            return -left;
        case Operation::Acos:
            return left >= -1.0 && left <= 1.0 ? std::acos(left) : kViolation;
        case Operation::Asin:
            return left >= -1.0 && left <= 1.0 ? std::asin(left) : kViolation;
        case Operation::Atan:
            return std::isfinite(left) ? std::atan(left) : kViolation;
        case Operation::Cosh:
            return std::cosh(left);
        case Operation::Cos:
            return std::cos(left);
        case Operation::Exp:
            return std::isfinite(left) ? std::exp(left) : kViolation;
        case Operation::Log10:
            return left > 0.0 ? std::log10(left) : kViolation;
        case Operation::Log:
            return left > 0.0 ? std::log(left) : kViolation;
        case Operation::Reciprocal:
            return left != 0.0 && std::isfinite(left) ? 1.0 / left : kViolation;
        case Operation::Sinh:
            return std::sinh(left);
        case Operation::Sin:
            return std::sin(left);
        case Operation::Sqrt:
            return left >= 0.0 ? std::sqrt(left) : kViolation;
        case Operation::Square:
            return left * left;
        case Operation::Tanh:
            return std::isfinite(left) ? std::tanh(left) : kViolation;
        case Operation::Tan:
            return std::tan(left);
        case Operation::Abs:
            return std::fabs(left);
    }
    return kViolation;
}

}  // namespace rtx
