#include "shell/workpad.h"

#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "text/safe_save.h"
#include "text/text_routines.h"

namespace rtx {

namespace {
constexpr const char* kLineEnd = "\r\n";
constexpr int kFirstResultLine = 2;
constexpr int kPageMarginTwips = 720;
constexpr int kPrintFontTwips = 200;

void ShowNoPrinter(ui::Window* owner) {
    ui::MessageBox(owner, "Kein Drucker eingerichtet", "Drucken", ui::Icon::Warning);
}

}  // namespace

void SetWorkpadLine(Workpad& workpad, int index, std::string_view text) {
    if (index < 0 || index >= kWorkpadLines) return;
    workpad.lines[static_cast<std::size_t>(index)] = std::string(CutToChars(text, kWorkpadLineChars));
}

void WriteWorkpadResult(Workpad& workpad, std::string_view title, const std::vector<std::string>& lines) {
    SetWorkpadLine(workpad, 0, title);
    int index = kFirstResultLine;
    for (std::size_t i = 0; i < lines.size(); ++i, ++index) {
        const bool lastLineOfPad = index == kWorkpadLines - 1;
        if (lastLineOfPad && i + 1 < lines.size()) {
            SetWorkpadLine(workpad, index, " ...");
            return;
        }
        SetWorkpadLine(workpad, index, lines[i]);
    }
    if (index < kWorkpadLines) SetWorkpadLine(workpad, index, "");
}

std::vector<int> ChosenWorkpadLines(const Workpad& workpad) {
    std::vector<int> chosen;
    for (int i = 0; i <= workpad.lastShown && i < kWorkpadLines; ++i) {
        if (workpad.selected[static_cast<std::size_t>(i)]) chosen.push_back(i);
    }
    if (!chosen.empty()) return chosen;
    for (int i = 0; i <= workpad.lastShown && i < kWorkpadLines; ++i) chosen.push_back(i);
    return chosen;
}

std::string WorkpadText(const Workpad& workpad) {
    std::string text;
    for (int index : ChosenWorkpadLines(workpad)) {
        text += workpad.lines[static_cast<std::size_t>(index)];
        text += kLineEnd;
    }
    return text;
}

FileResult ResetWorkpadFile(const std::string& path) {
    return SaveFile(path, kLineEnd) == SaveResult::Saved ? FileResult::Written : FileResult::Failed;
}

FileResult AppendWorkpadFile(const Workpad& workpad, const std::string& path) {
    return AppendFile(path, WorkpadText(workpad)) == SaveResult::Saved ? FileResult::Written
                                                                       : FileResult::Failed;
}

void CopyWorkpadToClipboard(const Workpad& workpad) { ui::SetClipboardText(WorkpadText(workpad)); }

void PrintWorkpad(const Workpad& workpad, ui::Window* owner) {
    ui::PrintJob job;
    job.name = "RKW-Workpad Print";
    job.font = ui::PrintFont{kPrintFontTwips, true};
    const std::optional<int> advance = ui::DefaultPrinterLineAdvance(job.font);
    if (!advance) {
        ShowNoPrinter(owner);
        return;
    }
    const std::vector<int> chosen = ChosenWorkpadLines(workpad);
    // Every line advances y, so a printed selection keeps the lines' positions.
    int y = kPageMarginTwips;
    std::size_t next = 0;
    for (int i = 0; i <= workpad.lastShown && i < kWorkpadLines; ++i, y += *advance) {
        if (next < chosen.size() && chosen[next] == i) {
            job.texts.push_back({{kPageMarginTwips, y}, workpad.lines[static_cast<std::size_t>(i)]});
            ++next;
        }
    }
    // The printer may have gone since its line advance was asked for.
    if (ui::PrintPage(job) == ui::PrintResult::NoPrinter) ShowNoPrinter(owner);
}

}  // namespace rtx
