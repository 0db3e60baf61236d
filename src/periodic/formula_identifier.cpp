#include "periodic/formula_identifier.h"

#include <algorithm>

#include "periodic/element_properties.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

// Longer digit runs must not overflow: they stop just beyond the limit,
// where a count is no longer known exactly.
constexpr int kCountLimit = 32767;

const PeriodicMessage kUnknownAnion{"Unbekanntes Anion !", kIdentifierCaption};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

// The decimal number at `pos` (0 when there is no digit); pos moves past it.
int ReadNumber(std::string_view text, std::size_t& pos) {
    int number = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
        number = std::min(kCountLimit + 1, number * 10 + (text[pos] - '0'));
    return number;
}

// How a salt formula splits into cation and anion.
struct SaltParts {
    bool ammonium = false;
    std::string cation;  // one or two characters, empty when the text is empty
    int cationCount = 1;
    std::string anionText;
    int anionCount = 0;  // 0: no count written
};

// The element cation at the start: a capital and a following small letter
// (any character from "a" on), then its count (1 when none or 0 is written).
std::size_t ReadCation(std::string_view text, SaltParts& parts) {
    std::size_t pos = 0;
    if (!text.empty()) {
        const bool twoLetters = text.size() > 1 && static_cast<unsigned char>(text[1]) >= 'a';
        pos = twoLetters ? 2 : 1;
        parts.cation = text.substr(0, pos);
    }
    parts.cationCount = ReadNumber(text, pos);
    if (parts.cationCount == 0) parts.cationCount = 1;
    return pos;
}

std::optional<PeriodicMessage> SplitSalt(std::string_view text, SaltParts& parts) {
    constexpr std::string_view kAmmonium = "NH4";
    constexpr std::string_view kBracketedAmmonium = "(NH4)";
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        if (text.starts_with(kAmmonium)) {
            parts.ammonium = true;
            parts.anionText = text.substr(kAmmonium.size());
        } else {
            parts.anionText = text.substr(ReadCation(text, parts));
        }
        return std::nullopt;
    }
    if (text.find(')') == std::string_view::npos) {
        return PeriodicMessage{"Klammer-Fehler !", "Fehler", PeriodicMessage::Icon::Error};
    }
    if (open == 0) {
        // Only ammonium is written in brackets; its count is not checked.
        if (!text.starts_with(kBracketedAmmonium))
            return PeriodicMessage{"Unbekanntes Kation !", kIdentifierCaption};
        parts.ammonium = true;
        std::size_t pos = kBracketedAmmonium.size();
        ReadNumber(text, pos);
        parts.anionText = text.substr(pos);
        return std::nullopt;
    }
    // The bracket is expected right after the cation and its count.
    const std::size_t anionStart = std::min(text.size(), ReadCation(text, parts) + 1);
    const std::size_t close = text.find(')', anionStart);
    if (close == std::string_view::npos) {
        parts.anionText = text.substr(anionStart);
        return std::nullopt;
    }
    parts.anionText = text.substr(anionStart, close - anionStart);
    std::size_t pos = close + 1;
    parts.anionCount = ReadNumber(text, pos);
    return std::nullopt;
}

IdentifierOutcome AmmoniumSalt(const SaltParts& parts, std::string formulaLine) {
    const AnionPart anion = CountAnion(parts.anionText, 1);
    if (anion.anion == nullptr) return {kUnknownAnion, {}, {}};
    if (anion.count < 1) return {std::nullopt, std::move(formulaLine), kUnbelievable};
    return {std::nullopt, std::move(formulaLine), "Ammonium" + std::string(anion.anion->name)};
}

IdentifierOutcome ElementSalt(const ElementTable& elements, const SaltParts& parts, std::string formulaLine) {
    const int z = FindSymbolSlot(elements, parts.cation);
    if (z == 0) return {PeriodicMessage{"Unbekanntes Kation !", "Fehler"}, {}, {}};
    const std::string_view valences = CationValences(z);
    // No charges known: the dialog shows the prompt and the empty tip.
    if (valences.empty()) return {std::nullopt, kIdentifierPrompt, "RKW-Tip : "};
    const AnionPart anion = CountAnion(parts.anionText, parts.anionCount);
    if (anion.anion == nullptr) return {kUnknownAnion, {}, {}};
    // Two counts cut to the limit would seem to balance.
    if (parts.cationCount > kCountLimit || anion.count > kCountLimit)
        return {std::nullopt, std::move(formulaLine), kUnbelievable};
    for (char digit : valences) {
        const int charge = digit - '0';
        if (charge * parts.cationCount + anion.anion->charge * anion.count != 0) continue;
        std::string name = "RKW-Tip => " + ElementName(z);
        if (valences.size() > 1) name += ChargeMarker(charge);
        name += anion.anion->name;
        return {std::nullopt, std::move(formulaLine), std::move(name)};
    }
    return {std::nullopt, std::move(formulaLine), kUnbelievable};
}

}  // namespace

AnionPart CountAnion(std::string_view text, int defaultCount) {
    if (const AnionEntry* anion = LookupAnion(text)) return {anion, defaultCount == 0 ? 1 : defaultCount};
    // Otherwise one element symbol with its count: the last letter stands at
    // position 0 or 1.
    std::size_t lastLetter = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) > '9') lastLetter = i;
    }
    if (lastLetter == std::string_view::npos || lastLetter > 1 || !IsCapital(text[0])) return {};
    std::size_t pos = text.size() > 1 && IsSmall(text[1]) ? 2 : 1;
    const AnionEntry* anion = LookupAnion(text.substr(0, pos));
    if (anion == nullptr) return {};
    return {anion, ReadNumber(text, pos)};
}

IdentifierOutcome IdentifyFormula(const ElementTable& elements, std::string_view input) {
    std::string text(input);
    RemoveBlanks(text);
    text.resize(std::min(text.size(), text.find('*')));
    std::string formulaLine = "Ihre Formel : " + text;
    if (const CompoundEntry* compound = LookupCompound(text))
        return {std::nullopt, std::move(formulaLine), "RKW-Tip : " + std::string(compound->name)};
    SaltParts parts;
    if (std::optional<PeriodicMessage> message = SplitSalt(text, parts)) return {*message, {}, {}};
    if (parts.ammonium) return AmmoniumSalt(parts, std::move(formulaLine));
    return ElementSalt(elements, parts, std::move(formulaLine));
}

}  // namespace rtx
