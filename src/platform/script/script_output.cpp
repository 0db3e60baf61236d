// What the user sees: the show actions, and the clipboard, printer, help and
// cursor as transcript lines.

#include "platform/script/script_backend.h"
#include "platform/script/script_backend_parts.h"

namespace ui::script {

namespace {

constexpr int kPrinterLeadingTwips = 40;

std::string PositionedText(Point position, std::string_view text) {
    return "| " + Number(position.x) + " " + Number(position.y) + " " + Quoted(text);
}

}  // namespace

Failure ScriptBackend::ShowDialog() {
    if (modalDialogs_.empty()) return "Es ist kein Dialog offen";
    const ScriptDialog& dialog = *modalDialogs_.back();
    transcript_.Write("show dialog " + dialog.Template().name);
    for (const std::string& line : dialog.Describe()) transcript_.Write(line);
    return {};
}

Failure ScriptBackend::ShowWindow(const std::string& name) {
    if (const ScriptWindow* window = FindWindow(name)) {
        transcript_.Write("show window " + name);
        for (const DrawnText& drawn : window->LastPaint().Texts())
            transcript_.Write(PositionedText(drawn.topLeft, drawn.text));
        return {};
    }
    if (ScriptDialog* row = FindRow(name)) {
        transcript_.Write("show window " + name);
        for (const std::string& line : row->Describe()) transcript_.Write(line);
        return {};
    }
    return NotOpen(name);
}

Failure ScriptBackend::ShowDrawing(const std::string& name) {
    const ScriptWindow* window = FindWindow(name);
    if (window == nullptr) return NotOpen(name);
    transcript_.Write("show drawing " + name);
    for (const std::string& line : window->LastPaint().Drawing()) transcript_.Write("| " + line);
    return {};
}

Failure ScriptBackend::ShowState(const std::string& name) {
    const auto view = stateViews_.find(name);
    if (view == stateViews_.end()) {
        std::string known;
        for (const auto& [viewName, lines] : stateViews_) known += (known.empty() ? "" : ", ") + viewName;
        return "Unbekannte Anzeige " + Quoted(name) + (known.empty() ? "" : " (bekannt: " + known + ")");
    }
    transcript_.Write("show " + name);
    for (const std::string& line : view->second()) transcript_.WriteListing(line);
    return {};
}

bool ScriptBackend::SetClipboardText(std::string_view text) {
    clipboard_ = std::string(text);
    transcript_.Write("clipboard " + Quoted(text));
    return true;
}

std::optional<int> ScriptBackend::DefaultPrinterLineAdvance(const PrintFont& font) {
    if (settings_.printer == PrinterPresence::None) return std::nullopt;
    return font.heightTwips + kPrinterLeadingTwips;
}

PrintResult ScriptBackend::PrintPage(const PrintJob& job) {
    if (settings_.printer == PrinterPresence::None) {
        transcript_.Write("print none");
        return PrintResult::NoPrinter;
    }
    transcript_.Write("print " + Quoted(job.name));
    for (const PrintedText& text : job.texts)
        transcript_.Write(PositionedText(text.positionTwips, text.text));
    return PrintResult::Printed;
}

void ScriptBackend::ShowHelp(std::string_view name, std::string_view) {
    transcript_.Write("help " + Quoted(name));
}

void ScriptBackend::SetWaitCursor(bool on) {
    if (on == waitCursor_) return;
    waitCursor_ = on;
    transcript_.Write(on ? "cursor wait" : "cursor normal");
}

}  // namespace ui::script
