#include "numerics/reaction_system.h"

#include <algorithm>
#include <cmath>

#include "text/text_routines.h"

namespace rtx {
namespace {

constexpr const char* kInputErrorTitle = "Eingabe-Fehler";

NumericMessage InputError(const char* text) { return {text, kInputErrorTitle, MessageIcon::Error}; }

void SplitNames(std::string_view side, std::vector<std::string_view>& names) {
    while (true) {
        const std::size_t plus = side.find('+');
        names.push_back(side.substr(0, plus));
        if (plus == std::string_view::npos) return;
        side.remove_prefix(plus + 1);
    }
}

// The distinct names of the reactions, in order of first appearance.
std::vector<std::string_view> NamesOf(const ReactionSystem& system, int count) {
    std::vector<std::string_view> names;
    for (int j = 0; j < count; ++j) {
        const ReactionSides sides = SplitReaction(system.reactions[static_cast<std::size_t>(j)].text);
        for (const auto* side : {&sides.educts, &sides.products})
            for (std::string_view name : *side)
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace

int ReactionCount(const ReactionSystem& system) {
    int count = 0;
    while (count < kMaxReactions && !system.reactions[static_cast<std::size_t>(count)].text.empty()) ++count;
    return count;
}

int SpeciesCount(const ReactionSystem& system) {
    int count = 0;
    while (count < kMaxSpecies && !system.species[static_cast<std::size_t>(count)].empty()) ++count;
    return count;
}

ReactionSides SplitReaction(std::string_view text) {
    ReactionSides sides;
    const std::size_t equals = text.find('=');
    SplitNames(text.substr(0, equals), sides.educts);
    if (equals != std::string_view::npos) SplitNames(text.substr(equals + 1), sides.products);
    return sides;
}

double ReactionRateConstant(std::string_view kText) { return ParseNumber(kText).value; }

ReactionCheck CheckElementaryReaction(std::string_view text, std::string_view kText) {
    if (text.empty()) return {5, std::nullopt};
    const std::size_t equals = text.find('=');
    if (text.find('+') == std::string_view::npos || equals == std::string_view::npos ||
        text.find('=', equals + 1) != std::string_view::npos)
        return {1, InputError("Keine korrekte Elementarreaktion !")};
    const ReactionSides sides = SplitReaction(text);
    ReactionCheck check;
    for (const auto* side : {&sides.educts, &sides.products})
        for (std::string_view name : *side) {
            // A reaction without a name on one side of a "+" or "=" names nothing.
            if (name.empty()) return {1, InputError("Keine korrekte Elementarreaktion !")};
            if (CharCount(name) > kMaxSpeciesChars)
                check = {2, InputError("Stoffnamen max. 10 Zeichen lang !")};
        }
    if (sides.educts.size() > 2 || sides.products.size() > 2)
        check = {3, InputError("Keine uni- bzw. bimolekulare Reaktion !")};
    // A constant beyond the number range (typed as 1e999) makes every rate INF or NAN.
    const double k = ReactionRateConstant(kText);
    if (k == 0.0 || !std::isfinite(k)) check = {4, InputError("Reaktionsgeschwindigkeit falsch !")};
    return check;
}

InsertOutcome TooLongReactionText() { return {false, InputError("Keine korrekte Elementarreaktion !")}; }

InsertOutcome InsertElementaryReaction(ReactionSystem& system, std::string text, std::string_view kText,
                                       std::optional<int> editing) {
    RemoveBlanks(text);
    const ReactionCheck check = CheckElementaryReaction(text, kText);
    if (check.code != 0) return {false, check.message};
    if (CharCount(text) > kMaxReactionChars) return TooLongReactionText();
    const int count = ReactionCount(system);
    const bool replacing = editing && *editing >= 0 && *editing < count;
    if (!replacing && count >= kMaxReactions) return {false, InputError("Max. 16 Elementarreaktionen !")};
    ReactionSystem trial = system;
    const int index = replacing ? *editing : count;
    trial.reactions[static_cast<std::size_t>(index)] = {text, ReactionRateConstant(kText)};
    if (static_cast<int>(NamesOf(trial, ReactionCount(trial)).size()) > kMaxSpecies)
        return {false, InputError("Max. 16 Spezies erlaubt !")};
    system.reactions = trial.reactions;
    return {true, std::nullopt};
}

void RemoveElementaryReaction(ReactionSystem& system, int index) {
    const int count = ReactionCount(system);
    if (index < 0 || index >= count) return;
    auto& reactions = system.reactions;
    std::move(reactions.begin() + index + 1, reactions.begin() + count, reactions.begin() + index);
    reactions[static_cast<std::size_t>(count - 1)] = ElementaryReaction{};
}

int FindSpecies(const ReactionSystem& system, std::string_view name) {
    const int count = SpeciesCount(system);
    for (int i = 0; i < count; ++i)
        if (system.species[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::optional<NumericMessage> DeriveSpecies(ReactionSystem& system) {
    system.species = {};
    system.stoichiometry = {};
    bool overflow = false;
    const int count = ReactionCount(system);
    for (int j = 0; j < count; ++j) {
        const ReactionSides sides = SplitReaction(system.reactions[static_cast<std::size_t>(j)].text);
        for (const auto* side : {&sides.educts, &sides.products})
            for (std::string_view name : *side) {
                int i = FindSpecies(system, name);
                if (i < 0) {
                    i = SpeciesCount(system);
                    if (i >= kMaxSpecies || name.empty()) {
                        overflow = overflow || i >= kMaxSpecies;
                        continue;
                    }
                    system.species[static_cast<std::size_t>(i)] = std::string(name);
                }
                auto& c = system.stoichiometry[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                c = static_cast<std::int8_t>(side == &sides.educts ? c - 1 : c + 1);
            }
    }
    if (overflow)
        return NumericMessage{"Mehr als 16 Reaktionspartner!", "DGL-System inkorrekt !", MessageIcon::Error};
    return std::nullopt;
}

}  // namespace rtx
