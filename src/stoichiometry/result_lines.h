#pragma once
// The result lines of the stoichiometry commands in the workpad. A workpad
// line holds 69 characters; a longer result line goes on over the next
// lines, each continuation starting with two blanks, so that no number and
// no species is ever cut off. Lines that fit stay exactly as they are.

#include <string>
#include <string_view>
#include <vector>

namespace rtx {

// One result line as workpad lines of at most 69 characters. The breaks,
// the last one that fits is taken: before a " =" that separates a value
// from its label (the value keeps its "="), after a "+" or an "=" of an
// equation (a line with a "+" between species before its "="), or at a
// blank. Only a run of characters without any of these is cut at the end of
// the line; the rest goes on in the next.
std::vector<std::string> WrapResultLine(std::string_view line);

// Every line wrapped, in order: what the commands write into the workpad.
std::vector<std::string> WrapResultLines(const std::vector<std::string>& lines);

}  // namespace rtx
