/*
 * Executes a postfix program item by item on an evaluation stack that the caller supplies, and
 * converts doubles to and from the words of a number item. EvaluateProgram makes a short-lived
 * interpreter whose loop hands the index of an item to Execute and gets back the index of the next
 * one. Failures do not unwind: a handler sets the status or the fault flag, and the loop tests
 * both before it reads another word.
 */
#include "numerics/function_parser_program.h"

#include <cmath>
#include <cstring>

#include "numerics/function_parser_operations.h"

namespace rtx {

std::array<std::uint16_t, kNumberWords - 1> NumberWords(double value) {
    std::array<std::uint16_t, kNumberWords - 1> words{};
    static_assert(sizeof(words) == sizeof(value));
    std::memcpy(words.data(), &value, sizeof(value));
    return words;
}

// Here at is the first value word, one past the item word, and at + 3 must lie inside the array;
// the caller checks that. Copying bytes avoids reading a double through 16-bit words.
double NumberAt(const ExpressionProgram& program, std::size_t at) {
    double value = 0.0;
    std::memcpy(&value, &program.words[at], sizeof(value));
    return value;
}

namespace {

// One run of a program. Every read is checked against the word array and the
// stack before it is made, so no program can reach outside them.
class WordInterpreter final {
public:
    WordInterpreter(const ExpressionProgram& program, double x, double y, EvaluationStack& stack,
                    ParserStatus& status)
        : program_(program), x_(x), y_(y), stack_(stack), status_(status) {}

    double Run() {
        stack_.index = 0;
        std::size_t at = 0;
        while (status_ == ParserStatus::None && !fault_ && !AtEnd(at)) at = Execute(at);
        // A fault becomes status 2 only after the loop: 1E308 * 10 gives infinity, Record raises
        // the flag, and the next loop test ends the run.
        if (fault_ && status_ == ParserStatus::None) status_ = ParserStatus::Mathematical;
        if (status_ == ParserStatus::None && stack_.index < 1) status_ = ParserStatus::StackLimit;
        return status_ == ParserStatus::None ? stack_.values[stack_.index] : 0.0;
    }

private:
    bool AtEnd(std::size_t at) {
        if (at >= kProgramWords) {
            status_ = ParserStatus::InvalidItem;  // no end word
            return true;
        }
        return program_.words[at] == static_cast<std::uint16_t>(Item::End);
    }

    // Executes the item at at and returns the index of the next one.
    std::size_t Execute(std::size_t at) {
        switch (static_cast<Item>(program_.words[at])) {
            case Item::Add:
                return Binary(Operation::Add, at);
            case Item::Subtract:
                return Binary(Operation::Subtract, at);
            case Item::Multiply:
                return Binary(Operation::Multiply, at);
            case Item::Divide:
                return Binary(Operation::Divide, at);
            case Item::Power:
                return Binary(Operation::Power, at);
            case Item::Negate:
                return Unary(Operation::Negate, at, 1);
            case Item::Function:
                return Function(at);
            case Item::Number:
                return Number(at);
            case Item::VariableX:
                return Push(x_, at + 1);
            case Item::VariableY:
                return Push(y_, at + 1);
            case Item::Pi:
                return Push(kPi, at + 1);
            case Item::End:
                break;
        }
        return Invalid();
    }

    // The returned index is never read as a word. The loop tests the status before it calls AtEnd,
    // which would otherwise replace a StackLimit from Underflow or Push with InvalidItem.
    std::size_t Invalid() {
        status_ = ParserStatus::InvalidItem;
        return kProgramWords;
    }

    std::size_t Underflow() {
        status_ = ParserStatus::StackLimit;
        return kProgramWords;
    }

    std::size_t Push(double value, std::size_t next) {
        // With 40 slots the highest index filled is 38: a push at index 37 succeeds, one at 38
        // fails. Slot 0 stays unused, so at most 38 values are held.
        if (stack_.index + 1 >= static_cast<int>(kEvaluationStackSize) - 1) {
            status_ = ParserStatus::StackLimit;
            return kProgramWords;
        }
        stack_.values[++stack_.index] = value;
        Record(value);
        return next;
    }

    std::size_t Binary(Operation operation, std::size_t at) {
        if (stack_.index < 2) return Underflow();
        const double right = stack_.values[stack_.index--];
        // The right operand is popped first, and the left one's slot then takes the result. For 8
        // 2 / the index falls from 2 to 1 and slot 1 changes from 8 to 4.
        double& left = stack_.values[stack_.index];
        left = Apply(operation, left, right);
        Record(left);
        return at + 1;
    }

    std::size_t Unary(Operation operation, std::size_t at, std::size_t words) {
        if (stack_.index < 1) return Underflow();
        double& top = stack_.values[stack_.index];
        top = Apply(operation, top, 0.0);
        Record(top);
        return at + words;
    }

    std::size_t Function(std::size_t at) {
        // The length test must come first: for an item at word 1535 the function code would be
        // read from 1536, past the array.
        if (at + kFunctionWords > kProgramWords || !IsFunctionCode(program_.words[at + 1])) return Invalid();
        const auto function = static_cast<FunctionCode>(program_.words[at + 1]);
        return Unary(FunctionOperation(function), at, kFunctionWords);
    }

    std::size_t Number(std::size_t at) {
        if (at + kNumberWords > kProgramWords) return Invalid();
        return Push(NumberAt(program_, at + 1), at + kNumberWords);
    }

    // Every value an item leaves on the stack must be finite.
    void Record(double value) {
        if (!std::isfinite(value)) fault_ = true;
    }

    const ExpressionProgram& program_;
    const double x_;
    const double y_;
    EvaluationStack& stack_;
    ParserStatus& status_;
    bool fault_ = false;
};

}  // namespace

double EvaluateProgram(const ExpressionProgram& program, double x, double y, EvaluationStack& stack,
                       ParserStatus& status) {
    // Returning before Run also leaves the caller's stack as it was, since Run resets its index.
    if (status != ParserStatus::None) return 0.0;
    return WordInterpreter(program, x, y, stack, status).Run();
}

}  // namespace rtx
