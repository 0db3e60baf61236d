#include "stoichiometry/conversion_dialogs.h"

#include "resources/conversion_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/text_routines.h"
#include "stoichiometry/unit_conversion.h"

namespace rtx {

namespace {

constexpr int kConvert = 1;
constexpr int kCancel = 2;
constexpr int kInput = 101;
constexpr int kOutput = 102;

class UnitConversionDialog final : public ui::DialogProcedure {
public:
    explicit UnitConversionDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "EINHEITEN_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(kInput, "");
        dialog.SetText(kOutput, "");
        dialog.SetChecked(kFirstUnitConversion, true);
        dialog.SetFocus(kInput);
        CentreDialog(dialog, state_.shell.screenSize, 189, 119);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kConvert) {
            Convert(dialog);
            dialog.SetFocus(kInput);
        } else if (id == kCancel) {
            dialog.End(1);
        }
    }

private:
    static std::optional<UnitConversion> Chosen(const ui::DialogHandle& dialog) {
        for (int id = kFirstUnitConversion; id <= kLastUnitConversion; ++id) {
            if (dialog.IsChecked(id)) return static_cast<UnitConversion>(id);
        }
        return std::nullopt;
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
    State& state_;
};

}  // namespace

void RunUnitConversionDialog(State& state, ui::Window* owner) {
    UnitConversionDialog dialog(state);
    ui::RunModalDialog(res::RadioUmr(), dialog, owner);
}

}  // namespace rtx
