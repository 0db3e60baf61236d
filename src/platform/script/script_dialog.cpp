#include "platform/script/script_dialog.h"

#include <algorithm>
#include <cctype>

#include "shell/text_routines.h"

namespace ui::script {

namespace {

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Text:
            return "text";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::Button:
            return "button";
        case ControlKind::DefaultButton:
            return "defbutton";
        case ControlKind::PictureButton:
            return "picture";
        case ControlKind::CheckBox:
            return "checkbox";
        case ControlKind::RadioButton:
            return "radio";
        case ControlKind::GroupBox:
            return "group";
        case ControlKind::ListBox:
            return "listbox";
        case ControlKind::ComboBox:
            return "combobox";
        case ControlKind::Shade:
            return "shade";
    }
    return "?";
}

bool IsPushButton(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::DefaultButton ||
           kind == ControlKind::PictureButton;
}

bool IsCheckable(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

std::string Id(int id) { return std::to_string(id); }

}  // namespace

ScriptDialog::ScriptDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure, DialogMode mode,
                           Window* owner, Point position, Transcript& transcript)
    : template_(dialogTemplate),
      procedure_(procedure),
      mode_(mode),
      owner_(owner),
      position_(position),
      transcript_(transcript),
      states_(template_.controls.size()) {
    for (std::size_t i = 0; i < states_.size(); ++i) states_[i].text = template_.controls[i].text;
}

int ScriptDialog::IndexOf(int id) const {
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        if (template_.controls[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

ScriptDialog::ControlState* ScriptDialog::StateOf(int id) {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &states_[static_cast<std::size_t>(index)];
}

const ScriptDialog::ControlState* ScriptDialog::StateOf(int id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &states_[static_cast<std::size_t>(index)];
}

bool ScriptDialog::IsList(int index) const {
    const ControlKind kind = template_.controls[static_cast<std::size_t>(index)].kind;
    return kind == ControlKind::ListBox || kind == ControlKind::ComboBox;
}

bool ScriptDialog::IsMultiSelect(int index) const {
    const ControlTemplate& control = template_.controls[static_cast<std::size_t>(index)];
    return control.kind == ControlKind::ListBox && (control.style & kMultiSelect) != 0;
}

std::string ScriptDialog::Text(int id, std::size_t maxChars) const {
    const ControlState* state = StateOf(id);
    if (state == nullptr) return {};
    return std::string(rtx::CutToChars(state->text, maxChars));
}

void ScriptDialog::SetText(int id, std::string_view text) {
    const int index = IndexOf(id);
    if (index < 0) return;
    ControlState& state = states_[static_cast<std::size_t>(index)];
    if (state.text == text) return;
    state.text = std::string(text);
    const bool statusLine = template_.controls[static_cast<std::size_t>(index)].kind == ControlKind::Text;
    if (mode_ == DialogMode::Modeless && statusLine) {
        transcript_.Write("status " + template_.name + " " + Quoted(text));
    }
}

void ScriptDialog::SetChecked(int id, bool checked) {
    if (ControlState* state = StateOf(id)) state->checked = checked;
}

bool ScriptDialog::IsChecked(int id) const {
    const ControlState* state = StateOf(id);
    return state != nullptr && state->checked;
}

void ScriptDialog::SetEnabled(int id, bool enabled) {
    if (ControlState* state = StateOf(id)) state->enabled = enabled;
}

void ScriptDialog::ClearList(int id) {
    const int index = IndexOf(id);
    if (index < 0 || !IsList(index)) return;
    ControlState& state = states_[static_cast<std::size_t>(index)];
    state.entries.clear();
    state.selected.clear();
}

int ScriptDialog::AddListItem(int id, std::string_view text) {
    const int index = IndexOf(id);
    if (index < 0 || !IsList(index)) return -1;
    ControlState& state = states_[static_cast<std::size_t>(index)];
    state.entries.emplace_back(text);
    state.selected.push_back(false);
    return static_cast<int>(state.entries.size()) - 1;
}

int ScriptDialog::ListCount(int id) const {
    const ControlState* state = StateOf(id);
    return state == nullptr ? 0 : static_cast<int>(state->entries.size());
}

void ScriptDialog::SelectListItem(int id, int entry, bool selected) {
    const int index = IndexOf(id);
    if (index < 0 || !IsList(index)) return;
    ControlState& state = states_[static_cast<std::size_t>(index)];
    if (entry < 0 || entry >= static_cast<int>(state.entries.size())) return;
    if (!selected) {
        state.selected[static_cast<std::size_t>(entry)] = false;
        return;
    }
    if (IsMultiSelect(index)) {
        state.selected[static_cast<std::size_t>(entry)] = true;
    } else {
        SelectOnly(index, {entry});
    }
}

std::vector<int> ScriptDialog::SelectedListItems(int id) const {
    std::vector<int> selected;
    if (const ControlState* state = StateOf(id)) {
        for (std::size_t i = 0; i < state->selected.size(); ++i) {
            if (state->selected[i]) selected.push_back(static_cast<int>(i));
        }
    }
    return selected;
}

void ScriptDialog::End(int result) {
    if (mode_ == DialogMode::Modal) {
        ended_ = true;
        result_ = result;
        return;
    }
    if (ended_) return;
    ended_ = true;
    procedure_.OnDestroyed();
}

// Exactly these entries selected; a combo box shows its entry in its edit field.
void ScriptDialog::SelectOnly(int index, const std::vector<int>& entries) {
    ControlState& state = states_[static_cast<std::size_t>(index)];
    std::fill(state.selected.begin(), state.selected.end(), false);
    for (const int entry : entries) state.selected[static_cast<std::size_t>(entry)] = true;
    if (template_.controls[static_cast<std::size_t>(index)].kind == ControlKind::ComboBox &&
        !entries.empty()) {
        state.text = state.entries[static_cast<std::size_t>(entries.front())];
    }
}

// Radio buttons that follow each other in the template form one group.
void ScriptDialog::UncheckOtherRadios(int index) {
    const auto isRadio = [this](int i) {
        return i >= 0 && i < static_cast<int>(template_.controls.size()) &&
               template_.controls[static_cast<std::size_t>(i)].kind == ControlKind::RadioButton;
    };
    for (int i = index - 1; isRadio(i); --i) states_[static_cast<std::size_t>(i)].checked = false;
    for (int i = index + 1; isRadio(i); ++i) states_[static_cast<std::size_t>(i)].checked = false;
}

Failure ScriptDialog::Reachable(int id, int& index) const {
    index = IndexOf(id);
    if (index < 0) return "Dialog " + template_.name + " hat kein Steuerelement " + Id(id);
    if (!states_[static_cast<std::size_t>(index)].enabled) return "Steuerelement " + Id(id) + " ist gesperrt";
    return {};
}

void ScriptDialog::Notify(int id, Notification notification) {
    procedure_.OnCommand(*this, id, notification);
}

Failure ScriptDialog::TypeText(int id, std::string_view text) {
    int index = 0;
    if (Failure failure = Reachable(id, index)) return failure;
    const ControlTemplate& control = template_.controls[static_cast<std::size_t>(index)];
    if (control.kind != ControlKind::Edit && control.kind != ControlKind::ComboBox) {
        return "Steuerelement " + Id(id) + " ist kein Eingabefeld";
    }
    if ((control.style & kReadOnly) != 0) return "Eingabefeld " + Id(id) + " ist schreibgeschützt";
    states_[static_cast<std::size_t>(index)].text = std::string(text);
    Notify(id, Notification::EditChanged);
    return {};
}

Failure ScriptDialog::Click(int id, CheckState wanted) {
    int index = 0;
    if (Failure failure = Reachable(id, index)) return failure;
    const ControlKind kind = template_.controls[static_cast<std::size_t>(index)].kind;
    if (!IsCheckable(kind))
        return "Steuerelement " + Id(id) + " ist kein Kontrollkästchen und kein Optionsfeld";
    const bool checked = wanted == CheckState::Checked;
    if (kind == ControlKind::RadioButton && !checked) {
        return "Optionsfeld " + Id(id) + " lässt sich nur durch ein anderes abwählen";
    }
    ControlState& state = states_[static_cast<std::size_t>(index)];
    if (state.checked == checked) return {};
    state.checked = checked;
    if (kind == ControlKind::RadioButton) UncheckOtherRadios(index);
    Notify(id, Notification::Clicked);
    return {};
}

Failure ScriptDialog::Select(int id, const std::vector<int>& entries) {
    int index = 0;
    if (Failure failure = Reachable(id, index)) return failure;
    if (!IsList(index)) return "Steuerelement " + Id(id) + " ist keine Liste";
    const ControlState& state = states_[static_cast<std::size_t>(index)];
    for (const int entry : entries) {
        if (entry >= static_cast<int>(state.entries.size())) {
            return "Liste " + Id(id) + " hat keinen Eintrag " + Id(entry) + " (" +
                   Id(static_cast<int>(state.entries.size())) + " Einträge)";
        }
    }
    if (entries.size() > 1 && !IsMultiSelect(index))
        return "In Liste " + Id(id) + " ist nur ein Eintrag wählbar";
    SelectOnly(index, entries);
    Notify(id, Notification::SelectionChanged);
    return {};
}

Failure ScriptDialog::Press(int id) {
    int index = 0;
    if (Failure failure = Reachable(id, index)) return failure;
    if (!IsPushButton(template_.controls[static_cast<std::size_t>(index)].kind)) {
        return "Steuerelement " + Id(id) + " ist keine Schaltfläche";
    }
    Notify(id, Notification::Clicked);
    return {};
}

Failure ScriptDialog::PressByKey(int id) {
    if (IndexOf(id) >= 0) return Press(id);
    Notify(id, Notification::Clicked);
    return {};
}

int ScriptDialog::EnterButton() const {
    for (const ControlTemplate& control : template_.controls) {
        if (control.kind == ControlKind::DefaultButton) return control.id;
    }
    return 1;
}

std::string ScriptDialog::ScriptName() const {
    std::string name = template_.name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return name;
}

std::vector<std::string> ScriptDialog::Describe() const {
    std::vector<std::string> lines;
    lines.push_back("| position " + Id(position_.x) + " " + Id(position_.y));
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const ControlTemplate& control = template_.controls[i];
        const ControlState& state = states_[i];
        std::string line =
            "| " + Id(control.id) + " " + std::string(KindName(control.kind)) + " " + Quoted(state.text);
        if (IsCheckable(control.kind) && state.checked) line += " checked";
        if (!state.enabled) line += " disabled";
        lines.push_back(std::move(line));
        for (std::size_t entry = 0; entry < state.entries.size(); ++entry) {
            lines.push_back("|   [" + Id(static_cast<int>(entry)) + "]" +
                            (state.selected[entry] ? "* " : " ") + Quoted(state.entries[entry]));
        }
    }
    return lines;
}

std::vector<std::string> ScriptDialog::FirstListEntries() const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (template_.controls[i].kind == ControlKind::ListBox) return states_[i].entries;
    }
    return {};
}

}  // namespace ui::script
