#include "stoichiometry/tex_equation.h"

namespace rtx {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool SameCount(std::string_view text, char open, char close) {
    std::size_t opened = 0;
    std::size_t closed = 0;
    for (char c : text) {
        if (c == open) ++opened;
        if (c == close) ++closed;
    }
    return opened == closed;
}

std::string_view SizeCommand(TexSize size) {
    switch (size) {
        case TexSize::Large:
            return "\\large ";
        case TexSize::Huge:
            return "\\huge ";
        case TexSize::Normal:
            break;
    }
    return "\\normalsize ";
}

// The converter's two states: whether a digit run now is a subscript, and
// whether a superscript is open.
class TexConverter {
public:
    std::string Convert(std::string_view equation) {
        for (std::size_t i = 0; i < equation.size();) {
            if (IsDigit(equation[i])) {
                i = DigitRun(equation, i);
            } else {
                Character(equation[i]);
                ++i;
            }
        }
        return out_;
    }

private:
    // A run of digits: a subscript after a letter or a closing bracket, a
    // coefficient otherwise. Returns where the run ends.
    std::size_t DigitRun(std::string_view equation, std::size_t first) {
        std::size_t end = first;
        while (end < equation.size() && IsDigit(equation[end])) ++end;
        const std::string_view digits = equation.substr(first, end - first);
        if (afterLetter_) {
            out_ += "_{";
            out_ += digits;
            out_ += "}";
            afterLetter_ = false;
        } else {
            out_ += digits;
        }
        return end;
    }

    void Character(char c) {
        if (IsLetter(c)) {
            out_ += c;
            afterLetter_ = true;
            return;
        }
        switch (c) {
            case '+':
                out_ += superscript_ ? "+" : "\\;+\\;";
                break;
            case '=':
                out_ += "\\;\\rightarrow\\;";
                break;
            case '&':
                out_ += "\\;\\rightleftharpoons\\;";
                break;
            case '!':
                out_ += "{\\downarrow}";
                break;
            case '%':
                out_ += "{\\equiv}";
                break;
            case '*':
                out_ += "\\,\\cdot\\,";
                break;
            case ':':
                out_ += "=";
                break;
            case '<':
                out_ += "^{";
                superscript_ = true;
                break;
            case '>':
                out_ += "}";
                superscript_ = false;
                return;
            case ')':
            case ']':
                out_ += c;
                afterLetter_ = true;
                return;
            case '(':
            case '[':
            case '-':
                out_ += c;
                return;
            case ' ':
                out_ += c;
                break;
            default:
                return;  // line ends and every other character are left out
        }
        // The operators, "<" and the blank separate species: digits after
        // them are coefficients, as in Zn+2HCl.
        afterLetter_ = false;
    }

    std::string out_;
    bool afterLetter_ = false;
    bool superscript_ = false;
};

}  // namespace

bool TexBracketsBalanced(std::string_view equation) {
    return SameCount(equation, '(', ')') && SameCount(equation, '[', ']') && SameCount(equation, '<', '>');
}

std::string TexBody(std::string_view equation) { return TexConverter{}.Convert(equation); }

std::string TexBlock(std::string_view equation, const TexSettings& settings) {
    const bool framed = settings.frame == TexFrame::Framed;
    std::string block(SizeCommand(settings.size));
    if (framed) {
        block += kLineEnd;
        block += "\\fbox{";
        block += kLineEnd;
    }
    block += "$\\rm ";
    block += TexBody(equation);
    block += "$";
    if (framed) {
        block += kLineEnd;
        block += "}";
        block += kLineEnd;
    }
    block += "\\normalsize";
    block += kLineEnd;
    block += kLineEnd;
    return block;
}

}  // namespace rtx
