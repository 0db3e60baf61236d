#pragma once
// Templates of the reaction-system dialogs of the function window.

#include "platform/ui/dialog.h"

namespace rtx::res {

inline constexpr int kReactionLoadButton = 101;
inline constexpr int kReactionNewButton = 102;

inline constexpr int kReactionList = 110;
inline constexpr int kReactionTextEdit = 111;
inline constexpr int kReactionRateEdit = 112;
inline constexpr int kReactionInsertButton = 113;
inline constexpr int kReactionEditButton = 114;
inline constexpr int kReactionRemoveButton = 115;

const ui::DialogTemplate& ReactionSystemStart();  // 141, load a system or begin a new one
const ui::DialogTemplate& ReactionSystemEdit();   // 140, the list of elementary reactions

}  // namespace rtx::res
