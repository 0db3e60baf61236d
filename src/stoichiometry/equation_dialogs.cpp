#include "stoichiometry/equation_dialogs.h"

#include "platform/ui/message_box.h"
#include "resources/equation_dialogs.h"
#include "resources/shell_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/shared_dialogs.h"
#include "stoichiometry/formula_analysis.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kTitle = 65524;
constexpr int kEquationEdit = 104;
constexpr int kPickHeading = 199;
constexpr int kPickList = 110;

enum class EquationPreset { WhenBuffering, Always };
enum class CancelMark { CancelFlag, None };

// The two procedures on GL_INPUT differ in the preset, the length taken,
// the reading of the text, the icon of their error box and whether Abbruch
// sets the CancelFlag; the rest is shared.
struct EquationInputKind {
    std::string_view name;
    std::size_t maxChars;
    EquationPreset preset;
    StateCode (*read)(std::string_view text, SpeciesList& species);
    ui::Icon errorIcon;
    CancelMark cancelMark;
};

StateCode ReadWithCoefficients(std::string_view text, SpeciesList& species) {
    return ParseEquation(text, species);
}
StateCode ReadForBalancing(std::string_view text, SpeciesList& species) {
    return SplitEquation(text, SplitMode::WholeEquation, species);
}

StateCode ReadReaction(std::string_view text, SpeciesList& species) {
    return SplitEquation(text, SplitMode::WholeEquation, species);
}
StateCode ReadReactionEducts(std::string_view text, SpeciesList& species) {
    return SplitEquation(text, SplitMode::EductsOnly, species);
}

constexpr EquationInputKind kQuantityInput{
    "GLEICHUNG_DIALOG",    119, EquationPreset::WhenBuffering, ReadWithCoefficients, ui::Icon::Error,
    CancelMark::CancelFlag};
constexpr EquationInputKind kBalanceInput{
    "AUFSTELLEN_DIALOG", 98, EquationPreset::Always, ReadForBalancing, ui::Icon::Warning, CancelMark::None};

constexpr EquationInputKind kReactionInput{
    "TGLEICHUNG_DIALOG",   119, EquationPreset::WhenBuffering, ReadReaction, ui::Icon::Error,
    CancelMark::CancelFlag};
constexpr EquationInputKind kReactionEductInput{
    "TGLEICHUNG_DIALOG",   119, EquationPreset::WhenBuffering, ReadReactionEducts, ui::Icon::Error,
    CancelMark::CancelFlag};

class EquationInputDialog final : public ui::DialogProcedure {
public:
    EquationInputDialog(State& state, SpeciesList& species, const EquationInputKind& kind, ui::Window* owner)
        : state_(state), species_(species), kind_(kind), owner_(owner) {}
    std::string_view Name() const override { return kind_.name; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(kTitle, state_.dialogs.dialogTitle);
        const bool preset = kind_.preset == EquationPreset::Always || state_.shell.formulaBuffering;
        dialog.SetText(kEquationEdit, preset ? state_.dialogs.currentEquation : "");
        CentreDialog(dialog, state_.shell.screenSize);
        dialog.SetFocus(kEquationEdit);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kOk) {
            OnOk(dialog);
        } else if (id == kCancel) {
            entry = EquationEntry::Cancelled;
            if (kind_.cancelMark == CancelMark::CancelFlag) state_.dialogs.cancelFlag = true;
            dialog.End(1);
        }
    }
    EquationEntry entry = EquationEntry::Cancelled;

private:
    void OnOk(ui::DialogHandle& dialog) {
        const std::optional<std::string> typed = TextWithin(dialog, kEquationEdit, kind_.maxChars);
        if (!typed) {
            ui::MessageBox(owner_, Format(" Gleichung zu lang (max. %zu Zeichen) ! ", kind_.maxChars),
                           "Gleichungs-Eingabefehler !", kind_.errorIcon);
            dialog.SetFocus(kEquationEdit);
            return;
        }
        state_.dialogs.currentEquation = *typed;
        const StateCode code = kind_.read(state_.dialogs.currentEquation, species_);
        if (code == state::kOk) {
            entry = EquationEntry::Entered;
            dialog.End(1);
            return;
        }
        StateMessage(code, state_.dialogs.messageBuffer);
        ui::MessageBox(owner_, state_.dialogs.messageBuffer, "Gleichungs-Eingabefehler !", kind_.errorIcon);
        dialog.SetText(kEquationEdit, state_.dialogs.currentEquation);
        dialog.SetFocus(kEquationEdit);
    }
    State& state_;
    SpeciesList& species_;
    const EquationInputKind& kind_;
    ui::Window* owner_;
};

std::string_view HeadingText(PickHeading heading) {
    switch (heading) {
        case PickHeading::Reference:
            return "Gewünschte Referenzformel";
        case PickHeading::Titrator:
            return "Gewünschten Titrator";
        case PickHeading::Titrand:
            return "Gewünschten Titrand";
    }
    return "";
}

class SpeciesPickDialog final : public ui::DialogProcedure {
public:
    SpeciesPickDialog(State& state, const SpeciesList& species, PickHeading heading)
        : state_(state), species_(species), heading_(heading) {}
    std::string_view Name() const override { return "GLEICHUNG_SELECT"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.ClearList(kPickList);
        dialog.SetText(kPickHeading, HeadingText(heading_));
        for (const Species& one : species_) dialog.AddListItem(kPickList, " " + one.formula);
        dialog.SelectListItem(kPickList, 0, true);
        dialog.SetFocus(kOk);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        const bool confirmed = (id == kOk && notification == ui::Notification::Clicked) ||
                               (id == kPickList && notification == ui::Notification::DoubleClicked);
        if (id == kPickList || confirmed) TakeSelection(dialog);
        if (confirmed) {
            pick.closing = PickClosing::Confirmed;
            dialog.End(1);
        }
    }
    // Until OK, the pick stands for a list that was closed.
    SpeciesPick pick{0, PickClosing::Closed};

private:
    void TakeSelection(const ui::DialogHandle& dialog) {
        const std::vector<int> selected = dialog.SelectedListItems(kPickList);
        if (!selected.empty() && selected.front() >= 0 &&
            static_cast<std::size_t>(selected.front()) < species_.size()) {
            pick.species = static_cast<std::size_t>(selected.front());
        }
    }
    State& state_;
    const SpeciesList& species_;
    PickHeading heading_;
};

class SampleModeDialog final : public ui::DialogProcedure {
public:
    explicit SampleModeDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "TITRA2_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetFocus(kOk);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked || (id != kOk && id != kCancel)) return;
        mode = id == kOk ? SampleMode::Millilitres : SampleMode::Grams;
        dialog.End(1);
    }
    SampleMode mode = SampleMode::Millilitres;

private:
    State& state_;
};

EquationEntry RunEquationInput(State& state, SpeciesList& species, const EquationInputKind& kind,
                               ui::Window* owner) {
    EquationInputDialog dialog(state, species, kind, owner);
    ui::RunModalDialog(res::GlInput(), dialog, owner);
    return dialog.entry;
}

}  // namespace

EquationEntry RunEquationDialog(State& state, SpeciesList& species, ui::Window* owner) {
    return RunEquationInput(state, species, kQuantityInput, owner);
}

EquationEntry RunReactionEquationDialog(State& state, SpeciesList& species, SplitMode mode,
                                        ui::Window* owner) {
    return RunEquationInput(state, species,
                            mode == SplitMode::EductsOnly ? kReactionEductInput : kReactionInput, owner);
}

EquationEntry RunBalanceInputDialog(State& state, SpeciesList& species, ui::Window* owner) {
    return RunEquationInput(state, species, kBalanceInput, owner);
}

SpeciesPick RunSpeciesPick(State& state, const SpeciesList& species, PickHeading heading, ui::Window* owner) {
    SpeciesPickDialog dialog(state, species, heading);
    ui::RunModalDialog(res::GlSelect(), dialog, owner);
    return dialog.pick;
}

SampleMode RunSampleModeDialog(State& state, ui::Window* owner) {
    SampleModeDialog dialog(state);
    ui::RunModalDialog(res::TitraMlG(), dialog, owner);
    return dialog.mode;
}

}  // namespace rtx
