#include "stoichiometry/equation.h"

#include "text/text_routines.h"

namespace rtx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool EndsSpecies(char c) { return c == '+' || c == '='; }

// Collects the species records of a text in order. Only the records before
// the first empty formula form the list, but every record counts against the
// limit of the list.
class SpeciesCollector {
public:
    explicit SpeciesCollector(SpeciesList& species) : species_(species) { species_.clear(); }

    StateCode Add(std::string formula, int coefficient, Side side) {
        if (++records_ > kMaxSpecies) return state::kTooManySpecies;
        if (CharCount(formula) > kSpeciesFormulaChars) return state::kFormulaTooLong;
        if (formula.empty()) listEnded_ = true;
        if (!listEnded_) species_.push_back({std::move(formula), coefficient, side, 0.0});
        return state::kOk;
    }

private:
    SpeciesList& species_;
    int records_ = 0;
    bool listEnded_ = false;
};

// The leading decimal digits at `pos`; a value of 0 keeps the default 1.
StateCode ReadCoefficient(std::string_view text, std::size_t& pos, int& coefficient) {
    long value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > kMaxCoefficient) return state::kCountTooLarge;
    }
    coefficient = value == 0 ? 1 : static_cast<int>(value);
    return state::kOk;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

}  // namespace

StateCode SplitEquation(std::string_view text, SplitMode mode, SpeciesList& species) {
    std::string equation(text);
    RemoveBlanks(equation);
    const std::size_t equals = equation.find('=');
    if (equals == std::string::npos && mode != SplitMode::EductsOnly) return state::kNoEqualsSign;
    if (mode == SplitMode::EductsOnly && equals != std::string::npos) equation.resize(equals);

    SpeciesCollector collector(species);
    Side side = Side::Educt;
    std::string formula;
    for (const char c : equation) {
        if (!EndsSpecies(c)) {
            formula += c;
            continue;
        }
        if (const StateCode code = collector.Add(std::move(formula), 1, side)) return code;
        formula.clear();
        if (c == '=') side = Side::Product;
    }
    return collector.Add(std::move(formula), 1, side);
}

StateCode ParseEquation(std::string_view text, SpeciesList& species) {
    species.clear();
    if (text.empty()) return state::kEmpty;
    if (text.find('=') == std::string_view::npos) return state::kNoEqualsSign;

    SpeciesCollector collector(species);
    Side side = Side::Educt;
    std::size_t pos = 0;
    while (pos < text.size()) {
        SkipBlanks(text, pos);
        int coefficient = 1;
        if (const StateCode code = ReadCoefficient(text, pos, coefficient)) return code;
        std::string formula;
        for (; pos < text.size() && !EndsSpecies(text[pos]); ++pos) {
            if (text[pos] != ' ') formula += text[pos];
        }
        if (const StateCode code = collector.Add(std::move(formula), coefficient, side)) return code;
        if (pos < text.size() && text[pos++] == '=') side = Side::Product;
    }
    return species.empty() ? state::kEmpty : state::kOk;
}

StateCode SpeciesMolarMasses(SpeciesList& species, FormulaState& formula, const ElementTable& elements) {
    for (Species& one : species) {
        ParseFormula(formula, elements, one.formula);
        if (formula.stateCode != state::kOk) return formula.stateCode;
        one.molarMass = MolarMass(formula.atomCounts, elements);
    }
    return state::kOk;
}

}  // namespace rtx
