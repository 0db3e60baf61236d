#include "shell/shared_dialogs.h"

#include <filesystem>
#include <fstream>

#include "platform/ui/file_chooser.h"
#include "platform/ui/message_box.h"
#include "resources/shell_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/input_dialog.h"
#include "stoichiometry/state_code.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kCancel = 2;

// The title line and the two labels of the two-field dialog UMRECHNUNG.
void SetTitleAndLabels(ui::DialogHandle& dialog, const DialogBuffers& buffers) {
    dialog.SetText(65531, buffers.dialogTitle);
    dialog.SetText(65532, buffers.firstLabel);
    dialog.SetText(65530, buffers.secondLabel);
}

bool RestIsBlank(std::string_view text, std::size_t stop) {
    return text.find_first_not_of(' ', stop) == std::string_view::npos;
}

class FormulaDialog final : public InputDialog {
public:
    FormulaDialog(State& state, const FormulaDialogOptions& options)
        : InputDialog(state, options.name, options.owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65523, state_.dialogs.dialogTitle);
        dialog.SetText(101, state_.shell.formulaBuffering ? state_.dialogs.currentFormula : "");
        Centre(dialog);
        dialog.SetFocus(101);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const std::optional<std::string> formula = ReadFormulaEdit(dialog, 101, owner_);
        if (!formula) {
            dialog.SetFocus(101);
            return;
        }
        state_.dialogs.currentFormula = *formula;
        ParseFormula(state_.stoich.formula, state_.stoich.elements, state_.dialogs.currentFormula);
        if (state_.stoich.formula.stateCode == state::kOk) {
            dialog.End(1);
            return;
        }
        ReportFormulaError(state_, owner_);
        dialog.SetText(101, state_.dialogs.currentFormula);
        dialog.SetFocus(101);
    }
};

class FormulaAmountDialog final : public InputDialog {
public:
    FormulaAmountDialog(State& state, const FormulaAmountOptions& options)
        : InputDialog(state, options.name, options.owner), target_(options.target) {}
    void OnInit(ui::DialogHandle& dialog) override {
        SetTitleAndLabels(dialog, state_.dialogs);
        dialog.SetText(101, target_ == FormulaTarget::CurrentFormula ? state_.dialogs.currentFormula : "");
        dialog.SetText(103, "");
        Centre(dialog);
        dialog.SetFocus(101);
    }

private:
    std::string& Formula() {
        return target_ == FormulaTarget::CurrentFormula ? state_.dialogs.currentFormula
                                                        : state_.dialogs.empiricalComponent;
    }
    void OnOk(ui::DialogHandle& dialog) override {
        const std::optional<std::string> formula = ReadFormulaEdit(dialog, 101, owner_);
        if (!formula) {
            dialog.SetFocus(101);
            return;
        }
        Formula() = *formula;
        state_.dialogs.secondValue = ParseNumber(dialog.Text(103, kNumberInputChars)).value;
        ParseFormula(state_.stoich.formula, state_.stoich.elements, Formula());
        if (state_.stoich.formula.stateCode != state::kOk) {
            ReportFormulaError(state_, owner_);
            dialog.SetFocus(101);
        } else if (state_.dialogs.secondValue == 0.0) {
            Warn("Die Menge darf nicht 0 sein. Bitte eine Menge eingeben.", "Fehler! Menge = 0");
            dialog.SetFocus(103);
        } else {
            dialog.End(1);
            return;
        }
        dialog.SetText(101, Formula());
        state_.stoich.formula.stateCode = state::kOk;
    }
    FormulaTarget target_;
};

bool Accepts(ValueAcceptor accepts, double value) { return accepts == nullptr || accepts(value); }

class TwoValueDialog final : public InputDialog {
public:
    TwoValueDialog(State& state, const TwoValueOptions& options)
        : InputDialog(state, options.name, options.owner), options_(options) {}
    void OnInit(ui::DialogHandle& dialog) override {
        SetTitleAndLabels(dialog, state_.dialogs);
        dialog.SetText(101, options_.upperPreset);
        dialog.SetText(103, options_.lowerPreset == LowerPreset::TextBuffer ? state_.dialogs.textBuffer : "");
        Centre(dialog);
        dialog.SetFocus(101);
    }

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const std::string lower = dialog.Text(103, kNumberInputChars);
        state_.dialogs.thirdValue = ParseNumber(dialog.Text(101, kNumberInputChars)).value;
        state_.dialogs.secondValue = ParseNumber(lower).value;
        state_.dialogs.textBuffer = lower;
        RemoveBlanks(state_.dialogs.textBuffer);
        if (state_.dialogs.textBuffer.empty()) {
            Warn("Die zweite Eingabe fehlt. Bitte einen Wert eingeben.", "2. Eingabe undefiniert");
            dialog.SetFocus(103);
        } else if (!Accepts(options_.upperAccepts, state_.dialogs.thirdValue)) {
            Warn("Ungültige Eingabe", "Eingabe-Fehler !");
            dialog.SetFocus(101);
        } else if (!Accepts(options_.lowerAccepts, state_.dialogs.secondValue)) {
            Warn("Ungültige Eingabe", "Eingabe-Fehler !");
            dialog.SetFocus(103);
        } else {
            dialog.End(1);
        }
    }
    TwoValueOptions options_;
};

class TwoTextDialog final : public InputDialog {
public:
    TwoTextDialog(State& state, const TwoTextOptions& options)
        : InputDialog(state, options.name, options.owner), maxChars_(options.maxChars) {}
    void OnInit(ui::DialogHandle& dialog) override {
        SetTitleAndLabels(dialog, state_.dialogs);
        dialog.SetText(101, "");
        dialog.SetText(103, "");
        Centre(dialog);
        dialog.SetFocus(101);
    }
    std::optional<TwoTexts> texts;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        texts = TwoTexts{dialog.Text(101, maxChars_), dialog.Text(103, maxChars_)};
        dialog.End(1);
    }
    std::size_t maxChars_;
};

class TextInputDialog final : public InputDialog {
public:
    TextInputDialog(State& state, const TextInputOptions& options)
        : InputDialog(state, options.name, options.owner), options_(options) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65523, state_.dialogs.dialogTitle);
        dialog.SetText(101, options_.preset);
        Centre(dialog);
        dialog.SetFocus(101);
    }
    std::optional<std::string> text;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        text = dialog.Text(101, options_.maxChars);
        dialog.End(1);
    }
    const TextInputOptions& options_;
};

class OneValueDialog final : public InputDialog {
public:
    OneValueDialog(State& state, const OneValueOptions& options)
        : InputDialog(state, options.name, options.owner), options_(options) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65525, state_.dialogs.dialogTitle);
        dialog.SetText(104, Preset());
        dialog.SetFocus(104);
        Centre(dialog);
    }

private:
    std::string Preset() {
        switch (options_.preset) {
            case ValuePreset::SecondLabel:
                return state_.dialogs.secondLabel;
            case ValuePreset::TextBufferOnMarker:
                if (state_.dialogs.presetMarker != 999) return "";
                state_.dialogs.presetMarker = 0;
                return state_.dialogs.textBuffer;
            case ValuePreset::Empty:
                break;
        }
        return "";
    }
    void OnOk(ui::DialogHandle& dialog) override {
        if (options_.kind == ValueKind::Text) {
            state_.dialogs.textBuffer = dialog.Text(104, options_.textChars);
            dialog.End(1);
            return;
        }
        const std::string typed = dialog.Text(104, kValueInputChars);
        state_.dialogs.textBuffer = typed;
        const ParsedNumber number = ParseNumber(typed);
        state_.dialogs.firstValue = number.value;
        const bool zeroRefused = options_.zero == ZeroValue::Rejected && number.value == 0.0;
        if (!zeroRefused && RestIsBlank(typed, number.stop) && Accepts(options_.accepts, number.value)) {
            dialog.End(1);
            return;
        }
        Warn("Ungültige Eingabe", "Eingabe-Fehler !");
        dialog.SetText(104, typed);
        dialog.SetFocus(104);
    }
    OneValueOptions options_;
};

// Leading blanks, an optional sign and the digits that follow, as the run
// time's integer conversion reads them; out of range counts as invalid.
std::optional<long> LeadingInteger(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        if (value > 1000000) return std::nullopt;
    }
    if (!digits) return 0;
    return negative ? -value : value;
}

class CountDialog final : public InputDialog {
public:
    CountDialog(State& state, const CountOptions& options)
        : InputDialog(state, options.name, options.owner), options_(options) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65525, options_.prompt);
        dialog.SetText(104, options_.preset);
        dialog.SetFocus(104);
        Centre(dialog);
    }
    std::optional<int> count;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const std::string typed = dialog.Text(104, kValueInputChars);
        const std::optional<long> value = LeadingInteger(typed);
        if (value && *value > 0 && *value <= options_.maximum) {
            count = static_cast<int>(*value);
            dialog.End(1);
            return;
        }
        Warn(options_.errorText, options_.errorCaption);
        dialog.SetText(104, typed);
        dialog.SetFocus(104);
    }
    const CountOptions& options_;
};

class ResultDialog final : public ui::DialogProcedure {
public:
    explicit ResultDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "ERGEBNIS_DIALOG"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(65522, state_.dialogs.dialogTitle);
        dialog.SetText(65521, state_.dialogs.firstLabel);
        dialog.SetFocus(65483);
        CentreDialog(dialog, state_.shell.screenSize, 199, 50);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification) override {
        if (id == 65483 || id == kCancel) dialog.End(1);
    }

private:
    State& state_;
};

}  // namespace

void ReportFormulaError(State& state, ui::Window* owner) {
    StateMessage(state.stoich.formula.stateCode, state.dialogs.messageBuffer);
    ui::MessageBox(owner, state.dialogs.messageBuffer, "Formel-Eingabefehler !", ui::Icon::Warning);
    state.stoich.formula.stateCode = state::kOk;
}

std::optional<std::string> TextWithin(const ui::DialogHandle& dialog, int id, std::size_t maxChars) {
    std::string text = dialog.Text(id, maxChars + 1);
    if (CharCount(text) > maxChars) return std::nullopt;
    return text;
}

std::optional<std::string> ReadFormulaEdit(const ui::DialogHandle& dialog, int id, ui::Window* owner) {
    std::optional<std::string> formula = TextWithin(dialog, id, kFormulaInputChars);
    if (formula) return formula;
    ui::MessageBox(owner, " Formel zu lang (max. 58 Zeichen) ! ", "Formel-Eingabefehler !",
                   ui::Icon::Warning);
    return std::nullopt;
}

void RunFormulaDialog(State& state, const FormulaDialogOptions& options) {
    FormulaDialog dialog(state, options);
    ui::RunModalDialog(res::MolmassInput(), dialog, options.owner);
}

void RunFormulaAmountDialog(State& state, const FormulaAmountOptions& options) {
    FormulaAmountDialog dialog(state, options);
    ui::RunModalDialog(res::Umrechnung(), dialog, options.owner);
}

void RunTwoValueDialog(State& state, const TwoValueOptions& options) {
    TwoValueDialog dialog(state, options);
    ui::RunModalDialog(res::Umrechnung(), dialog, options.owner);
}

std::optional<TwoTexts> RunTwoTextDialog(State& state, const TwoTextOptions& options) {
    TwoTextDialog dialog(state, options);
    ui::RunModalDialog(res::Umrechnung(), dialog, options.owner);
    return dialog.texts;
}

std::optional<std::string> RunTextInputDialog(State& state, const TextInputOptions& options) {
    TextInputDialog dialog(state, options);
    ui::RunModalDialog(res::MolmassInput(), dialog, options.owner);
    return dialog.text;
}

void RunOneValueDialog(State& state, const OneValueOptions& options) {
    OneValueDialog dialog(state, options);
    ui::RunModalDialog(res::Werteingabe(), dialog, options.owner);
}

std::optional<int> RunCountDialog(State& state, const CountOptions& options) {
    CountDialog dialog(state, options);
    ui::RunModalDialog(res::Werteingabe(), dialog, options.owner);
    return dialog.count;
}

void RunResultDialog(State& state, ui::Window* owner) {
    ResultDialog dialog(state);
    ui::RunModalDialog(res::Ergebnis(), dialog, owner);
}

void RunFileDialog(State& state, FileDialogMode mode, std::string_view pattern, std::string_view filterText,
                   ui::Window* owner, std::string_view title, std::string_view defaultExtension) {
    state.dialogs.fileName = pattern;
    state.dialogs.filterText = filterText;
    ui::FileRequest request;
    request.mode = mode == FileDialogMode::Open ? ui::FileMode::Open : ui::FileMode::Save;
    request.title = !title.empty()                 ? std::string(title)
                    : mode == FileDialogMode::Open ? "Datei öffnen"
                                                   : "Datei speichern";
    request.defaultExtension = defaultExtension;
    request.filterText = state.dialogs.filterText;
    request.pattern = state.dialogs.fileName;
    request.owner = owner;
    const std::optional<std::string> path = ui::ChooseFile(request);
    if (!path) {
        state.dialogs.fileName.clear();
        state.dialogs.cancelFlag = true;
        return;
    }
    state.dialogs.fileName = *path;
    if (mode == FileDialogMode::Save) return;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error) || !std::ifstream(*path, std::ios::binary)) {
        ui::MessageBox(owner, "Datei konnte nicht geöffnet werden", "Dateifehler", ui::Icon::Warning);
        state.dialogs.fileName.clear();
        state.dialogs.cancelFlag = true;
    }
}

}  // namespace rtx
