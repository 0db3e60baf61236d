#include "numerics/reaction_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text/text_routines.h"
#include "text/workpad_format.h"

namespace rtx {
namespace {

// Workpad lines 2 to 19 hold the results.
constexpr std::size_t kResultLines = kWorkpadLines - 2;
constexpr const char* kContinuation = "  ";
constexpr const char* kMore = " ...";

// The pieces of one logical line joined, a piece that would pass the
// workpad's width starting the next line.
void AppendWrapped(std::vector<std::string>& lines, const std::vector<std::string>& pieces) {
    std::string line;
    for (const std::string& piece : pieces) {
        if (!line.empty() && CharCount(line) + CharCount(piece) > kWorkpadLineChars) {
            lines.push_back(line);
            line = kContinuation;
        }
        line += piece;
    }
    lines.push_back(line);
}

std::vector<std::string> FitWorkpad(std::vector<std::string> lines) {
    if (lines.size() > kResultLines) {
        lines.resize(kResultLines - 1);
        lines.emplace_back(kMore);
    }
    return lines;
}

double Rate(const ReactionSystem& system, int j, const Concentrations& c) {
    const ElementaryReaction& reaction = system.reactions[static_cast<std::size_t>(j)];
    double rate = reaction.k;
    for (std::string_view name : SplitReaction(reaction.text).educts) {
        const int i = FindSpecies(system, name);
        if (i >= 0) rate *= c[static_cast<std::size_t>(i)];
    }
    return rate;
}

}  // namespace

std::vector<std::string> RateLawLines(const ReactionSystem& system) {
    std::vector<std::string> lines;
    const int count = ReactionCount(system);
    for (int j = 0; j < count; ++j) {
        const std::string index = std::to_string(j);
        std::vector<std::string> pieces{"r" + index + " = k" + index};
        for (std::string_view name : SplitReaction(system.reactions[static_cast<std::size_t>(j)].text).educts)
            pieces.push_back("*[" + std::string(name) + "]");
        AppendWrapped(lines, pieces);
    }
    return FitWorkpad(std::move(lines));
}

std::vector<std::string> SpeciesEquationLines(const ReactionSystem& system) {
    std::vector<std::string> lines;
    const int species = SpeciesCount(system);
    const int reactions = ReactionCount(system);
    for (int i = 0; i < species; ++i) {
        std::vector<std::string> pieces{"d[" + system.species[static_cast<std::size_t>(i)] + "]/dt = "};
        for (int j = 0; j < reactions; ++j) {
            const int c = system.stoichiometry[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            for (int n = 0; n < std::abs(c); ++n) pieces.push_back((c < 0 ? "-r" : "+r") + std::to_string(j));
        }
        AppendWrapped(lines, pieces);
    }
    return FitWorkpad(std::move(lines));
}

std::string InitialValuePrompt(std::string_view species) {
    return "DGL-Anfangswert für Y[" + std::string(species) + "] :";
}

Concentrations ReactionDerivatives(const ReactionSystem& system, const Concentrations& c) {
    Concentrations derivative{};
    const int species = SpeciesCount(system);
    const int reactions = ReactionCount(system);
    for (int j = 0; j < reactions; ++j) {
        const double rate = Rate(system, j, c);
        for (int i = 0; i < species; ++i)
            derivative[static_cast<std::size_t>(i)] +=
                system.stoichiometry[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] * rate;
    }
    return derivative;
}

Concentrations IntegrateReactionSystem(const ReactionSystem& system, Concentrations c, double x0, double x1) {
    const double h = (x1 - x0) / kReactionSystemSteps;
    auto shifted = [](const Concentrations& base, const Concentrations& k, double factor) {
        Concentrations result;
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = base[i] + factor * k[i];
        return result;
    };
    auto step = [&](const Concentrations& at) {
        Concentrations k = ReactionDerivatives(system, at);
        for (double& value : k) value *= h;
        return k;
    };
    for (int n = 0; n < kReactionSystemSteps; ++n) {
        const Concentrations k1 = step(c);
        const Concentrations k2 = step(shifted(c, k1, 0.5));
        const Concentrations k3 = step(shifted(c, k2, 0.5));
        const Concentrations k4 = step(shifted(c, k3, 1.0));
        for (std::size_t i = 0; i < c.size(); ++i) c[i] += (k1[i] + 2.0 * k2[i] + 2.0 * k3[i] + k4[i]) / 6.0;
    }
    return c;
}

std::optional<NumericMessage> CheckConcentrations(const ReactionSystem& system, const Concentrations& c) {
    const auto species = static_cast<std::size_t>(SpeciesCount(system));
    if (std::all_of(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(species),
                    [](double value) { return std::isfinite(value); })) {
        return std::nullopt;
    }
    return NumericMessage{"Funktionswert nicht erlaubt !", "DGL-Fehler"};
}

std::vector<std::string> ConcentrationLines(const ReactionSystem& system, const Concentrations& c) {
    std::vector<std::string> lines;
    const int species = SpeciesCount(system);
    for (int i = 0; i < species; ++i)
        lines.push_back("Y[" + system.species[static_cast<std::size_t>(i)] +
                        "] = " + FormatNumber(c[static_cast<std::size_t>(i)]));
    return lines;
}

}  // namespace rtx
