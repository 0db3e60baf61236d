#include "thermo/thermo_dialogs.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/ui/message_box.h"
#include "resources/thermo_dialogs.h"
#include "shell/input_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad_dialog.h"
#include "text/text_routines.h"
#include "text/windows1252.h"
#include "thermo/thermo_number.h"

namespace rtx {

namespace {

namespace id = res::thc;

constexpr std::size_t kTypedNameChars = 19;
constexpr std::size_t kNumberFieldChars = 30;
constexpr const char* kInputErrorCaption = "Eingabefehler !";

enum class EmptyField { IsZero, Refused };

// A field's text as a number: the first "," is the decimal point, nothing
// but blanks may follow, and the value must be finite.
std::optional<double> FieldNumber(const std::string& text, EmptyField empty) {
    std::string trimmed = text;
    RemoveBlanks(trimmed);
    if (trimmed.empty()) return empty == EmptyField::IsZero ? std::optional<double>(0.0) : std::nullopt;
    const ParsedNumber number = ParseNumber(text);
    if (!OnlyBlanksAfter(text, number) || !std::isfinite(number.value)) return std::nullopt;
    return number.value;
}

struct NumberField {
    int id;
    double ThermoRecord::*value;
};
// In the order the dialog reads them.
constexpr std::array<NumberField, 7> kRecordNumbers = {{{id::kEnthalpy, &ThermoRecord::dH},
                                                        {id::kEntropy, &ThermoRecord::S},
                                                        {id::kGibbs, &ThermoRecord::dG},
                                                        {id::kHeatCapacity, &ThermoRecord::Cp},
                                                        {id::kCoefficientA, &ThermoRecord::a},
                                                        {id::kCoefficientB, &ThermoRecord::b},
                                                        {id::kCoefficientC, &ThermoRecord::c}}};

class RecordDialog final : public InputDialog {
public:
    RecordDialog(State& state, ThermoRecord shown, ui::Window* owner)
        : InputDialog(state, "THC_INSERTDIALOG", owner), record_(std::move(shown)) {}
    void OnInit(ui::DialogHandle& dialog) override {
        dialog.SetText(id::kName, DecodeWindows1252(record_.name));
        // Each value fits its field, so OK without a change reads back what was shown.
        for (const NumberField& field : kRecordNumbers)
            dialog.SetText(field.id, FormatStrippedWithin(kNumberFieldChars, record_.*field.value));
        Centre(dialog);
        dialog.SetFocus(id::kName);
    }
    std::optional<ThermoRecord> typed;

private:
    void Refuse(ui::DialogHandle& dialog, std::string_view text, std::string_view caption, ui::Icon icon) {
        ui::MessageBox(owner_, text, caption, icon);
        dialog.SetFocus(id::kName);
    }
    void OnOk(ui::DialogHandle& dialog) override {
        std::string name = dialog.Text(id::kName, kTypedNameChars);
        RemoveBlanks(name);
        if (name.empty()) return Refuse(dialog, "Name fehlt !", kInputErrorCaption, ui::Icon::Error);
        // A comma would split the name in the exchange file.
        if (name.find(',') != std::string::npos) {
            return Refuse(dialog, "Komma im Namen nicht erlaubt !", "Eingabe-Fehler !", ui::Icon::Warning);
        }
        ThermoRecord record;
        record.name = RecordName(EncodeWindows1252(name));
        for (const NumberField& field : kRecordNumbers) {
            const std::optional<double> number =
                FieldNumber(dialog.Text(field.id, kNumberFieldChars), EmptyField::IsZero);
            if (!number) return Refuse(dialog, "Zahleneingabe falsch!", kInputErrorCaption, ui::Icon::Error);
            record.*field.value = *number;
        }
        typed = std::move(record);
        dialog.End(1);
    }
    ThermoRecord record_;
};

struct TransformField {
    int id;
    double FourTermCp::*value;
    const char* preset;
};
constexpr std::array<TransformField, 6> kTransformFields = {
    {{id::kCoefficientA, &FourTermCp::a, "0"},
     {id::kCoefficientB, &FourTermCp::b, "0"},
     {id::kCoefficientC, &FourTermCp::c, "0"},
     {id::kCoefficientD, &FourTermCp::d, "0"},
     {id::kLowTemperature, &FourTermCp::T1, "298"},
     {id::kHighTemperature, &FourTermCp::T2, "1000"}}};

class CpTransformDialog final : public InputDialog {
public:
    CpTransformDialog(State& state, ui::Window* owner) : InputDialog(state, "THC_POLYTRANSDIALOG", owner) {}
    void OnInit(ui::DialogHandle& dialog) override {
        for (const TransformField& field : kTransformFields) dialog.SetText(field.id, field.preset);
        Centre(dialog);
        dialog.SetFocus(id::kCoefficientA);
    }
    std::optional<FourTermCp> typed;

private:
    void OnOk(ui::DialogHandle& dialog) override {
        FourTermCp cp;
        for (const TransformField& field : kTransformFields) {
            const std::optional<double> number =
                FieldNumber(dialog.Text(field.id, kNumberFieldChars), EmptyField::Refused);
            if (!number) {
                ui::MessageBox(owner_, "Zahleneingabe falsch!", kInputErrorCaption, ui::Icon::Error);
                dialog.SetFocus(id::kCoefficientA);
                return;
            }
            cp.*field.value = *number;
        }
        typed = cp;
        dialog.End(1);
    }
};

}  // namespace

std::optional<ThermoRecord> RunRecordDialog(State& state, const ThermoRecord& shown, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RecordDialog dialog(state, shown, owner);
    ui::RunModalDialog(res::ThermoRecordDialog(), dialog, owner);
    return dialog.typed;
}

std::optional<FourTermCp> RunCpTransformDialog(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    CpTransformDialog dialog(state, owner);
    ui::RunModalDialog(res::CpTransformDialog(), dialog, owner);
    return dialog.typed;
}

void RunThermoValueDialog(State& state, ui::Window* owner, ValueAcceptor accepts) {
    RunOneValueDialog(state, {.name = "WERTTHC_DIALOG",
                              .preset = ValuePreset::TextBufferOnMarker,
                              .owner = owner,
                              .accepts = accepts});
}

void RunThermoTwoValueDialog(State& state, ui::Window* owner, ValueAcceptor upperAccepts,
                             ValueAcceptor lowerAccepts) {
    RunTwoValueDialog(state, {.name = "TZWEIER_DIALOG",
                              .owner = owner,
                              .upperAccepts = upperAccepts,
                              .lowerAccepts = lowerAccepts});
}

void ShowThermoWorkpad(State& state, ui::Window* owner) { ShowWorkpad(state, owner, "ZPAD_TOUTPUT"); }

}  // namespace rtx
