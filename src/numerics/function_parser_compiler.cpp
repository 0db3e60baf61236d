#include "numerics/function_parser_compiler.h"

namespace rtx {

namespace {

constexpr bool IsBinaryOperator(TokenCode code) {
    return Code(code) >= Code(TokenCode::Add) && Code(code) <= Code(TokenCode::Power);
}

// 1 for "+" and "-", 3 for "*" and "/", 5 for "^".
constexpr int OperatorLevel(TokenCode code) {
    switch (code) {
        case TokenCode::Add:
        case TokenCode::Subtract:
            return 1;
        case TokenCode::Multiply:
        case TokenCode::Divide:
            return 3;
        default:
            return 5;
    }
}

class ExpressionCompiler final {
public:
    ExpressionCompiler(const char* text, ParseStack& stack, ExpressionProgram& program, ParserStatus& status)
        : lexer_(text), stack_(stack), program_(program), status_(status) {}

    bool Compile() {
        const bool yieldsValue = ParseLevel();
        if (!yieldsValue) Fail(ParserStatus::Syntax);
        // A ")" without its "(" would end the text early and drop the rest.
        if (token_.code == TokenCode::CloseParenthesis) Fail(ParserStatus::Syntax);
        if (!Ok()) return false;
        program_.words[program_.size++] = static_cast<std::uint16_t>(Item::End);
        return true;
    }

private:
    bool Ok() const { return status_ == ParserStatus::None; }

    // The first failure is the one reported.
    void Fail(ParserStatus status) {
        if (Ok()) status_ = status;
    }

    void Advance() { token_ = lexer_.Next(status_); }

    TokenCode Top() const { return stack_.top >= 0 ? stack_.entries[stack_.top] : TokenCode::Marker; }

    // The entry directly under the top one, -1 when the top is the lowest.
    TokenCode Below() const { return stack_.top >= 1 ? stack_.entries[stack_.top - 1] : TokenCode::Marker; }

    bool Push(TokenCode code) {
        if (stack_.top + 1 >= static_cast<int>(kParseStackSize)) {
            Fail(ParserStatus::StackLimit);
            return false;
        }
        stack_.entries[++stack_.top] = code;
        return true;
    }

    TokenCode Pop() {
        if (stack_.top < 0) {
            Fail(ParserStatus::Syntax);
            return TokenCode::Marker;
        }
        return stack_.entries[stack_.top--];
    }

    // One nesting level: the whole text, a parenthesis or a function argument.
    // It ends at ")" or at the end of the text and tells whether it yields a
    // value; a level without one leaves the status to its caller.
    bool ParseLevel() {
        if (!Push(TokenCode::Marker)) return false;
        const int marker = stack_.top;
        Advance();
        while (Ok()) {
            switch (token_.code) {
                case TokenCode::Number:
                case TokenCode::VariableX:
                case TokenCode::VariableY:
                case TokenCode::Pi:
                    Operand();
                    break;
                case TokenCode::Add:
                case TokenCode::Subtract:
                case TokenCode::Multiply:
                case TokenCode::Divide:
                case TokenCode::Power:
                    Operator();
                    break;
                case TokenCode::Function:
                    FunctionCall();
                    break;
                case TokenCode::OpenParenthesis:
                    Parenthesis();
                    break;
                case TokenCode::CloseParenthesis:
                case TokenCode::End:
                    CloseLevel();
                    return Ok() && FinishLevel(marker);
                default:
                    Fail(ParserStatus::Syntax);
                    break;
            }
        }
        return false;
    }

    void Operand() {
        if (token_.code == TokenCode::Number) {
            EmitNumber(token_.number);
        } else {
            Emit(static_cast<Item>(Code(token_.code)));
        }
        PushValueAndAdvance();
    }

    void Operator() {
        const TokenCode code = token_.code;
        if (code == TokenCode::Subtract && Top() != TokenCode::Value) {
            if (Push(TokenCode::Negate)) Advance();
            return;
        }
        if (Code(Below()) >= OperatorLevel(code)) Reduce(Below(), code);
        if (Ok() && Push(code)) Advance();
    }

    void FunctionCall() {
        const FunctionCode function = token_.function;
        Advance();  // the "(" the lexer found behind the keyword
        if (!ParseLevel()) {
            Fail(ParserStatus::MissingOperand);
            return;
        }
        EmitFunction(function);
        PushValueAndAdvance();
    }

    void Parenthesis() {
        if (!ParseLevel()) {
            Fail(ParserStatus::Syntax);
            return;
        }
        PushValueAndAdvance();
    }

    void PushValueAndAdvance() {
        if (Ok() && Push(TokenCode::Value)) Advance();
    }

    void CloseLevel() {
        while (Ok() && Below() != TokenCode::Marker) Reduce(Below(), token_.code);
    }

    // Pops the level's result entry and its marker.
    bool FinishLevel(int marker) {
        const bool yieldsValue = stack_.top == marker + 1 && Top() == TokenCode::Value;
        stack_.top = marker - 1;
        return yieldsValue;
    }

    // Reduces op, then goes on through the operators below it while their
    // codes are not lower than the incoming token's.
    void Reduce(TokenCode op, TokenCode incoming) {
        while (op != TokenCode::Marker && Ok()) {
            ReduceOne(op);
            op = Below();
            if (Code(op) < Code(incoming)) return;
        }
    }

    void ReduceOne(TokenCode op) {
        if (IsBinaryOperator(op)) {
            const TokenCode right = Pop();
            Pop();
            const TokenCode left = Pop();
            ReduceTo(static_cast<Item>(Code(op)), right == TokenCode::Value && left == TokenCode::Value);
        } else if (op == TokenCode::Negate) {
            const TokenCode operand = Pop();
            Pop();
            ReduceTo(Item::Negate, operand == TokenCode::Value);
        } else {
            Fail(ParserStatus::Syntax);
        }
    }

    void ReduceTo(Item item, bool operandsAreValues) {
        if (!Ok()) return;
        if (!operandsAreValues) {
            Fail(ParserStatus::MissingOperand);
            return;
        }
        Emit(item);
        if (Ok()) Push(TokenCode::Value);
    }

    // Room for words more, with the end word still to come.
    bool Reserve(std::size_t words) {
        if (program_.size + words + 1 > kProgramWords) {
            Fail(ParserStatus::ProgramFull);
            return false;
        }
        return true;
    }

    void Emit(Item item) {
        if (Reserve(1)) program_.words[program_.size++] = static_cast<std::uint16_t>(item);
    }

    void EmitFunction(FunctionCode function) {
        if (!Reserve(kFunctionWords)) return;
        program_.words[program_.size++] = static_cast<std::uint16_t>(Item::Function);
        program_.words[program_.size++] = static_cast<std::uint16_t>(function);
    }

    void EmitNumber(double value) {
        if (!Reserve(kNumberWords)) return;
        program_.words[program_.size++] = static_cast<std::uint16_t>(Item::Number);
        for (const std::uint16_t word : NumberWords(value)) program_.words[program_.size++] = word;
    }

    ExpressionLexer lexer_;
    Token token_;
    ParseStack& stack_;
    ExpressionProgram& program_;
    ParserStatus& status_;
};

}  // namespace

bool CompileProgram(const char* text, ParseStack& stack, ExpressionProgram& program, ParserStatus& status) {
    stack.top = -1;
    program = ExpressionProgram{};
    if (status == ParserStatus::None && ExpressionCompiler(text, stack, program, status).Compile())
        return true;
    program = ExpressionProgram{};
    return false;
}

}  // namespace rtx
