#pragma once
// The binary file of a reaction system: 1664 bytes holding the reaction
// texts, the rate constants, the species names and the stoichiometry.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numerics/numeric_message.h"
#include "numerics/reaction_system.h"
#include "text/safe_save.h"

namespace rtx {

inline constexpr std::size_t kDgsFileBytes = 1664;
inline constexpr const char* kDgsPattern = "*.DGS";
inline constexpr const char* kDgsFilter = "DGL-Reaktionssystem (*.DGS)";

// The file's bytes; species and stoichiometry are written as they stand.
std::string EncodeReactionSystem(const ReactionSystem& system);

struct DgsLoad {
    std::optional<ReactionSystem> system;
    std::optional<NumericMessage> refusal;  // "DGL-Fehler"
};

// Every text is cut at its slot's last byte; lists end at their first empty
// entry; a rate constant that is NaN or infinite reads as 0. Refused: fewer
// than 1664 bytes, and reactions that name a species missing from the
// species list.
DgsLoad DecodeReactionSystem(std::string_view bytes);

DgsLoad LoadReactionSystem(const std::string& path);
SaveResult SaveReactionSystem(const std::string& path, const ReactionSystem& system);

}  // namespace rtx
