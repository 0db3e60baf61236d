#pragma once
// A reaction system: up to 16 elementary reactions with mass-action kinetics,
// the species they name and each species' net coefficient per reaction.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numerics/numeric_message.h"

namespace rtx {

inline constexpr int kMaxReactions = 16;
inline constexpr int kMaxSpecies = 16;
inline constexpr std::size_t kMaxReactionChars = 69;
inline constexpr std::size_t kMaxSpeciesChars = 10;

struct ElementaryReaction {
    std::string text;  // without blanks; empty ends the list
    double k = 1.0;
};

struct ReactionSystem {
    std::array<ElementaryReaction, kMaxReactions> reactions{};
    std::array<std::string, kMaxSpecies> species{};  // empty ends the list
    // [species][reaction]: -1 per occurrence as an educt, +1 as a product.
    std::array<std::array<std::int8_t, kMaxReactions>, kMaxSpecies> stoichiometry{};
};

int ReactionCount(const ReactionSystem& system);
int SpeciesCount(const ReactionSystem& system);

// The names of one side of a reaction text, split at "+"; empty names kept.
struct ReactionSides {
    std::vector<std::string_view> educts;
    std::vector<std::string_view> products;
};
// Splits at the first "="; without one everything counts as educts.
ReactionSides SplitReaction(std::string_view text);

// Codes: 0 accepted, 1 no "+" and "=" (or an empty name), 2 a name too long,
// 3 more than two educts or products, 4 k is 0, 5 empty text.
struct ReactionCheck {
    int code = 0;
    std::optional<NumericMessage> message;  // "Eingabe-Fehler"
};
ReactionCheck CheckElementaryReaction(std::string_view text, std::string_view kText);

// The rate constant of the k field: the number at its start, 0 without one.
double ReactionRateConstant(std::string_view kText);

struct InsertOutcome {
    bool inserted = false;
    std::optional<NumericMessage> message;
};

// The refusal of a reaction text longer than a slot holds.
InsertOutcome TooLongReactionText();

// The edit dialog's "ER einfügen": blanks removed, checked, then stored in
// place of the entry being edited (editing) or appended. Refuses a 17th
// reaction and a reaction that would bring a 17th species; on a refusal the
// system is unchanged and the message is shown with the dialog kept.
InsertOutcome InsertElementaryReaction(ReactionSystem& system, std::string text, std::string_view kText,
                                       std::optional<int> editing);

// "Markierte ER entfernen": the following entries move up.
void RemoveElementaryReaction(ReactionSystem& system, int index);

// Species and stoichiometry from the texts, in order of first appearance.
// A 17th species is not stored; the returned message says so.
std::optional<NumericMessage> DeriveSpecies(ReactionSystem& system);

// Index of a species name, or -1.
int FindSpecies(const ReactionSystem& system, std::string_view name);

}  // namespace rtx
