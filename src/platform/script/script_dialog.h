#pragma once
// A dialog of the script backend, modal or modeless (a button row). It keeps
// every control's state as a real dialog would and offers the user's side:
// typing into an edit, clicking boxes and buttons, choosing list entries,
// each checked the way the user would find it (unknown, disabled, wrong kind).

#include <string>
#include <vector>

#include "platform/script/failure.h"
#include "platform/script/transcript.h"
#include "platform/ui/dialog.h"

namespace ui::script {

enum class DialogMode { Modal, Modeless };
enum class CheckState { Unchecked, Checked };

class ScriptDialog final : public DialogHandle {
public:
    ScriptDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure, DialogMode mode,
                 Window* owner, Point position, Transcript& transcript);
    // The control states point into the dialog's own template.
    ScriptDialog(const ScriptDialog&) = delete;
    ScriptDialog& operator=(const ScriptDialog&) = delete;

    const DialogTemplate& Template() const override { return template_; }
    std::string Text(int id, std::size_t maxChars) const override;
    void SetText(int id, std::string_view text) override;
    void SetFocus(int) override {}
    void SetChecked(int id, bool checked) override;
    bool IsChecked(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    void ClearList(int id) override;
    int AddListItem(int id, std::string_view text) override;
    int ListCount(int id) const override;
    std::string ListItemText(int id, int index) const override;
    void SelectListItem(int id, int index, bool selected) override;
    std::vector<int> SelectedListItems(int id) const override;
    BaseUnits DialogBaseUnits() const override { return {}; }
    void Move(Point screenTopLeft) override { position_ = screenTopLeft; }
    void End(int result) override;

    // The user's side; each sends the notification a real control would.
    Failure TypeText(int id, std::string_view text);
    Failure Click(int id, CheckState wanted);
    Failure Select(int id, const std::vector<int>& entries);
    Failure Press(int id);
    // The button Enter takes: the default button, else 1.
    int EnterButton() const;
    // A key's button (Enter, Escape): pressed like the user would; an id with
    // no control (1 or 2) is still sent, as the dialog manager does.
    Failure PressByKey(int id);

    DialogProcedure& Procedure() { return procedure_; }
    Window* Owner() const { return owner_; }
    bool Ended() const { return ended_; }
    int Result() const { return result_; }
    // The name scripts use for a button row: the template name in lower case.
    std::string ScriptName() const;
    // The "show dialog" lines after the header, each beginning with "| ".
    std::vector<std::string> Describe() const;
    // The entries of the first list box, as a result list shows them.
    std::vector<std::string> FirstListEntries() const;

private:
    struct ControlState {
        const ControlTemplate* control = nullptr;  // in template_, which never changes
        std::string text;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> entries;
        std::vector<bool> selected;

        ControlKind Kind() const { return control->kind; }
        bool IsList() const { return Kind() == ControlKind::ListBox || Kind() == ControlKind::ComboBox; }
        bool IsMultiSelect() const {
            return Kind() == ControlKind::ListBox && (control->style & kMultiSelect) != 0;
        }
    };

    ControlState* Find(int id);
    const ControlState* Find(int id) const;
    ControlState* FindList(int id);
    // The control the user can reach, or nullptr and the reason why not.
    ControlState* Reachable(int id, Failure& failure);
    void SelectOnly(ControlState& state, const std::vector<int>& entries);
    void UncheckOtherRadios(const ControlState& state);
    void Notify(int id, Notification notification);

    DialogTemplate template_;
    DialogProcedure& procedure_;
    DialogMode mode_;
    Window* owner_;
    Point position_;
    Transcript& transcript_;
    std::vector<ControlState> states_;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace ui::script
