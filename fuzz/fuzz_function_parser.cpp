// Compiles any text and evaluates it at values of X and Y that reach every
// failure. The fast form must give the word interpreter's bits and status,
// and no letter a-z may survive the compilation.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "numerics/function_parser.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct Point {
    double x;
    double y;
};

constexpr Point kPoints[] = {
    {0.0, 0.0},      {-0.0, 1.0},       {1.0, -1.0},      {0.5, 3.0},         {-2.0, 30.0},
    {1e308, -1e308}, {4e-320, -1e-310}, {kInfinity, 2.0}, {-3.0, -kInfinity}, {kNan, 1.0},
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const auto parser = std::make_unique<rtx::FunctionParser>();
    const bool compiled = parser->CompileExpression(text);
    for (const char c : text) Check(c < 'a' || c > 'z');
    Check(compiled == (parser->Status() == rtx::ParserStatus::None));
    if (!compiled) return 0;
    for (const Point& at : kPoints) {
        rtx::EvaluationStack stack;
        rtx::ParserStatus wordStatus = rtx::ParserStatus::None;
        const double words = rtx::EvaluateProgram(parser->Program(), at.x, at.y, stack, wordStatus);
        const double fast = parser->EvaluateExpression(at.x, at.y);
        Check(parser->Status() == wordStatus);
        Check(std::bit_cast<std::uint64_t>(fast) == std::bit_cast<std::uint64_t>(words));
        Check(parser->Status() == rtx::ParserStatus::None ? std::isfinite(fast) : fast == 0.0);
        parser->ClearStatus();
    }
    return 0;
}
