#include "ph/ph_dialogs.h"

#include "resources/equation_dialogs.h"
#include "resources/ph_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/shared_dialogs.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kHeading = 199;
constexpr int kList = 110;

class SelectionDialog final : public ui::DialogProcedure {
public:
    SelectionDialog(State& state, std::string_view procedure, std::string_view heading,
                    const std::vector<std::string>& names)
        : state_(state), procedure_(procedure), heading_(heading), names_(names) {}
    std::string_view Name() const override { return procedure_; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.ClearList(kList);
        dialog.SetText(kHeading, heading_);
        for (const std::string& name : names_) dialog.AddListItem(kList, name);
        if (!names_.empty()) dialog.SelectListItem(kList, 0, true);
        dialog.SetFocus(kOk);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        const bool confirmed = (id == kOk && notification == ui::Notification::Clicked) ||
                               (id == kList && notification == ui::Notification::DoubleClicked);
        if (confirmed) {
            const std::vector<int> selected = dialog.SelectedListItems(kList);
            if (!selected.empty() && selected.front() >= 0 &&
                static_cast<std::size_t>(selected.front()) < names_.size()) {
                chosen = names_[static_cast<std::size_t>(selected.front())];
            }
            dialog.End(1);
        } else if (id == kCancel) {
            dialog.End(0);
        }
    }
    std::optional<std::string> chosen;

private:
    State& state_;
    std::string_view procedure_;
    std::string_view heading_;
    const std::vector<std::string>& names_;
};

class AmpholyteDialog final : public ui::DialogProcedure {
public:
    explicit AmpholyteDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "AMPH_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override { CentreDialog(dialog, state_.shell.screenSize, 156, 52); }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked || (id != kOk && id != kCancel)) return;
        method = id == kOk ? AmpholyteMethod::Approximation : AmpholyteMethod::Newton;
        dialog.End(id);
    }
    // Closing the dialog counts as the cancel key.
    AmpholyteMethod method = AmpholyteMethod::Newton;

private:
    State& state_;
};

bool RunValueDialog(State& state, std::string_view prompt, const OneValueOptions& options) {
    state.dialogs.dialogTitle = std::string(prompt);
    state.dialogs.secondLabel.clear();
    state.dialogs.cancelFlag = false;
    RunOneValueDialog(state, options);
    return !state.dialogs.cancelFlag;
}

}  // namespace

std::optional<double> ReadPhValue(State& state, std::string_view prompt, ui::Window* owner) {
    // The field starts with SecondLabel, which every caller here leaves empty.
    const OneValueOptions options{.name = "WERT_PH", .preset = ValuePreset::SecondLabel, .owner = owner};
    if (!RunValueDialog(state, prompt, options)) return std::nullopt;
    return state.dialogs.firstValue;
}

std::optional<std::string> ReadSaltFormula(State& state, std::string_view prompt, ui::Window* owner) {
    if (!RunValueDialog(state, prompt,
                        {.name = "IONENSTAERKE_DIALOG", .kind = ValueKind::Text, .owner = owner})) {
        return std::nullopt;
    }
    return state.dialogs.textBuffer;
}

bool ReadPhFormula(State& state, std::string_view prompt, ui::Window* owner) {
    state.dialogs.dialogTitle = std::string(prompt);
    state.dialogs.cancelFlag = false;
    RunFormulaDialog(state, {.name = "EFORMEL_DIALOG", .owner = owner});
    return !state.dialogs.cancelFlag;
}

std::optional<std::string> RunPhSelection(State& state, std::string_view procedure, std::string_view heading,
                                          const std::vector<std::string>& names, ui::Window* owner) {
    SelectionDialog dialog(state, procedure, heading, names);
    ui::RunModalDialog(res::GlSelect(), dialog, owner);
    if (dialog.chosen) state.dialogs.dialogTitle = *dialog.chosen;
    return dialog.chosen;
}

AmpholyteMethod RunAmpholyteDialog(State& state, ui::Window* owner) {
    AmpholyteDialog dialog(state);
    ui::RunModalDialog(res::AmphDialog(), dialog, owner);
    return dialog.method;
}

}  // namespace rtx
