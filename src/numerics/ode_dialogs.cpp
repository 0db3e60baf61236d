#include "numerics/ode_dialogs.h"

#include <string>

#include "numerics/function_commands.h"
#include "shell/shared_dialogs.h"

namespace rtx {

std::optional<OdePair> ReadOdePair(State& state, ui::Window* owner, std::string_view title,
                                   std::string_view upperLabel, std::string_view lowerLabel,
                                   std::string_view lowerPreset) {
    DialogBuffers& dialogs = state.dialogs;
    dialogs.dialogTitle = std::string(title);
    dialogs.firstLabel = std::string(upperLabel);
    dialogs.secondLabel = std::string(lowerLabel);
    dialogs.textBuffer = std::string(lowerPreset);
    dialogs.cancelFlag = false;
    RunTwoValueDialog(state,
                      {.name = "ZWEIERF_DIALOG", .lowerPreset = LowerPreset::TextBuffer, .owner = owner});
    if (dialogs.cancelFlag) return std::nullopt;
    return OdePair{dialogs.thirdValue, dialogs.secondValue};
}

bool OdePasses(ui::Window* owner, const std::optional<NumericMessage>& refusal) {
    if (refusal) ShowNumericMessage(owner, *refusal);
    return !refusal;
}

}  // namespace rtx
