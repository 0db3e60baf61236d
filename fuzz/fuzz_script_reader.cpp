// The script reader on arbitrary bytes, then the whole script backend running
// what was read against a small program of toy windows and dialogs.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cursor.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/help.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "text/utf8.h"

namespace {

using namespace ui;
using ui::script::Action;
using ui::script::ActionKind;

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8::ValidSequenceLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// The backend indexes an action's numbers by its kind; the reader must always supply them.
std::size_t NumbersNeeded(ActionKind kind) {
    switch (kind) {
        case ActionKind::Click:
        case ActionKind::DoubleClick:
        case ActionKind::Resize:
            return 2;
        case ActionKind::Drag:
            return 4;
        case ActionKind::Menu:
        case ActionKind::ScrollTo:
        case ActionKind::Button:
        case ActionKind::Set:
        case ActionKind::Check:
        case ActionKind::Uncheck:
        case ActionKind::Select:
        case ActionKind::Press:
            return 1;
        default:
            return 0;
    }
}

void CheckScript(const ui::script::Script& script) {
    int previousLine = 0;
    for (const Action& action : script.actions) {
        fuzz::Require(action.line > previousLine);
        previousLine = action.line;
        fuzz::Require(IsValidUtf8(action.text));
        if (action.kind == ActionKind::Invalid) fuzz::Require(!action.text.empty());
        if (action.kind == ActionKind::Key) fuzz::Require(!action.keys.empty());
        fuzz::Require(action.numbers.size() >= NumbersNeeded(action.kind));
        if (action.kind != ActionKind::Select)
            fuzz::Require(action.numbers.size() == NumbersNeeded(action.kind));
    }
    fuzz::Require(script.settings.screen.width >= 1 && script.settings.screen.height >= 1);
}

ControlTemplate Control(int id, ControlKind kind, unsigned style = kStyleNone) {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.text = "T";
    control.style = style;
    return control;
}

DialogTemplate InputTemplate() {
    DialogTemplate dialog;
    dialog.name = "INPUT";
    dialog.caption = "Eingabe";
    dialog.size = {1000, 1000};
    dialog.controls = {Control(101, ControlKind::Edit),
                       Control(102, ControlKind::CheckBox),
                       Control(103, ControlKind::RadioButton),
                       Control(104, ControlKind::RadioButton),
                       Control(105, ControlKind::ListBox, kMultiSelect),
                       Control(106, ControlKind::ComboBox),
                       Control(111, ControlKind::Button),
                       Control(1, ControlKind::DefaultButton),
                       Control(2, ControlKind::Button)};
    return dialog;
}

class InputDialog final : public DialogProcedure {
public:
    explicit InputDialog(int depth) : depth_(depth) {}
    std::string_view Name() const override { return "INPUT_DIALOG"; }
    void OnInit(DialogHandle& dialog) override {
        for (int i = 0; i < 3; ++i) {
            dialog.AddListItem(105, "Eintrag");
            dialog.AddListItem(106, "Wahl");
        }
    }
    void OnCommand(DialogHandle& dialog, int id, Notification) override {
        if (id == 111 && depth_ < 3) {
            InputDialog nested(depth_ + 1);
            RunModalDialog(InputTemplate(), nested, nullptr);
        }
        if (id == 1 && dialog.Text(101, 5).empty()) {
            MessageBox(nullptr, "Leer", "Fehler", Icon::Warning);
            return;
        }
        if (id == 1 || id == 2) dialog.End(id);
    }

private:
    int depth_;
};

class RowDialog final : public DialogProcedure {
public:
    std::string_view Name() const override { return "ROW"; }
    void OnInit(DialogHandle&) override {}
    void OnCommand(DialogHandle& dialog, int id, Notification) override {
        dialog.SetText(1, "Knopf " + std::to_string(id));
        if (id == 6) dialog.End(0);
    }
    void OnDestroyed() override { open = false; }
    bool open = false;
};

// Paints shapes at the points the script's mouse chose, so the rasteriser
// meets arbitrary coordinates; C captures the client area.
class PlotWindow final : public WindowProcedure {
public:
    void OnKeyDown(Window& window, const KeyEvent& key) override {
        if (key.virtualKey == 'X') window.Destroy();
        if (key.virtualKey == 'C') window.CaptureClient();
    }
    void OnMouse(Window& window, const MouseEvent& event) override {
        if (event.action == MouseAction::DoubleClick) window.Destroy();
        if (event.action == MouseAction::Press) from_ = event.position;
        to_ = event.position;
    }
    void OnScroll(Window&, const ScrollEvent& event) override { penWidth_ = event.position; }
    void OnPaint(Window&, Painter& painter) override {
        painter.SetPen({kBlack, penWidth_, penWidth_ % 2 == 0 ? PenStyle::Dotted : PenStyle::Solid});
        painter.DrawLine(from_, to_);
        painter.DrawPolyline({from_, to_, {to_.x * 1000, -from_.y * 1000}});
        const Rect box{from_.x * 100, from_.y * 100, to_.x * 100, to_.y * 100};
        painter.SetBrush({kWhite, penWidth_ > 50});
        painter.DrawRectangle(box);
        painter.InvertRectangle(box);
        painter.DrawFocusRectangle(box);
        painter.FillRectangle(box, kLightGrey);
    }
    void OnDestroy(Window&) override { open = false; }
    bool open = false;

private:
    Point from_;
    Point to_;
    int penWidth_ = 1;
};

class MainWindow final : public WindowProcedure {
public:
    void OnCommand(Window& window, int id) override {
        switch (id) {
            case 1:
                OpenDialog();
                break;
            case 2:
                MessageBox(&window, "Frage", "F", Icon::Question, Buttons::YesNoCancel);
                break;
            case 3:
                ChooseFile(FileRequest{});
                break;
            case 4:
                OpenRow(window);
                break;
            case 5:
                OpenPlot(window);
                break;
            case 6:
                Quit(0);
                break;
            case 7:
                window.Destroy();
                break;
            default:
                Services(window);
                break;
        }
    }
    void OnKeyDown(Window&, const KeyEvent& key) override {
        if (key.virtualKey == 'M') OpenDialog();
    }
    void OnScroll(Window& window, const ScrollEvent& event) override {
        window.SetScrollRange(Orientation::Vertical, event.position, -event.position);
        window.SetScrollPosition(Orientation::Vertical, event.position);
    }
    void OnPaint(Window&, Painter& painter) override {
        painter.DrawText({1, 2}, "Text");
        painter.TextExtent("Breite");
    }
    void OnClose(Window& window) override {
        if (MessageBox(&window, "Ende?", "Ende", Icon::Question, Buttons::YesNo) == Answer::Yes)
            window.Destroy();
    }
    void OnDestroy(Window&) override { Quit(0); }

private:
    void OpenDialog() {
        InputDialog dialog(0);
        RunModalDialog(InputTemplate(), dialog, nullptr);
    }
    void OpenRow(Window& window) {
        if (row_.open) return;
        DialogTemplate row;
        row.name = "SYMBOL_ROW";
        row.role = DialogRole::ButtonRow;
        row.controls = {Control(1, ControlKind::Text), Control(5, ControlKind::Button),
                        Control(6, ControlKind::Button)};
        row_.open = true;
        CreateModelessDialog(row, row_, &window, Placement::Floating, {3, 4});
    }
    void OpenPlot(Window& window) {
        if (plot_.open) return;
        WindowSpec spec;
        spec.className = "PLOT";
        spec.scriptName = "plot";
        spec.rect = Rect{0, 0, 100, 50};
        spec.owner = &window;
        spec.scrollBars = ScrollBars::Horizontal;
        plot_.open = true;
        CreateAppWindow(spec, plot_);
    }
    void Services(Window& window) {
        SetClipboardText("Ablage");
        ShowHelp("HILFE", "");
        WaitCursor cursor;
        window.CheckMenuItem(8, !window.IsMenuItemChecked(8));
        PrintJob job;
        job.texts = {{{1, 2}, "Seite"}};
        if (DefaultPrinterLineAdvance(job.font)) PrintPage(job);
    }

    RowDialog row_;
    PlotWindow plot_;
};

void RunProgram(ui::script::Script script) {
    std::ostringstream transcript;
    ui::script::ScriptBackend backend(std::move(script), transcript);
    backend.AddStateView("workpad", [] { return std::vector<std::string>{"Zeile"}; });
    InstallBackend(&backend);
    Menu menu;
    menu.popups = {
        Popup("Datei", {Command("1", 1), Command("2", 2), Command("3", 3), Command("4", 4), Command("5", 5),
                        Command("6", 6), Command("7", 7), Command("8", 8, true)})};
    {
        MainWindow main;
        WindowSpec spec;
        spec.className = "MAIN";
        spec.scriptName = "main";
        spec.menu = &menu;
        spec.scrollBars = ScrollBars::Vertical;
        CreateAppWindow(spec, main);
        RunEventLoop();
    }
    fuzz::Require(backend.ExitStatus() == 0 || backend.ExitStatus() == 2);
    InstallBackend(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ui::script::Script script = ui::script::ReadScript(bytes);
    CheckScript(script);
    RunProgram(std::move(script));
    return 0;
}
