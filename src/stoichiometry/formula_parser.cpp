#include "stoichiometry/formula_parser.h"

#include <algorithm>
#include <cstddef>

namespace rtx {

namespace {

constexpr int kLargestCount = 32767;  // the range of one slot of AtomCounts

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of decimal digits and the position after it. The value stops growing
// just above kLargestCount, so any number of digits stays a refusable count.
struct Decimal {
    int value = 0;
    std::size_t end = 0;
};

Decimal ReadDecimal(std::string_view text, std::size_t position) {
    Decimal number{0, position};
    for (; number.end < text.size() && IsDigit(text[number.end]); ++number.end)
        number.value = std::min(number.value * 10 + (text[number.end] - '0'), kLargestCount + 1);
    return number;
}

// A multiplier of 0 or without digits counts once.
int MultiplierOf(const Decimal& digits) { return digits.value == 0 ? 1 : digits.value; }

void SetMultiplier(FormulaState& formula, FormulaSegment& segment, const Decimal& digits) {
    segment.multiplier = MultiplierOf(digits);
    if (digits.value > kLargestCount) formula.stateCode = state::kCountTooLarge;
}

FormulaSegment& AddSegment(FormulaState& formula, char kind, std::size_t start, std::string_view text) {
    FormulaSegment& segment = formula.segments.emplace_back();
    segment.kind = kind;
    segment.start = static_cast<int>(start);
    segment.text = text;
    return segment;
}

struct BracketTally {
    int opened = 0;
    int closed = 0;
};

// --- Stage 1: splitting into segments ---

// Records the part after the first "*" and returns the main part before it.
std::string_view SplitWaterPart(FormulaState& formula, std::string_view text) {
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos) return text;
    if (star + 1 == text.size()) {
        formula.stateCode = state::kWaterMissing;
        return {};
    }
    const Decimal digits = ReadDecimal(text, star + 1);
    FormulaSegment& water = AddSegment(formula, 'W', star + 1, text.substr(digits.end));
    SetMultiplier(formula, water, digits);
    return text.substr(0, star);
}

// "(", its content up to the next ")", every ")" in a row, then the multiplier.
// Returns the position after the group.
std::size_t SplitGroup(FormulaState& formula, std::string_view mainPart, std::size_t open,
                       BracketTally& brackets) {
    ++brackets.opened;
    const std::size_t contentStart = open + 1;
    const std::size_t close = mainPart.find(')', contentStart);
    if (close == std::string_view::npos) {
        // A group without its ")" never pairs, even where surplus ")" elsewhere even out the tally.
        AddSegment(formula, 'K', contentStart, mainPart.substr(contentStart));
        formula.stateCode = state::kBrackets;
        return mainPart.size();
    }
    FormulaSegment& group =
        AddSegment(formula, 'K', contentStart, mainPart.substr(contentStart, close - contentStart));
    std::size_t position = close;
    for (; position < mainPart.size() && mainPart[position] == ')'; ++position) ++brackets.closed;
    const Decimal digits = ReadDecimal(mainPart, position);
    SetMultiplier(formula, group, digits);
    return digits.end;
}

// Characters up to the next bracket; returns the position of that bracket or the end.
std::size_t SplitPlainPart(FormulaState& formula, std::string_view mainPart, std::size_t start) {
    const std::size_t end = std::min(mainPart.find_first_of("()", start), mainPart.size());
    AddSegment(formula, 'N', start, mainPart.substr(start, end - start));
    return end;
}

void WalkGroups(FormulaState& formula, std::string_view mainPart, BracketTally& brackets) {
    std::size_t position = 0;
    while (position < mainPart.size() && formula.stateCode == state::kOk) {
        if (mainPart[position] == ')') {
            formula.stateCode = state::kBrackets;
            return;
        }
        position = mainPart[position] == '(' ? SplitGroup(formula, mainPart, position, brackets)
                                             : SplitPlainPart(formula, mainPart, position);
    }
}

void SplitMainPart(FormulaState& formula, std::string_view mainPart, BracketTally& brackets) {
    if (mainPart.empty() || (mainPart[0] != '(' && !IsCapital(mainPart[0]))) {
        formula.stateCode = state::kFirstCharacter;
        return;
    }
    if (mainPart.find('(') == std::string_view::npos) {
        AddSegment(formula, 'N', 1, mainPart);
        return;
    }
    WalkGroups(formula, mainPart, brackets);
}

void SplitFormula(FormulaState& formula, std::string_view text) {
    if (text.empty()) {
        formula.stateCode = state::kEmpty;
        return;
    }
    BracketTally brackets;
    const std::string_view mainPart = SplitWaterPart(formula, text);
    if (formula.stateCode == state::kOk) SplitMainPart(formula, mainPart, brackets);
    if (brackets.opened != brackets.closed) formula.stateCode = state::kBrackets;
}

// --- Stage 2: counting the atoms of each segment ---

// Digits after a symbol give its count; none give 1.
Decimal CountAt(std::string_view text, std::size_t position) {
    if (position < text.size() && IsDigit(text[position])) return ReadDecimal(text, position);
    return Decimal{1, position};
}

// Returns the position after the count.
std::size_t AddAtoms(FormulaState& formula, const ElementTable& elements, char capital, char small,
                     const Decimal& count, int multiplier) {
    const int slot = FindElementSlot(elements, capital, small);
    if (slot == 0) {
        formula.stateCode = state::kUnknownElement;
        return count.end;
    }
    // Count, multiplier and the slot's total are never negative, so the one test
    // on the total also refuses a count or a product beyond the range.
    const std::int64_t total = formula.atomCounts.count[slot] + std::int64_t{count.value} * multiplier;
    if (total > kLargestCount) {
        formula.stateCode = state::kCountTooLarge;
        return count.end;
    }
    formula.atomCounts.count[slot] = static_cast<std::int16_t>(total);
    return count.end;
}

// One element with its count; returns the position after it.
std::size_t CountElement(FormulaState& formula, const ElementTable& elements, std::string_view text,
                         std::size_t position, int multiplier) {
    const char capital = text[position];
    if (!IsCapital(capital)) {
        formula.stateCode = state::kCapitalExpected;
        return position;
    }
    const std::size_t next = position + 1;
    if (next == text.size() || IsCapital(text[next]) || IsDigit(text[next]))
        return AddAtoms(formula, elements, capital, ' ', CountAt(text, next), multiplier);
    if (IsSmall(text[next]))
        return AddAtoms(formula, elements, capital, text[next], CountAt(text, next + 1), multiplier);
    formula.stateCode = state::kUnknownCharacter;
    return position;
}

void CountPlainSequence(FormulaState& formula, const ElementTable& elements, const FormulaSegment& segment) {
    const std::string_view text = segment.text;
    std::size_t position = 0;
    while (position < text.size() && formula.stateCode == state::kOk)
        position = CountElement(formula, elements, text, position, segment.multiplier);
}

void CountSegments(FormulaState& formula, const ElementTable& elements) {
    for (const FormulaSegment& segment : formula.segments) {
        if (segment.text.empty() || formula.stateCode != state::kOk) return;
        CountPlainSequence(formula, elements, segment);
    }
}

}  // namespace

void ParseFormula(FormulaState& formula, const ElementTable& elements, std::string_view text) {
    formula.atomCounts = AtomCounts{};
    formula.segments.clear();
    formula.stateCode = state::kOk;
    SplitFormula(formula, text);
    if (formula.stateCode == state::kOk) CountSegments(formula, elements);
}

double MolarMass(const AtomCounts& counts, const ElementTable& elements) {
    long double sum = 0.0L;
    for (int slot = 1; slot <= kElementSlots; ++slot) {
        const auto count = static_cast<std::uint16_t>(counts.count[slot]);
        sum += static_cast<long double>(count) * ElementMass(elements, slot);
    }
    return static_cast<double>(sum);
}

}  // namespace rtx
