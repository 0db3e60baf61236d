// The formula parser and the molar mass on arbitrary bytes: every outcome is
// a known state code, and a successful parse leaves counts inside their range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "stoichiometry/formula_analysis.h"
#include "stoichiometry/formula_parser.h"

namespace {

constexpr std::size_t kLargestInput = 300;

bool IsParserCode(rtx::StateCode code) {
    using namespace rtx::state;
    switch (code) {
        case kOk:
        case kFirstCharacter:
        case kEmpty:
        case kWaterMissing:
        case kBrackets:
        case kCapitalExpected:
        case kUnknownCharacter:
        case kUnknownElement:
        case kCountTooLarge:
            return true;
        default:
            return false;
    }
}

const rtx::ElementTable& Elements() {
    static const rtx::ElementTable elements = [] {
        rtx::ElementTable table = fuzz::StartElementTable();
        rtx::SetElementMass(table, rtx::kFirstMacroSlot, 100.0);
        return table;
    }();
    return elements;
}

void CheckSuccess(const rtx::FormulaState& formula, std::string_view text) {
    for (std::int16_t count : formula.atomCounts.count) fuzz::Require(count >= 0);
    const double molarMass = rtx::MolarMass(formula.atomCounts, Elements());
    fuzz::Require(std::isfinite(molarMass) && molarMass >= 0.0);
    if (molarMass > 0.0) {
        for (const std::string& line :
             rtx::CompositionLines(formula.atomCounts, Elements(), text, molarMass, 1.0))
            fuzz::Require(!line.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    rtx::FormulaState formula;
    rtx::ParseFormula(formula, Elements(), text);
    fuzz::Require(text == std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Require(IsParserCode(formula.stateCode));
    if (formula.stateCode == rtx::state::kOk) CheckSuccess(formula, text);
    rtx::MolarMass(formula.atomCounts, Elements());
    std::string message;
    rtx::StateMessage(formula.stateCode, message);
    fuzz::Require(message.empty() == (formula.stateCode == rtx::state::kOk));
    return 0;
}
