#pragma once
// The small modal dialogs every calculation talks through. They exchange
// texts and values through the DialogBuffers; whether the user cancelled is
// told by cancelFlag. Each window runs them under its own procedure name
// (the twins); the options carry the twins' differences.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog.h"
#include "shell/state.h"

namespace rtx {

inline constexpr std::size_t kFormulaInputChars = 58;
inline constexpr std::size_t kNumberInputChars = 18;
inline constexpr std::size_t kValueInputChars = 19;

// Shows the StateCode's message as the formula dialogs do and resets the code.
void ReportFormulaError(State& state, ui::Window* owner);

// The text of edit id when it holds at most maxChars characters. A longer
// one is not cut, as it would silently become other input (another formula
// with another molar mass): nothing is returned and the caller says so.
std::optional<std::string> TextWithin(const ui::DialogHandle& dialog, int id, std::size_t maxChars);

// The formula typed into edit id, or nothing after a formula-error warning
// when it is longer than kFormulaInputChars.
std::optional<std::string> ReadFormulaEdit(const ui::DialogHandle& dialog, int id, ui::Window* owner);

struct FormulaDialogOptions {
    std::string_view name = "FORMEL_DIALOG";  // twin: "EFORMEL_DIALOG"
    ui::Window* owner = nullptr;
};
// Formula input into CurrentFormula, parsed before the dialog closes.
void RunFormulaDialog(State& state, const FormulaDialogOptions& options);

enum class FormulaTarget { CurrentFormula, EmpiricalComponent };
struct FormulaAmountOptions {
    std::string_view name = "UMRFORMEL_DIALOG";  // twin: "EMPIRISCH_DIALOG"
    FormulaTarget target = FormulaTarget::CurrentFormula;
    ui::Window* owner = nullptr;
};
// Formula (upper field) and a non-zero amount (lower field, SecondValue).
void RunFormulaAmountDialog(State& state, const FormulaAmountOptions& options);

// A window's own test of a value, beyond the dialog's; nullptr takes every value.
using ValueAcceptor = bool (*)(double value);

enum class LowerPreset { Empty, TextBuffer };
struct TwoValueOptions {
    std::string_view name = "ZWEIER_DIALOG";
    LowerPreset lowerPreset = LowerPreset::Empty;
    ui::Window* owner = nullptr;
    std::string_view upperPreset = {};
    ValueAcceptor upperAccepts = nullptr;  // refused: "Ungültige Eingabe", the field keeps the focus
    ValueAcceptor lowerAccepts = nullptr;
};
// ThirdValue from the upper field, SecondValue from the lower, which must not be blank.
void RunTwoValueDialog(State& state, const TwoValueOptions& options);

struct TwoTextOptions {
    std::string_view name;
    std::size_t maxChars = 0;
    ui::Window* owner = nullptr;
};
struct TwoTexts {
    std::string upper;
    std::string lower;
};
// The two-field dialog for texts: both start empty and may stay empty; nothing when cancelled.
std::optional<TwoTexts> RunTwoTextDialog(State& state, const TwoTextOptions& options);

struct TextInputOptions {
    std::string_view name;
    std::string preset;
    std::size_t maxChars = 0;
    ui::Window* owner = nullptr;
};
// The formula dialog's frame for a text taken as typed, without parsing; an
// empty text is allowed; nothing when cancelled.
std::optional<std::string> RunTextInputDialog(State& state, const TextInputOptions& options);

enum class ValuePreset { Empty, SecondLabel, TextBufferOnMarker };
enum class ZeroValue { Rejected, Accepted };
enum class ValueKind { Number, Text };
struct OneValueOptions {
    std::string_view name = "WERT_DIALOG";
    ValuePreset preset = ValuePreset::Empty;
    ZeroValue zero = ZeroValue::Rejected;
    ValueKind kind = ValueKind::Number;  // Text: up to textChars characters into TextBuffer, unchecked
    ui::Window* owner = nullptr;
    std::size_t textChars = 39;
    ValueAcceptor accepts = nullptr;  // refused like a zero
};
// FirstValue from one field; TextBuffer keeps the raw text.
void RunOneValueDialog(State& state, const OneValueOptions& options);

struct CountOptions {
    std::string_view name;
    std::string prompt;
    std::string preset;
    std::string errorText;
    std::string errorCaption;
    int maximum = 0;  // larger counts get the error too
    ui::Window* owner = nullptr;
};
// A positive whole number up to options.maximum; nothing when cancelled.
std::optional<int> RunCountDialog(State& state, const CountOptions& options);

// Two result lines: DialogTitle and FirstLabel.
void RunResultDialog(State& state, ui::Window* owner);

enum class FileDialogMode { Open, Save };
// The common file dialogs with a pattern and its description. Open checks that
// the file can be read. The path goes to the file name buffer; an empty buffer
// and cancelFlag tell the caller there is nothing to read or write.
// A window may give the dialog its own title and default extension.
void RunFileDialog(State& state, FileDialogMode mode, std::string_view pattern, std::string_view filterText,
                   ui::Window* owner, std::string_view title = {}, std::string_view defaultExtension = "TXT");

}  // namespace rtx
