#include "numerics/function_dialogs.h"

#include <algorithm>

#include "numerics/function_file.h"
#include "resources/function_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad_dialog.h"

namespace rtx {

namespace {

// The dialog takes as much as the program's own lines may hold, so no line
// it writes is one that Load has to refuse.
constexpr std::size_t kNameInputChars = kFunctionNameChars;

class FunctionInputDialog final : public InputDialog {
public:
    FunctionInputDialog(State& state, ui::Window* owner, std::string_view name, std::string_view text)
        : InputDialog(state, "FUNCTION_DIALOG", owner), name_(name), text_(text) {}

    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(res::kFunctionNameEdit, name_);
        dialog.SetText(res::kFunctionTextEdit, text_);
        dialog.SetFocus(res::kFunctionTextEdit);
        Centre(dialog);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        state_.dialogs.textBuffer = dialog.Text(res::kFunctionNameEdit, kNameInputChars);
        state_.numerics.currentFunctionText = dialog.Text(res::kFunctionTextEdit, kFunctionTextChars);
        dialog.End(1);
    }

    std::string name_;
    std::string text_;
};

std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return text;
}

// The list box sorts as the system's does: without regard to case.
std::vector<std::string> SortedLines(std::vector<std::string> lines) {
    std::ranges::stable_sort(
        lines, [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
    return lines;
}

class FunctionSelectDialog final : public InputDialog {
public:
    FunctionSelectDialog(State& state, ui::Window* owner) : InputDialog(state, "FUNCTION_SELECT", owner) {}

    void OnInit(ui::DialogHandle& dialog) override {
        state_.dialogs.textBuffer.clear();
        const std::optional<std::vector<std::string>> lines =
            ReadFunctionLines(FunctionFilePath(state_.shell.programFolder));
        if (lines) {
            for (const std::string& line : SortedLines(*lines)) dialog.AddListItem(res::kFunctionList, line);
        }
        Centre(dialog);
    }

    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (id == res::kFunctionList && notification == ui::Notification::DoubleClicked) {
            OnOk(dialog);
            return;
        }
        InputDialog::OnCommand(dialog, id, notification);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const std::vector<int> selected = dialog.SelectedListItems(res::kFunctionList);
        if (!selected.empty())
            state_.dialogs.textBuffer = dialog.ListItemText(res::kFunctionList, selected.front());
        dialog.End(1);
    }
    void OnCancel() override { state_.dialogs.textBuffer.clear(); }
};

class FunctionHelpDialog final : public ui::DialogProcedure {
public:
    FunctionHelpDialog(State& state, std::string_view name) : state_(state), name_(name) {}
    std::string_view Name() const override { return name_; }
    void OnInit(ui::DialogHandle& dialog) override { CentreDialog(dialog, state_.shell.screenSize); }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (id == 1 && notification == ui::Notification::Clicked) dialog.End(1);
    }

private:
    State& state_;
    std::string_view name_;
};

}  // namespace

void RunFunctionInputDialog(State& state, ui::Window* owner, std::string_view name, std::string_view text) {
    FunctionInputDialog dialog(state, owner, name, text);
    ui::RunModalDialog(res::FunctionInput(), dialog, owner);
}

void RunFunctionSelectDialog(State& state, ui::Window* owner) {
    FunctionSelectDialog dialog(state, owner);
    ui::RunModalDialog(res::FunctionSelect(), dialog, owner);
}

std::optional<double> ReadFunctionValue(State& state, ui::Window* owner, std::string_view prompt,
                                        std::string_view preset) {
    state.dialogs.dialogTitle = std::string(prompt);
    state.dialogs.secondLabel = std::string(preset);
    state.dialogs.cancelFlag = false;
    RunOneValueDialog(state, {.name = "WERT_FUNCTION",
                              .preset = ValuePreset::SecondLabel,
                              .zero = ZeroValue::Accepted,
                              .owner = owner});
    if (state.dialogs.cancelFlag) return std::nullopt;
    return state.dialogs.firstValue;
}

void ShowFunctionWorkpad(State& state, ui::Window* owner) { ShowWorkpad(state, owner, "ZPAD_FUNKTION"); }

void RunFunctionHelpDialog(State& state, ui::Window* owner, FunctionHelp help) {
    const bool parser = help == FunctionHelp::Parser;
    FunctionHelpDialog dialog(state, parser ? "FUNKTIONSPARSER_INFO" : "STATISTIK_INFO");
    ui::RunModalDialog(parser ? res::ParserHelp() : res::SeriesFileHelp(), dialog, owner);
}

}  // namespace rtx
