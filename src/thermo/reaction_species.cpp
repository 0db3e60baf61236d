#include "thermo/reaction_species.h"

#include <cstdlib>

namespace rtx {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLeadingDigit(char c) { return c >= '1' && c <= '9'; }

// The run of digits and points at `pos` as a number; nullopt when the run
// does not read as one whole number ("1.2.3").
std::optional<double> ReadDecimal(std::string_view text, std::size_t& pos, bool points) {
    const std::size_t start = pos;
    while (pos < text.size() && (IsDigit(text[pos]) || (points && text[pos] == '.'))) ++pos;
    const std::string run(text.substr(start, pos - start));
    char* end = nullptr;
    const double value = std::strtod(run.c_str(), &end);
    if (end != run.c_str() + run.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ReactionSpecies> SplitCoefficient(std::string_view text, Side side) {
    if (text.empty()) return std::nullopt;
    if (IsLetter(text.front())) return ReactionSpecies{std::string(text), 1.0, side};
    if (!IsLeadingDigit(text.front())) return std::nullopt;

    std::size_t pos = 0;
    const std::optional<double> number = ReadDecimal(text, pos, true);
    if (!number || *number == 0.0) return std::nullopt;
    double factor = *number;
    if (pos < text.size() && text[pos] == '/') {
        ++pos;
        if (pos >= text.size() || !IsLeadingDigit(text[pos])) return std::nullopt;
        const std::optional<double> denominator = ReadDecimal(text, pos, false);
        if (!denominator) return std::nullopt;
        factor /= *denominator;
    }
    // A factor with nothing to multiply names no substance.
    if (pos >= text.size()) return std::nullopt;
    return ReactionSpecies{std::string(text.substr(pos)), factor, side};
}

bool FactorSpecies(const SpeciesList& list, std::vector<ReactionSpecies>& species, std::string& refusedText) {
    species.clear();
    for (const Species& entry : list) {
        std::optional<ReactionSpecies> factored = SplitCoefficient(entry.formula, entry.side);
        if (!factored) {
            refusedText = entry.formula;
            return false;
        }
        species.push_back(std::move(*factored));
    }
    return true;
}

std::string FactorErrorText(std::string_view text) { return std::string(text) + " ist nicht erlaubt !"; }

}  // namespace rtx
