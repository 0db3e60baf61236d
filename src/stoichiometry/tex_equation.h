#pragma once
// TeX source of an equation written in the program's simple markup: digits
// after a letter or a closing bracket are subscripts, "<...>" a superscript,
// "=" the reaction arrow, "&" the equilibrium arrows, "!" a precipitate.

#include <string>
#include <string_view>

namespace rtx {

// Numbered as the radio buttons of the TeX settings dialog.
enum class TexSize { Normal = 103, Large = 104, Huge = 105 };
enum class TexFrame { None, Framed };

struct TexSettings {
    TexSize size = TexSize::Normal;
    TexFrame frame = TexFrame::Framed;
};

// Each of the pairs "(" ")", "[" "]" and "<" ">" occurs equally often.
bool TexBracketsBalanced(std::string_view equation);

// The equation converted character by character into TeX math.
std::string TexBody(std::string_view equation);

// The whole block as written to a .TEX file: size command, the optional
// frame, the body in "$\rm ...$", then "\normalsize" and an empty line; the
// lines end with CR LF.
std::string TexBlock(std::string_view equation, const TexSettings& settings);

}  // namespace rtx
