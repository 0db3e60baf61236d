#include "shell/choice_dialog.h"

#include "shell/centre_dialog.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

class ChoiceDialog final : public ui::DialogProcedure {
public:
    ChoiceDialog(State& state, const ChoiceOptions& options) : state_(state), options_(options) {}
    std::string_view Name() const override { return options_.name; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetChecked(options_.firstRadio, true);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kOk) chosen = CheckedIndex(dialog);
        if (id == kOk || id == kCancel) dialog.End(id);
    }
    std::optional<int> chosen;

private:
    int CheckedIndex(const ui::DialogHandle& dialog) const {
        for (int i = 0; i < options_.count; ++i)
            if (dialog.IsChecked(options_.firstRadio + i)) return i;
        return 0;
    }

    State& state_;
    const ChoiceOptions& options_;
};

}  // namespace

std::optional<int> RunChoiceDialog(State& state, const ChoiceOptions& options) {
    ChoiceDialog dialog(state, options);
    ui::RunModalDialog(options.dialog, dialog, options.owner);
    return dialog.chosen;
}

}  // namespace rtx
