#pragma once
// What the parts of the script backend share: the wording of script errors
// and the few facts about actions and dialogs that several parts test.

#include <string>

#include "platform/script/failure.h"
#include "platform/script/script.h"
#include "platform/script/transcript.h"

namespace ui::script {

inline constexpr int kCancelId = 2;

inline std::string Number(int value) { return std::to_string(value); }

// The target's name as the transcript says it.
inline std::string DisplayName(const std::string& name) { return name.empty() ? "main" : name; }

// The action does not fit what waits for the user.
inline Failure Misfit(const Action& action, const std::string& situation) {
    return Quoted(KeywordOf(action.kind)) + " passt nicht: " + situation;
}

inline bool IsFileAction(ActionKind kind) {
    return kind == ActionKind::File || kind == ActionKind::FileCancel;
}

}  // namespace ui::script
