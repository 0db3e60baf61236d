// The equation parser with coefficients on arbitrary bytes, followed by the
// molar masses of its species and the quantity lines: every outcome is a
// known state code, a parsed list is within its limits, and the masses and
// lines can always be computed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "stoichiometry/equation.h"
#include "stoichiometry/equation_quantities.h"
#include "text/text_routines.h"

namespace {

constexpr std::size_t kLargestInput = 400;

const rtx::ElementTable& Elements() {
    static const rtx::ElementTable elements = fuzz::StartElementTable();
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
    for (const rtx::Species& one : species)
        fuzz::Require(std::isfinite(one.molarMass) && one.molarMass >= 0.0);
    const std::vector<double> masses = rtx::SpeciesMasses(species, species.size() - 1, 1.5);
    fuzz::Require(masses.size() == species.size());
    fuzz::Require(rtx::EquationQuantityLines(text, species, 1.5, masses).size() == species.size() + 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    rtx::SpeciesList species;
    const rtx::StateCode code = rtx::ParseEquation(text, species);
    fuzz::Require(IsParseCode(code));
    if (code != rtx::state::kOk) return 0;
    fuzz::Require(!species.empty() && species.size() <= static_cast<std::size_t>(rtx::kMaxSpecies));
    for (const rtx::Species& one : species) {
        fuzz::Require(!one.formula.empty() && rtx::CharCount(one.formula) <= rtx::kSpeciesFormulaChars);
        fuzz::Require(one.formula.find_first_of(" +=") == std::string::npos);
        fuzz::Require(one.coefficient >= 1 && one.coefficient <= rtx::kMaxCoefficient);
    }
    CheckQuantities(species, text);
    return 0;
}
