#include "stoichiometry/balance_result.h"

#include "text/text_routines.h"

namespace rtx {

namespace {

std::string_view Separator(const Species& current, const Species& next) {
    return current.side == Side::Educt && next.side == Side::Product ? "=" : "+";
}

}  // namespace

std::string BalancedEquationText(const SpeciesList& species, const Coefficients& coefficients) {
    std::string text;
    for (std::size_t s = 0; s < species.size(); ++s) {
        const int coefficient = s < coefficients.size() ? coefficients[s] : 1;
        if (coefficient > 1) text += Format("%3d", coefficient);
        text += species[s].formula;
        if (s + 1 < species.size()) text += Separator(species[s], species[s + 1]);
    }
    RemoveBlanks(text);
    return text;
}

std::vector<std::string> BalanceResultLines(std::string_view typedEquation,
                                            std::string_view balancedEquation) {
    return {
        "  Yeah, I win the equation race",
        " ",
        "Vorgabe :",
        std::string(typedEquation),
        " ",
        "Lösung von Retortix Kolbenstand :",
        " ",
        std::string(balancedEquation),
    };
}

}  // namespace rtx
