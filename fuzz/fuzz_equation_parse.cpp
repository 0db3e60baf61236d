// The equation parser with coefficients on arbitrary bytes, followed by the
// molar masses of its species and the quantity lines: every outcome is a
// known state code, a parsed list is within its limits, and the masses and
// lines can always be computed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/text_routines.h"
#include "stoichiometry/equation.h"
#include "stoichiometry/equation_quantities.h"

namespace {

constexpr std::size_t kLargestInput = 400;

void Require(bool condition) {
    if (!condition) std::abort();
}

const rtx::ElementTable& Elements() {
    static const rtx::ElementTable elements = [] {
        rtx::ElementTable table;
        rtx::LoadElementSymbols(table);
        rtx::InitElementTable(table);
        return table;
    }();
    return elements;
}

bool IsParseCode(rtx::StateCode code) {
    using namespace rtx::state;
    return code == kOk || code == kEmpty || code == kNoEqualsSign || code == kCountTooLarge ||
           code == kTooManySpecies || code == kFormulaTooLong;
}

void CheckQuantities(rtx::SpeciesList& species, const std::string& text) {
    rtx::FormulaState formula;
    if (rtx::SpeciesMolarMasses(species, formula, Elements()) != rtx::state::kOk) return;
    for (const rtx::Species& one : species) Require(std::isfinite(one.molarMass) && one.molarMass >= 0.0);
    const std::vector<double> masses = rtx::SpeciesMasses(species, species.size() - 1, 1.5);
    Require(masses.size() == species.size());
    Require(rtx::EquationQuantityLines(text, species, 1.5, masses).size() == species.size() + 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    rtx::SpeciesList species;
    const rtx::StateCode code = rtx::ParseEquation(text, species);
    Require(IsParseCode(code));
    if (code != rtx::state::kOk) return 0;
    Require(!species.empty() && species.size() <= static_cast<std::size_t>(rtx::kMaxSpecies));
    for (const rtx::Species& one : species) {
        Require(!one.formula.empty() && rtx::CharCount(one.formula) <= rtx::kSpeciesFormulaChars);
        Require(one.formula.find_first_of(" +=") == std::string::npos);
        Require(one.coefficient >= 1 && one.coefficient <= rtx::kMaxCoefficient);
    }
    CheckQuantities(species, text);
    return 0;
}
