#pragma once
// The species of a thermochemical reaction: the equation splitter gives the
// texts and sides, the leading stoichiometric factor ("2H2", "1/2O2") is
// read off each text here, leaving the bare name that the database and the
// concentration prompts use.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stoichiometry/equation.h"

namespace rtx {

inline constexpr const char* kFactorErrorTitle = "Formel fehlerhaft !";

struct ReactionSpecies {
    std::string name;
    double factor = 1.0;
    Side side = Side::Educt;
};

// A text starting with a letter has the factor 1. One starting with 1 to 9
// carries a decimal number, optionally over a denominator ("1/2O2"); the
// rest is the name. A leading "0", any other sign, a byte above 127 or a
// text with nothing after its factor is refused.
std::optional<ReactionSpecies> SplitCoefficient(std::string_view text, Side side);

// Every species of the list with its factor; the first refused text goes to
// refusedText and ends the list.
bool FactorSpecies(const SpeciesList& list, std::vector<ReactionSpecies>& species, std::string& refusedText);

// The box text for a refused species text.
std::string FactorErrorText(std::string_view text);

}  // namespace rtx
