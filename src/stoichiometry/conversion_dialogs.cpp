#include "stoichiometry/conversion_dialogs.h"

#include "resources/conversion_dialogs.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/unit_conversion.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kInput = 101;
constexpr int kOutput = 102;

// "&Umrechnen" is the dialog's button 1: it converts and keeps the dialog open.
class UnitConversionDialog final : public InputDialog {
public:
    UnitConversionDialog(State& state, ui::Window* owner) : InputDialog(state, "EINHEITEN_DIALOG", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(kInput, "");
        dialog.SetText(kOutput, "");
        dialog.SetChecked(kFirstUnitConversion, true);
        dialog.SetFocus(kInput);
        Centre(dialog);
    }

private:
    static std::optional<UnitConversion> Chosen(const ui::DialogHandle& dialog) {
        for (int id = kFirstUnitConversion; id <= kLastUnitConversion; ++id) {
            if (dialog.IsChecked(id)) return static_cast<UnitConversion>(id);
        }
        return std::nullopt;
    }
    void OnOk(ui::DialogHandle& dialog) override {
        Convert(dialog);
        dialog.SetFocus(kInput);
    }
    void Convert(ui::DialogHandle& dialog) {
        const std::string input = dialog.Text(kInput, kValueInputChars);
        if (input.empty()) return;
        const std::optional<UnitConversion> conversion = Chosen(dialog);
        state_.dialogs.firstValue = ParseNumber(input).value;
        state_.dialogs.secondValue = ConvertUnit(conversion, state_.dialogs.firstValue);
        dialog.SetText(kOutput, UnitResultText(state_.dialogs.secondValue));
        if (conversion) dialog.SetChecked(static_cast<int>(*conversion), true);
    }
};

}  // namespace

void RunUnitConversionDialog(State& state, ui::Window* owner) {
    UnitConversionDialog dialog(state, owner);
    ui::RunModalDialog(res::RadioUmr(), dialog, owner);
}

}  // namespace rtx
