#include "numerics/function_parser_fast.h"

#include <cmath>
#include <utility>

namespace rtx {

// Translates the postfix words in one pass, following the register that holds
// each value the word interpreter would have on its stack. A value at stack
// depth d stays there until it is consumed, so the register of depth d is
// held by no other value meanwhile.
class FastProgram::Builder final {
public:
    explicit Builder(FastProgram& form) : form_(form) {}

    bool Translate(const ExpressionProgram& program) {
        std::size_t at = 0;
        while (ok_ && at < kProgramWords) {
            const auto item = static_cast<Item>(program.words[at]);
            if (item == Item::End) return Finish();
            at = Translate(program, at, item);
        }
        return false;
    }

private:
    std::size_t Translate(const ExpressionProgram& program, std::size_t at, Item item) {
        switch (item) {
            case Item::Add:
                return Binary(Operation::Add, at + 1);
            case Item::Subtract:
                return Binary(Operation::Subtract, at + 1);
            case Item::Multiply:
                return Binary(Operation::Multiply, at + 1);
            case Item::Divide:
                return Binary(Operation::Divide, at + 1);
            case Item::Power:
                return Binary(Operation::Power, at + 1);
            case Item::Negate:
                return Unary(Operation::Negate, at + 1);
            case Item::Function:
                return Function(program, at);
            case Item::Number:
                if (at + kNumberWords > kProgramWords) return Reject();
                return Push(Constant(NumberAt(program, at + 1)), at + kNumberWords);
            case Item::VariableX:
                return Push(kX, at + 1);
            case Item::VariableY:
                return Push(kY, at + 1);
            case Item::Pi:
                return Push(Constant(kPi), at + 1);
            case Item::End:
                break;
        }
        return Reject();
    }

    std::size_t Reject() {
        ok_ = false;
        return kProgramWords;
    }

    std::size_t Function(const ExpressionProgram& program, std::size_t at) {
        if (at + kFunctionWords > kProgramWords || !IsFunctionCode(program.words[at + 1])) return Reject();
        return Unary(FunctionOperation(static_cast<FunctionCode>(program.words[at + 1])),
                     at + kFunctionWords);
    }

    // The word interpreter's limit: a push that reaches index 39 fails.
    std::size_t Push(std::uint16_t reg, std::size_t next) {
        if (depth_ + 1 >= static_cast<int>(kEvaluationStackSize) - 1) return Reject();
        stack_[++depth_] = reg;
        return next;
    }

    std::size_t Unary(Operation operation, std::size_t next) {
        if (depth_ < 1) return Reject();
        Combine(operation, stack_[depth_]);
        return next;
    }

    std::size_t Binary(Operation operation, std::size_t next) {
        if (depth_ < 2) return Reject();
        const std::uint16_t right = stack_[depth_--];
        Combine(operation, right);
        return next;
    }

    // The value on top becomes operation(top, right), right being the top
    // itself for a unary operation: folded when both are constants and
    // folding succeeds, else computed by a step. A failing constant operation
    // is kept, to fail at every evaluation as it does on the words.
    void Combine(Operation operation, std::uint16_t right) {
        std::uint16_t& top = stack_[depth_];
        const std::uint16_t left = top;
        if (IsConstant(right)) Reduce(operation, left, right);
        if (IsConstant(left) && IsConstant(right)) {
            const double value = Apply(operation, form_.registers_[left], form_.registers_[right]);
            if (std::isfinite(value)) {
                top = Constant(value);
                return;
            }
        }
        const Chain chain = left == lastResult_    ? Chain::Left
                            : right == lastResult_ ? Chain::Right
                                                   : Chain::None;
        top = static_cast<std::uint16_t>(kFirstDepth + depth_ - 1);
        form_.steps_[steps_++] = Step{HandlerFor(operation, chain, Position::Inner), top, left, right};
        lastOperation_ = operation;
        lastChain_ = chain;
        lastResult_ = top;
    }

    // Cheaper operations of the same bits: a power with the exponent 2 is a
    // square, and a quotient by a power of two is the product with its
    // reciprocal, which is exact.
    void Reduce(Operation& operation, std::uint16_t left, std::uint16_t& right) {
        const double constant = form_.registers_[right];
        if (operation == Operation::Power && constant == 2.0) {
            operation = Operation::Square;
            right = left;
        } else if (operation == Operation::Divide && IsPowerOfTwo(constant) &&
                   std::isnormal(1.0 / constant)) {
            operation = Operation::Multiply;
            right = Constant(1.0 / constant);
        }
    }

    static bool IsPowerOfTwo(double value) {
        int exponent = 0;
        return std::isnormal(value) && std::fabs(std::frexp(value, &exponent)) == 0.5;
    }

    bool Finish() {
        if (depth_ != 1 || !ok_) return false;
        const std::uint16_t result = stack_[1];
        form_.resultRegister_ = result;
        if (steps_ == 0) {
            form_.steps_[0] = Step{&FastProgram::Load, result, result, result};
        } else {
            form_.steps_[steps_ - 1].handler = HandlerFor(lastOperation_, lastChain_, Position::Last);
        }
        return true;
    }

    template <std::size_t... index>
    static constexpr std::array<Handler, sizeof...(index)> Handlers(std::index_sequence<index...>) {
        return {&Execute<static_cast<Operation>(index / (kChainCount * kPositionCount)),
                         static_cast<Chain>(index / kPositionCount % kChainCount),
                         static_cast<Position>(index % kPositionCount)>...};
    }

    static Handler HandlerFor(Operation operation, Chain chain, Position position) {
        static constexpr auto kHandlers =
            Handlers(std::make_index_sequence<kOperationCount * kChainCount * kPositionCount>());
        const std::size_t index =
            (static_cast<std::size_t>(operation) * kChainCount + static_cast<std::size_t>(chain)) *
                kPositionCount +
            static_cast<std::size_t>(position);
        return kHandlers[index];
    }

    static bool IsConstant(std::uint16_t reg) { return reg >= kFirstConstant; }

    // A new constant register. Folding and reduction add constants beside
    // those of the words; should they run out, the words are run instead.
    std::uint16_t Constant(double value) {
        if (constants_ == form_.registers_.size()) {
            Reject();
            return kX;
        }
        form_.registers_[constants_] = value;
        return static_cast<std::uint16_t>(constants_++);
    }

    FastProgram& form_;
    std::array<std::uint16_t, kEvaluationStackSize>
        stack_{};  // registers, from index 1 like the words' stack
    int depth_ = 0;
    std::uint16_t lastResult_ = kNoRegister;  // written by the step before
    std::size_t steps_ = 0;
    Operation lastOperation_ = Operation::Add;  // of the step before
    Chain lastChain_ = Chain::None;
    std::size_t constants_ = kFirstConstant;
    bool ok_ = true;
};

bool FastProgram::Build(const ExpressionProgram& program) {
    usable_ = Builder(*this).Translate(program);
    return usable_;
}

template <Operation operation, FastProgram::Chain chain, FastProgram::Position position>
double FastProgram::Execute(const Step* step, double* registers, double last) {
    const double left = chain == Chain::Left ? last : registers[step->left];
    const double right = chain == Chain::Right ? last : registers[step->right];
    last = Apply(operation, left, right);
    if constexpr (position == Position::Last) {
        return last;
    } else {
        registers[step->result] = last;
        ++step;
        return step->handler(step, registers, last);
    }
}

double FastProgram::Load(const Step* step, double* registers, double) { return registers[step->left]; }

}  // namespace rtx
