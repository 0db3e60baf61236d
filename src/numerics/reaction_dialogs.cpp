#include "numerics/reaction_dialogs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "numerics/function_commands.h"
#include "numerics/ode_dialogs.h"
#include "resources/reaction_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kEscape = 2;
// The longest text FormatNumber writes: a constant taken for editing is read
// back whole, where 30 characters would cut -1e40 (written with all its
// digits) down to -1e29.
constexpr std::size_t kRateInputChars = 254;
// Blanks are removed before the text is checked, so the field may hold more than a reaction.
constexpr std::size_t kReactionInputChars = 255;
constexpr const char* kRatePreset = "1";

class ReactionStartDialog final : public ui::DialogProcedure {
public:
    explicit ReactionStartDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "DGLSELECT_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetFocus(res::kReactionNewButton);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == res::kReactionLoadButton) {
            choice = ReactionStart::Load;
            dialog.End(1);
        } else if (id == res::kReactionNewButton || id == kEscape) {
            choice = ReactionStart::New;
            dialog.End(1);
        }
    }

    ReactionStart choice = ReactionStart::New;

private:
    State& state_;
};

class ReactionEditDialog final : public InputDialog {
public:
    ReactionEditDialog(State& state, ui::Window* owner, ReactionSystem& system)
        : InputDialog(state, "DGLEDIT_DIALOG", owner), system_(system) {}

    void OnInit(ui::DialogHandle& dialog) override {
        ShowReactions(dialog, 0);
        dialog.SetText(res::kReactionRateEdit, kRatePreset);
        dialog.SetFocus(res::kReactionTextEdit);
        Centre(dialog);
    }

    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (id == res::kReactionList && notification == ui::Notification::DoubleClicked) {
            TakeForEditing(dialog);
        } else if (notification != ui::Notification::Clicked) {
            return;
        } else if (id == res::kReactionInsertButton) {
            Insert(dialog);
        } else if (id == res::kReactionEditButton) {
            TakeForEditing(dialog);
        } else if (id == res::kReactionRemoveButton) {
            Remove(dialog);
        } else {
            InputDialog::OnCommand(dialog, id, notification);
        }
    }

    bool finished = false;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        finished = true;
        dialog.End(1);
    }

    void ShowReactions(ui::DialogHandle& dialog, int selected) const {
        dialog.ClearList(res::kReactionList);
        const int count = ReactionCount(system_);
        for (int j = 0; j < count; ++j)
            dialog.AddListItem(res::kReactionList, system_.reactions[static_cast<std::size_t>(j)].text);
        if (selected >= 0 && selected < count) dialog.SelectListItem(res::kReactionList, selected, true);
    }

    std::optional<int> Selected(const ui::DialogHandle& dialog) const {
        const std::vector<int> selected = dialog.SelectedListItems(res::kReactionList);
        if (selected.empty() || selected.front() >= ReactionCount(system_)) return std::nullopt;
        return selected.front();
    }

    // A refused text stays in the field to be mended.
    void Insert(ui::DialogHandle& dialog) {
        const std::optional<std::string> typed =
            TextWithin(dialog, res::kReactionTextEdit, kReactionInputChars);
        const InsertOutcome outcome =
            typed ? InsertElementaryReaction(system_, *typed,
                                             dialog.Text(res::kReactionRateEdit, kRateInputChars), editing_)
                  : TooLongReactionText();
        if (outcome.message) {
            ShowNumericMessage(owner_, *outcome.message);
            dialog.SetFocus(res::kReactionTextEdit);
            return;
        }
        if (!outcome.inserted) return;
        const int changed = editing_ ? *editing_ : ReactionCount(system_) - 1;
        editing_.reset();
        ShowReactions(dialog, changed);
        dialog.SetText(res::kReactionTextEdit, "");
        dialog.SetText(res::kReactionRateEdit, kRatePreset);
        dialog.SetFocus(res::kReactionTextEdit);
    }

    void TakeForEditing(ui::DialogHandle& dialog) {
        const std::optional<int> selected = Selected(dialog);
        if (!selected) return;
        const ElementaryReaction& reaction = system_.reactions[static_cast<std::size_t>(*selected)];
        dialog.SetText(res::kReactionTextEdit, reaction.text);
        dialog.SetText(res::kReactionRateEdit, FormatNumber(reaction.k));
        editing_ = *selected;
        dialog.SetFocus(res::kReactionTextEdit);
    }

    // The mark follows the entry being edited; removing that one clears it.
    void Remove(ui::DialogHandle& dialog) {
        const std::optional<int> selected = Selected(dialog);
        if (!selected) return;
        RemoveElementaryReaction(system_, *selected);
        if (editing_ && *editing_ == *selected) {
            editing_.reset();
        } else if (editing_ && *editing_ > *selected) {
            --*editing_;
        }
        ShowReactions(dialog, std::min(*selected, ReactionCount(system_) - 1));
    }

    ReactionSystem& system_;
    std::optional<int> editing_;
};

}  // namespace

ReactionStart RunReactionStartDialog(State& state, ui::Window* owner) {
    ReactionStartDialog dialog(state);
    ui::RunModalDialog(res::ReactionSystemStart(), dialog, owner);
    return dialog.choice;
}

bool RunReactionEditDialog(State& state, ui::Window* owner, ReactionSystem& system) {
    state.dialogs.cancelFlag = false;
    ReactionEditDialog dialog(state, owner, system);
    ui::RunModalDialog(res::ReactionSystemEdit(), dialog, owner);
    return dialog.finished;
}

}  // namespace rtx
