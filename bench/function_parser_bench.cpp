// Evaluation and compilation speed of the function parser, each expression
// beside muparser on the same values of X and Y. The expressions are fully
// parenthesised, so both compute the same values. Before timing, the fast
// form is checked bit for bit against the word interpreter. One iteration of
// an evaluation benchmark is a sweep over 1024 values of X whose results fill
// an array, as the plotter fills its columns; at the end a table gives the
// time per evaluation and the ratio to muparser. On a busy machine run with
// --benchmark_repetitions=12 --benchmark_enable_random_interleaving=true:
// the table takes the fastest repetition of each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "numerics/function_parser.h"

#if RTX_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

struct BenchExpression {
    const char* name;
    const char* text;
    const char* muparserText;
};

constexpr std::array kExpressions = {
    BenchExpression{"simple", "X+5", "X+5"},
    BenchExpression{"medium", "(SIN(X)*EXP((-X)/5))+LOG(ABS(X)+1)", "(sin(X)*exp((-X)/5))+ln(abs(X)+1)"},
    BenchExpression{"polynomial", "((X^2)/SIN((2*P)/Y))-(X/2)", "((X^2)/sin((2*P)/Y))-(X/2)"},
    BenchExpression{
        "nested",
        "((((((X+1)*(X-1))/(((X*X)+2)*((Y*Y)+3)))+(((X+3)*(X-3))/(((X*X)+4)*((Y*Y)+5))))*((X+5)-(X/6)))-"
        "(((X*X)+(Y*Y))/((X*X)+((Y*Y)+7))))",
        "((((((X+1)*(X-1))/(((X*X)+2)*((Y*Y)+3)))+(((X+3)*(X-3))/(((X*X)+4)*((Y*Y)+5))))*((X+5)-(X/6)))-"
        "(((X*X)+(Y*Y))/((X*X)+((Y*Y)+7))))"},
};

constexpr double kY = 0.7;
constexpr std::size_t kPoints = 1024;

// X stepping over a plot range, as the plotter does.
const std::vector<double>& XValues() {
    static const std::vector<double> values = [] {
        std::vector<double> v(kPoints);
        for (std::size_t i = 0; i < kPoints; ++i) v[i] = -9.99 + 19.98 * static_cast<double>(i) / kPoints;
        return v;
    }();
    return values;
}

rtx::FunctionParser Compiled(const BenchExpression& expression) {
    rtx::FunctionParser parser;
    std::string text = expression.text;
    if (!parser.CompileExpression(text)) std::fprintf(stderr, "%s does not compile\n", expression.name);
    return parser;
}

void Evaluate(benchmark::State& state, const BenchExpression& expression) {
    rtx::FunctionParser parser = Compiled(expression);
    const std::vector<double>& xs = XValues();
    std::vector<double> ys(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) ys[i] = parser.EvaluateExpression(xs[i], kY);
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
    if (parser.Status() != rtx::ParserStatus::None) state.SkipWithError("evaluation failed");
}

void EvaluateWords(benchmark::State& state, const BenchExpression& expression) {
    const rtx::FunctionParser parser = Compiled(expression);
    const std::vector<double>& xs = XValues();
    std::vector<double> ys(kPoints);
    rtx::EvaluationStack stack;
    rtx::ParserStatus status = rtx::ParserStatus::None;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            ys[i] = rtx::EvaluateProgram(parser.Program(), xs[i], kY, stack, status);
        }
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
    if (status != rtx::ParserStatus::None) state.SkipWithError("evaluation failed");
}

void Compile(benchmark::State& state, const BenchExpression& expression) {
    rtx::FunctionParser parser;
    std::string text = expression.text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.CompileExpression(text));
        benchmark::DoNotOptimize(parser.EvaluateExpression(1.0, kY));
    }
}

// The fast form must give the words' bits on every point.
bool FastFormMatchesTheWords(const BenchExpression& expression) {
    rtx::FunctionParser parser = Compiled(expression);
    rtx::EvaluationStack stack;
    for (const double x : XValues()) {
        rtx::ParserStatus status = rtx::ParserStatus::None;
        const double words = rtx::EvaluateProgram(parser.Program(), x, kY, stack, status);
        const double fast = parser.EvaluateExpression(x, kY);
        if (std::bit_cast<std::uint64_t>(words) != std::bit_cast<std::uint64_t>(fast) ||
            status != parser.Status()) {
            std::fprintf(stderr, "%s: fast form %.17g, words %.17g at X = %g\n", expression.name, fast, words,
                         x);
            return false;
        }
    }
    return true;
}

#if RTX_HAVE_MUPARSER

struct Muparser {
    mu::Parser parser;
    double x = 0.0;
    double y = kY;

    explicit Muparser(const BenchExpression& expression) {
        parser.DefineVar("X", &x);
        parser.DefineVar("Y", &y);
        parser.DefineConst("P", 3.141592653589793);
        parser.SetExpr(expression.muparserText);
    }
};

void EvaluateMuparser(benchmark::State& state, const BenchExpression& expression) {
    Muparser mu(expression);
    const std::vector<double>& xs = XValues();
    std::vector<double> ys(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            mu.x = xs[i];
            ys[i] = mu.parser.Eval();
        }
        benchmark::DoNotOptimize(ys.data());
        benchmark::ClobberMemory();
    }
}

void CompileMuparser(benchmark::State& state, const BenchExpression& expression) {
    Muparser mu(expression);
    mu.x = 1.0;
    for (auto _ : state) {
        mu.parser.SetExpr(expression.muparserText);
        benchmark::DoNotOptimize(mu.parser.Eval());  // muparser compiles on the first evaluation
    }
}

// Both parsers on the same values, within rounding.
bool MuparserAgrees(const BenchExpression& expression) {
    rtx::FunctionParser parser = Compiled(expression);
    Muparser mu(expression);
    for (const double x : XValues()) {
        mu.x = x;
        const double theirs = mu.parser.Eval();
        const double ours = parser.EvaluateExpression(x, kY);
        if (std::fabs(ours - theirs) > 1e-12 * std::max(1.0, std::fabs(theirs))) {
            std::fprintf(stderr, "%s: %.17g, muparser %.17g at X = %g\n", expression.name, ours, theirs, x);
            return false;
        }
    }
    return true;
}

#endif

// Remembers the fastest time per benchmark while printing as usual.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            const double time = run.GetAdjustedCPUTime();
            const auto found = times_.find(name);
            times_[name] = found == times_.end() ? time : std::min(found->second, time);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // 0 when the benchmark did not run.
    double Time(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> times_;
};

void PrintRatios(const RecordingReporter& reporter) {
    std::printf("\nper evaluation (ns), compilation and first evaluation (ns)\n");
    std::printf("%-12s %10s %10s %10s %8s %12s %12s\n", "expression", "rtx", "words", "muparser", "ratio",
                "rtx compile", "mu compile");
    for (const BenchExpression& expression : kExpressions) {
        const std::string name = expression.name;
        const double ours = reporter.Time("Evaluate/" + name) / kPoints;
        const double theirs = reporter.Time("Muparser/" + name) / kPoints;
        std::printf("%-12s %10.2f %10.2f %10.2f %8.3f %12.1f %12.1f\n", expression.name, ours,
                    reporter.Time("Words/" + name) / kPoints, theirs, theirs > 0.0 ? ours / theirs : 0.0,
                    reporter.Time("Compile/" + name), reporter.Time("MuparserCompile/" + name));
    }
}

void Register() {
    for (const BenchExpression& expression : kExpressions) {
        const std::string name = expression.name;
        benchmark::RegisterBenchmark(("Evaluate/" + name).c_str(), Evaluate, expression);
        benchmark::RegisterBenchmark(("Words/" + name).c_str(), EvaluateWords, expression);
        benchmark::RegisterBenchmark(("Compile/" + name).c_str(), Compile, expression);
#if RTX_HAVE_MUPARSER
        benchmark::RegisterBenchmark(("Muparser/" + name).c_str(), EvaluateMuparser, expression);
        benchmark::RegisterBenchmark(("MuparserCompile/" + name).c_str(), CompileMuparser, expression);
#endif
    }
}

bool ResultsAgree() {
    bool agree = true;
    for (const BenchExpression& expression : kExpressions) {
        agree = FastFormMatchesTheWords(expression) && agree;
#if RTX_HAVE_MUPARSER
        agree = MuparserAgrees(expression) && agree;
#endif
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!ResultsAgree()) return 1;
    Register();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
