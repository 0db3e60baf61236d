#include "platform/script/script_dialog.h"

#include <algorithm>
#include <cctype>

#include "text/utf8.h"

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

std::string Id(std::size_t number) { return std::to_string(number); }

}  // namespace

ScriptDialog::ScriptDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure, DialogMode mode,
                           Window* owner, Point position, Transcript& transcript)
    : template_(dialogTemplate),
      procedure_(procedure),
      mode_(mode),
      owner_(owner),
      position_(position),
      transcript_(transcript) {
    for (const ControlTemplate& control : template_.controls) {
        ControlState state;
        state.control = &control;
        state.text = control.text;
        states_.push_back(std::move(state));
    }
}

ScriptDialog::ControlState* ScriptDialog::Find(int id) {
    const auto state = std::find_if(states_.begin(), states_.end(), [id](const ControlState& candidate) {
        return candidate.control->id == id;
    });
    return state == states_.end() ? nullptr : &*state;
}

const ScriptDialog::ControlState* ScriptDialog::Find(int id) const {
    return const_cast<ScriptDialog*>(this)->Find(id);
}

ScriptDialog::ControlState* ScriptDialog::FindList(int id) {
    ControlState* state = Find(id);
    return state != nullptr && state->IsList() ? state : nullptr;
}

std::string ScriptDialog::Text(int id, std::size_t maxChars) const {
    const ControlState* state = Find(id);
    if (state == nullptr) return {};
    return std::string(utf8::CutToChars(state->text, maxChars));
}

void ScriptDialog::SetText(int id, std::string_view text) {
    ControlState* state = Find(id);
    if (state == nullptr || state->text == text) return;
    state->text = std::string(text);
    if (mode_ == DialogMode::Modeless && state->Kind() == ControlKind::Text) {
        transcript_.Write("status " + template_.name + " " + Quoted(text));
    }
}

void ScriptDialog::SetChecked(int id, bool checked) {
    if (ControlState* state = Find(id)) state->checked = checked;
}

bool ScriptDialog::IsChecked(int id) const {
    const ControlState* state = Find(id);
    return state != nullptr && state->checked;
}

void ScriptDialog::SetEnabled(int id, bool enabled) {
    if (ControlState* state = Find(id)) state->enabled = enabled;
}

void ScriptDialog::ClearList(int id) {
    if (ControlState* state = FindList(id)) {
        state->entries.clear();
        state->selected.clear();
    }
}

int ScriptDialog::AddListItem(int id, std::string_view text) {
    ControlState* state = FindList(id);
    if (state == nullptr) return -1;
    state->entries.emplace_back(text);
    state->selected.push_back(false);
    return static_cast<int>(state->entries.size()) - 1;
}

int ScriptDialog::ListCount(int id) const {
    const ControlState* state = Find(id);
    return state == nullptr ? 0 : static_cast<int>(state->entries.size());
}

std::string ScriptDialog::ListItemText(int id, int index) const {
    const ControlState* state = Find(id);
    if (state == nullptr || index < 0 || index >= static_cast<int>(state->entries.size())) return {};
    return state->entries[static_cast<std::size_t>(index)];
}

void ScriptDialog::SelectListItem(int id, int entry, bool selected) {
    ControlState* state = FindList(id);
    if (state == nullptr || entry < 0 || entry >= static_cast<int>(state->entries.size())) return;
    if (selected && !state->IsMultiSelect()) {
        SelectOnly(*state, {entry});
    } else {
        state->selected[static_cast<std::size_t>(entry)] = selected;
    }
}

std::vector<int> ScriptDialog::SelectedListItems(int id) const {
    std::vector<int> selected;
    if (const ControlState* state = Find(id)) {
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
void ScriptDialog::SelectOnly(ControlState& state, const std::vector<int>& entries) {
    std::fill(state.selected.begin(), state.selected.end(), false);
    for (const int entry : entries) state.selected[static_cast<std::size_t>(entry)] = true;
    if (state.Kind() == ControlKind::ComboBox && !entries.empty()) {
        state.text = state.entries[static_cast<std::size_t>(entries.front())];
    }
}

// Radio buttons that follow each other in the template form one group.
void ScriptDialog::UncheckOtherRadios(const ControlState& state) {
    const auto self = states_.begin() + (&state - states_.data());
    const auto isRadio = [](const ControlState& other) { return other.Kind() == ControlKind::RadioButton; };
    const auto first = std::find_if_not(std::make_reverse_iterator(self), states_.rend(), isRadio).base();
    const auto last = std::find_if_not(self, states_.end(), isRadio);
    for (auto other = first; other != last; ++other) {
        if (other != self) other->checked = false;
    }
}

ScriptDialog::ControlState* ScriptDialog::Reachable(int id, Failure& failure) {
    ControlState* state = Find(id);
    if (state == nullptr) {
        failure = "Dialog " + template_.name + " hat kein Steuerelement " + Id(id);
    } else if (!state->enabled) {
        failure = "Steuerelement " + Id(id) + " ist gesperrt";
        state = nullptr;
    }
    return state;
}

void ScriptDialog::Notify(int id, Notification notification) {
    procedure_.OnCommand(*this, id, notification);
}

Failure ScriptDialog::TypeText(int id, std::string_view text) {
    Failure failure;
    ControlState* state = Reachable(id, failure);
    if (state == nullptr) return failure;
    if (state->Kind() != ControlKind::Edit && state->Kind() != ControlKind::ComboBox) {
        return "Steuerelement " + Id(id) + " ist kein Eingabefeld";
    }
    if ((state->control->style & kReadOnly) != 0) return "Eingabefeld " + Id(id) + " ist schreibgeschützt";
    state->text = std::string(text);
    Notify(id, Notification::EditChanged);
    return {};
}

// A box already in the wanted state is left alone, as no click is needed.
Failure ScriptDialog::Click(int id, CheckState wanted) {
    Failure failure;
    ControlState* state = Reachable(id, failure);
    if (state == nullptr) return failure;
    if (!IsCheckable(state->Kind()))
        return "Steuerelement " + Id(id) + " ist kein Kontrollkästchen und kein Optionsfeld";
    const bool checked = wanted == CheckState::Checked;
    if (state->Kind() == ControlKind::RadioButton && !checked) {
        return "Optionsfeld " + Id(id) + " lässt sich nur durch ein anderes abwählen";
    }
    if (state->checked == checked) return {};
    state->checked = checked;
    if (state->Kind() == ControlKind::RadioButton) UncheckOtherRadios(*state);
    Notify(id, Notification::Clicked);
    return {};
}

Failure ScriptDialog::Select(int id, const std::vector<int>& entries) {
    Failure failure;
    ControlState* state = Reachable(id, failure);
    if (state == nullptr) return failure;
    if (!state->IsList()) return "Steuerelement " + Id(id) + " ist keine Liste";
    for (const int entry : entries) {
        if (entry >= static_cast<int>(state->entries.size())) {
            return "Liste " + Id(id) + " hat keinen Eintrag " + Id(entry) + " (" + Id(state->entries.size()) +
                   " Einträge)";
        }
    }
    if (entries.size() > 1 && !state->IsMultiSelect())
        return "In Liste " + Id(id) + " ist nur ein Eintrag wählbar";
    SelectOnly(*state, entries);
    Notify(id, Notification::SelectionChanged);
    return {};
}

Failure ScriptDialog::Press(int id) {
    Failure failure;
    ControlState* state = Reachable(id, failure);
    if (state == nullptr) return failure;
    if (!IsPushButton(state->Kind())) return "Steuerelement " + Id(id) + " ist keine Schaltfläche";
    Notify(id, Notification::Clicked);
    return {};
}

Failure ScriptDialog::PressByKey(int id) {
    if (Find(id) != nullptr) return Press(id);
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
    for (const ControlState& state : states_) {
        std::string line = "| " + Id(state.control->id) + " " + std::string(KindName(state.Kind())) + " " +
                           Quoted(state.text);
        if (IsCheckable(state.Kind()) && state.checked) line += " checked";
        if (!state.enabled) line += " disabled";
        lines.push_back(std::move(line));
        for (std::size_t entry = 0; entry < state.entries.size(); ++entry) {
            lines.push_back("|   [" + Id(entry) + "]" + (state.selected[entry] ? "* " : " ") +
                            Quoted(state.entries[entry]));
        }
    }
    return lines;
}

std::vector<std::string> ScriptDialog::FirstListEntries() const {
    for (const ControlState& state : states_) {
        if (state.Kind() == ControlKind::ListBox) return state.entries;
    }
    return {};
}

}  // namespace ui::script
