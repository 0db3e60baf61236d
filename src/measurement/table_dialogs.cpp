#include "measurement/table_dialogs.h"

#include "measurement/cell_editor.h"
#include "measurement/error_calculation.h"
#include "platform/ui/message_box.h"
#include "resources/measurement_dialogs.h"
#include "shell/centre_dialog.h"
#include "shell/choice_dialog.h"
#include "shell/input_dialog.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr std::size_t kFieldChars = 30;

// The first checked radio button of a row of count buttons, as its index.
int CheckedIndex(const ui::DialogHandle& dialog, int firstId, int count) {
    for (int i = 0; i < count; ++i)
        if (dialog.IsChecked(firstId + i)) return i;
    return 0;
}

class ChooseColumnDialog final : public ui::DialogProcedure {
public:
    ChooseColumnDialog(State& state, const std::string& question) : state_(state), question_(question) {}
    std::string_view Name() const override { return "SPALTEN_WAHL"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(res::kChooseColumnText, question_);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked || (id != kOk && id != kCancel)) return;
        column_ = id == kOk ? Column::X : Column::Y;
        dialog.End(id);
    }
    Column column_ = Column::Y;

private:
    State& state_;
    const std::string& question_;
};

class FormatDialog final : public ui::DialogProcedure {
public:
    FormatDialog(State& state, std::string_view label) : state_(state), label_(label) {}
    std::string_view Name() const override { return "MESS_FORMAT"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(res::kFormatTitle, label_);
        dialog.SetChecked(res::kFormatFirstRadio, true);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kOk) {
            format_ =
                DisplayFormatFromCode(CheckedIndex(dialog, res::kFormatFirstRadio, kDisplayFormatCount) + 1);
            dialog.End(kOk);
        } else if (id == kCancel) {
            dialog.End(kCancel);
        }
    }
    std::optional<DisplayFormat> format_;

private:
    State& state_;
    std::string_view label_;
};

class FillDialog final : public InputDialog {
public:
    FillDialog(State& state, ui::Window* owner) : InputDialog(state, "MESS_FUELLEN", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(res::kFillStart, "0");
        dialog.SetText(res::kFillStep, "1");
        dialog.SetText(res::kFillSteps, "0");
        dialog.SetChecked(res::kFillXColumn, true);
        dialog.SetFocus(res::kFillStart);
        Centre(dialog);
    }
    std::optional<FillRequest> request_;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        const Column column = dialog.IsChecked(res::kFillYColumn) ? Column::Y : Column::X;
        request_ = ReadFillRequest(dialog.Text(res::kFillStart, kFieldChars),
                                   dialog.Text(res::kFillStep, kFieldChars),
                                   dialog.Text(res::kFillSteps, kFieldChars), column);
        if (request_) {
            dialog.End(kOk);
            return;
        }
        Warn("Eingabegrenzen verletzt !", "Eingabe-Fehler !");
    }
};

class EditValueDialog final : public ui::DialogProcedure {
public:
    EditValueDialog(State& state, ui::Window* owner, const std::string& shown)
        : state_(state), owner_(owner), shown_(shown) {}
    std::string_view Name() const override { return "WERT_EDIT"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(res::kEditValueField, shown_);
        dialog.SetFocus(res::kEditValueField);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kCancel) {
            dialog.End(kCancel);
            return;
        }
        if (id != kOk) return;
        std::string text = dialog.Text(res::kEditValueField, kFieldChars);
        RemoveBlanks(text);
        value_ = ConvertCellText(text);
        if (value_) {
            dialog.End(kOk);
            return;
        }
        ui::MessageBox(owner_, "Keine korrekte Zahl !", "Eingabe-Fehler !", ui::Icon::Warning);
        dialog.SetFocus(res::kEditValueField);
    }
    std::optional<double> value_;

private:
    State& state_;
    ui::Window* owner_;
    const std::string& shown_;
};

class TexTableDialog final : public ui::DialogProcedure {
public:
    explicit TexTableDialog(State& state) : state_(state) {}
    std::string_view Name() const override { return "MESS_TEX"; }
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetFocus(res::kTexHeading);
        CentreDialog(dialog, state_.shell.screenSize);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        if (notification != ui::Notification::Clicked) return;
        if (id == kCancel) {
            dialog.End(kCancel);
            return;
        }
        if (id != kOk) return;
        constexpr std::size_t kNameChars = 78;
        constexpr std::size_t kUnitChars = 29;
        labels_ =
            TexTableLabels{dialog.Text(res::kTexHeading, kNameChars), dialog.Text(res::kTexXName, kNameChars),
                           dialog.Text(res::kTexYName, kNameChars), dialog.Text(res::kTexXUnit, kUnitChars),
                           dialog.Text(res::kTexYUnit, kUnitChars)};
        dialog.End(kOk);
    }
    std::optional<TexTableLabels> labels_;

private:
    State& state_;
};

}  // namespace

Column ChooseColumn(State& state, ui::Window* owner, const std::string& question) {
    ChooseColumnDialog dialog(state, question);
    ui::RunModalDialog(res::SpaltenWahl(), dialog, owner);
    return dialog.column_;
}

std::optional<DisplayFormat> RunFormatDialog(State& state, ui::Window* owner, std::string_view label) {
    FormatDialog dialog(state, label);
    ui::RunModalDialog(res::MessFormat(), dialog, owner);
    return dialog.format_;
}

std::optional<DisplayFormat> RunFormatDialog(State& state, ui::Window* owner, Column column) {
    return RunFormatDialog(state, owner,
                           column == Column::X ? "Format X-Werte festlegen:" : "Format Y-Werte festlegen:");
}

std::optional<FillRequest> RunFillDialog(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    FillDialog dialog(state, owner);
    ui::RunModalDialog(res::MessFuellen(), dialog, owner);
    if (state.dialogs.cancelFlag) return std::nullopt;
    return dialog.request_;
}

std::optional<double> RunEditValueDialog(State& state, ui::Window* owner, const std::string& shownText) {
    EditValueDialog dialog(state, owner, shownText);
    ui::RunModalDialog(res::WertEdit(), dialog, owner);
    return dialog.value_;
}

std::optional<int> RunConfidenceDialog(State& state, ui::Window* owner) {
    const std::optional<int> chosen =
        RunChoiceDialog(state, {"VERTRAUEN_P", res::VertrauenP(), res::kConfidenceFirstRadio,
                                static_cast<int>(std::size(kConfidenceLevels)), owner});
    if (!chosen) return std::nullopt;
    return kConfidenceLevels[*chosen];
}

std::optional<TexTableLabels> RunTexTableDialog(State& state, ui::Window* owner) {
    TexTableDialog dialog(state);
    ui::RunModalDialog(res::MessTex(), dialog, owner);
    return dialog.labels_;
}

}  // namespace rtx
