// The equation splitter on arbitrary bytes, in both modes: every outcome is
// a known state code, and a split list holds at most 15 species with
// non-empty formulas of at most 59 characters, educts before products.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "stoichiometry/equation.h"
#include "text/text_routines.h"

namespace {

constexpr std::size_t kLargestInput = 400;

void CheckSplit(const std::string& text, rtx::SplitMode mode) {
    rtx::SpeciesList species;
    const rtx::StateCode code = rtx::SplitEquation(text, mode, species);
    using namespace rtx::state;
    fuzz::Require(code == kOk || code == kNoEqualsSign || code == kTooManySpecies || code == kFormulaTooLong);
    if (code == kNoEqualsSign)
        fuzz::Require(mode == rtx::SplitMode::WholeEquation && text.find('=') == std::string::npos);
    if (code != kOk) return;
    fuzz::Require(species.size() <= static_cast<std::size_t>(rtx::kMaxSpecies));
    bool products = false;
    for (const rtx::Species& one : species) {
        fuzz::Require(!one.formula.empty() && rtx::CharCount(one.formula) <= rtx::kSpeciesFormulaChars);
        fuzz::Require(one.formula.find_first_of(" +=") == std::string::npos);
        fuzz::Require(one.coefficient == 1);
        if (one.side == rtx::Side::Product) products = true;
        fuzz::Require(!(products && one.side == rtx::Side::Educt));
        if (mode == rtx::SplitMode::EductsOnly) fuzz::Require(one.side == rtx::Side::Educt);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckSplit(text, rtx::SplitMode::WholeEquation);
    CheckSplit(text, rtx::SplitMode::EductsOnly);
    return 0;
}
