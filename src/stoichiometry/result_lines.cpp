#include "stoichiometry/result_lines.h"

#include <cstddef>
#include <optional>

#include "text/text_routines.h"
#include "text/workpad_format.h"

namespace rtx {

namespace {

constexpr std::string_view kContinuation = "  ";

// A place to break a line: it keeps [0, end) less trailing blanks and goes
// on with [resume, size).
struct Break {
    std::size_t end;
    std::size_t resume;
};

std::size_t SkipBlanks(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] == ' ') ++from;
    return from;
}

std::size_t BlankRunStart(std::string_view text, std::size_t before) {
    while (before > 0 && text[before - 1] == ' ') --before;
    return before;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A "+" between species, not the sign of an exponent ("1.5E+30").
bool IsSpeciesPlus(std::string_view text, std::size_t i) {
    if (text[i] != '+') return false;
    return !(i >= 2 && (text[i - 1] == 'E' || text[i - 1] == 'e') && IsDigit(text[i - 2]));
}

// An "=" with a blank before it separates a value from its label, unless a
// "+" before it shows an equation ("2 H2 + O2 = 2 H2O").
bool IsValueSeparator(std::string_view text, std::size_t i) {
    if (i == 0 || text[i - 1] != ' ') return false;
    for (std::size_t j = 0; j < i; ++j) {
        if (IsSpeciesPlus(text, j)) return false;
    }
    return true;
}

std::optional<Break> BreakAt(std::string_view text, std::size_t i) {
    const char c = text[i];
    const char previous = i > 0 ? text[i - 1] : '\0';
    if (IsSpeciesPlus(text, i)) return Break{i + 1, SkipBlanks(text, i + 1)};
    if (c == '=' && IsValueSeparator(text, i)) return Break{BlankRunStart(text, i), i};
    if (c == '=') return Break{i + 1, SkipBlanks(text, i + 1)};
    const std::size_t next = SkipBlanks(text, i);
    const bool blankRun =
        c == ' ' && previous != ' ' && previous != '=' && !(i > 0 && IsSpeciesPlus(text, i - 1));
    if (blankRun && next < text.size() && text[next] != '=') return Break{i, next};
    return std::nullopt;
}

std::string_view TrimmedEnd(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The last break whose kept part fits and holds more than the leading
// continuation blanks, so that every line makes progress.
std::optional<Break> LastFittingBreak(std::string_view text, std::size_t leading) {
    std::optional<Break> last;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<Break> at = BreakAt(text, i);
        if (!at || at->resume >= text.size()) continue;
        const std::string_view kept = TrimmedEnd(text.substr(0, at->end));
        if (CharCount(kept) > kWorkpadLineChars) break;
        if (kept.size() > leading) last = at;
    }
    return last;
}

}  // namespace

std::vector<std::string> WrapResultLine(std::string_view line) {
    std::vector<std::string> pieces;
    std::string rest(line);
    std::size_t leading = 0;
    while (CharCount(rest) > kWorkpadLineChars) {
        const std::optional<Break> at = LastFittingBreak(rest, leading);
        const std::size_t end = at ? at->end : CutToChars(rest, kWorkpadLineChars).size();
        const std::size_t resume = at ? at->resume : end;
        pieces.emplace_back(TrimmedEnd(std::string_view(rest).substr(0, end)));
        rest = std::string(kContinuation) + rest.substr(resume);
        leading = kContinuation.size();
    }
    pieces.push_back(std::move(rest));
    return pieces;
}

std::vector<std::string> WrapResultLines(const std::vector<std::string>& lines) {
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        for (std::string& piece : WrapResultLine(line)) wrapped.push_back(std::move(piece));
    }
    return wrapped;
}

}  // namespace rtx
