#include "numerics/function_parser.h"

namespace rtx {

namespace {

void ToUpperCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

}  // namespace

bool FunctionParser::CompileExpression(std::string& text) {
    ToUpperCase(text);
    fast_.Clear();
    if (!CompileProgram(text.c_str(), parseStack_, program_, status_)) return false;
    fast_.Build(program_);
    return true;
}

bool ExpressionUsesY(std::string_view text) { return text.find_first_of("Yy") != std::string_view::npos; }

}  // namespace rtx
