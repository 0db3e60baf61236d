#pragma once
// Toy procedures and a script run for the script backend's tests: a main
// window whose menu commands open what the tests need, and a run that keeps
// the transcript.

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/key_names.h"
#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/message_box.h"
#include "text/utf8.h"

namespace ui::script::toys {

// What the toy procedures saw, one event a string, in order.
using Log = std::vector<std::string>;

inline std::string Utf8(char32_t c) {
    std::string text;
    utf8::AppendUtf8(text, c);
    return text;
}

inline std::string MouseText(const MouseEvent& event) {
    static const char* const kActions[] = {"press", "release", "double", "move"};
    return "mouse " + std::string(kActions[static_cast<int>(event.action)]) + " " +
           std::to_string(event.position.x) + " " + std::to_string(event.position.y) +
           (event.leftHeld ? " held" : "");
}

inline std::string ScrollText(const ScrollEvent& event) {
    static const char* const kActions[] = {"lineup", "linedown", "pageup", "pagedown", "thumb"};
    return std::string("scroll ") + (event.orientation == Orientation::Vertical ? "v " : "h ") +
           kActions[static_cast<int>(event.action)] + " " + std::to_string(event.position);
}

class ToyWindow final : public WindowProcedure {
public:
    explicit ToyWindow(Log& log) : log_(log) {}

    std::map<int, std::function<void(Window&)>> commands;
    std::function<void(Window&, const KeyEvent&)> onKey;
    std::function<void(Window&)> onClose;
    std::function<void(Painter&)> onPaint;
    bool quitOnDestroy = true;

    void OnCommand(Window& window, int id) override {
        log_.push_back("command " + std::to_string(id));
        if (const auto command = commands.find(id); command != commands.end()) command->second(window);
    }
    void OnKeyDown(Window& window, const KeyEvent& key) override {
        log_.push_back("keydown " + KeyName(key));
        if (onKey) onKey(window, key);
    }
    void OnChar(Window&, char32_t c) override { log_.push_back("char " + Utf8(c)); }
    void OnMouse(Window&, const MouseEvent& event) override { log_.push_back(MouseText(event)); }
    void OnScroll(Window&, const ScrollEvent& event) override { log_.push_back(ScrollText(event)); }
    void OnSize(Window&, Size size) override {
        log_.push_back("size " + std::to_string(size.width) + " " + std::to_string(size.height));
    }
    void OnPaint(Window&, Painter& painter) override {
        if (onPaint) onPaint(painter);
    }
    void OnClose(Window& window) override {
        log_.push_back("close");
        if (onClose) {
            onClose(window);
        } else {
            window.Destroy();
        }
    }
    void OnDestroy(Window&) override {
        log_.push_back("destroy");
        if (quitOnDestroy) Quit(0);
    }

private:
    Log& log_;
};

class ToyDialog final : public DialogProcedure {
public:
    ToyDialog(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    std::function<void(DialogHandle&)> onInit;
    // Unless set, 1 and 2 end the dialog with their id.
    std::function<void(DialogHandle&, int, Notification)> onCommand;

    std::string_view Name() const override { return name_; }
    void OnInit(DialogHandle& dialog) override {
        log_.push_back(name_ + " init");
        if (onInit) onInit(dialog);
    }
    void OnCommand(DialogHandle& dialog, int id, Notification notification) override {
        static const char* const kNotifications[] = {"clicked", "double", "selection", "edit"};
        log_.push_back(name_ + " " + std::to_string(id) + " " +
                       kNotifications[static_cast<int>(notification)]);
        if (onCommand) {
            onCommand(dialog, id, notification);
        } else if (id == 1 || id == 2) {
            dialog.End(id);
        }
    }
    void OnDestroyed() override { log_.push_back(name_ + " destroyed"); }

private:
    std::string name_;
    Log& log_;
};

inline ControlTemplate Control(int id, ControlKind kind, std::string text = "", unsigned style = kStyleNone) {
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.text = std::move(text);
    control.style = style;
    return control;
}

inline DialogTemplate FormulaTemplate() {
    DialogTemplate dialog;
    dialog.name = "FORMEL";
    dialog.caption = "Formeleingabe";
    dialog.size = {200, 100};
    dialog.controls = {
        Control(-1, ControlKind::Text, "Formel:"),
        Control(101, ControlKind::Edit),
        Control(102, ControlKind::Edit, "fest", kReadOnly),
        Control(103, ControlKind::CheckBox, "Puffern"),
        Control(104, ControlKind::RadioButton, "g"),
        Control(105, ControlKind::RadioButton, "mg"),
        Control(106, ControlKind::RadioButton, "kg"),
        Control(107, ControlKind::ListBox),
        Control(108, ControlKind::ListBox, "", kMultiSelect),
        Control(109, ControlKind::ComboBox),
        Control(110, ControlKind::Button, "Gesperrt"),
        Control(111, ControlKind::Button, "Weiter"),
        Control(1, ControlKind::DefaultButton, "OK"),
        Control(2, ControlKind::Button, "Abbruch"),
    };
    return dialog;
}

inline DialogTemplate RowTemplate() {
    DialogTemplate row;
    row.name = "SYMBOL_ROW";
    row.role = DialogRole::ButtonRow;
    row.controls = {Control(1, ControlKind::Text, "Level 1"), Control(5, ControlKind::Button, "H")};
    return row;
}

// A main window with a menu whose commands open what the tests need.
class ToyProgram final {
public:
    ToyProgram() : main(log), formula("formula", log), inner("inner", log), row("row", log), plotWindow(log) {
        menu.name = "RETORTIX";
        menu.popups = {
            Popup("&Datei", {Command("Formel", 10), Command("Nur Log", 11), Command("Frage", 12),
                             Command("Öffnen", 13), Command("Beenden", 14), Command("Leiste", 16),
                             Command("Ausgabe", 17), Command("Plot", 18), Command("Puffer", 30, true)})};
        main.commands[10] = [this](Window& window) {
            log.push_back("formula result " +
                          std::to_string(RunModalDialog(FormulaTemplate(), formula, &window)));
        };
        main.commands[12] = [this](Window& window) {
            const Answer answer =
                MessageBox(&window, "Wirklich?", "Frage", Icon::Question, Buttons::YesNoCancel);
            log.push_back("answer " + std::to_string(static_cast<int>(answer)));
        };
        main.commands[13] = [this](Window& window) {
            FileRequest request;
            request.filterText = "Gleichung (*.EQU)";
            request.pattern = "*.EQU";
            request.owner = &window;
            log.push_back("file " + ChooseFile(request).value_or("<cancel>"));
        };
        main.commands[14] = [](Window&) { Quit(3); };
        main.commands[16] = [this](Window& window) {
            CreateModelessDialog(RowTemplate(), row, &window, Placement::ChildTopLeft, {});
        };
        main.commands[18] = [this](Window& window) {
            WindowSpec spec;
            spec.className = "PLOT";
            spec.scriptName = "plot";
            spec.title = "Plot";
            spec.rect = Rect{10, 10, 300, 200};
            spec.owner = &window;
            spec.scrollBars = ScrollBars::Horizontal;
            CreateAppWindow(spec, plotWindow);
        };
        plotWindow.quitOnDestroy = false;
    }

    WindowSpec MainSpec() const {
        WindowSpec spec;
        spec.className = "RETORTIX";
        spec.scriptName = "main";
        spec.title = "Retortix";
        spec.menu = &menu;
        spec.scrollBars = ScrollBars::Vertical;
        return spec;
    }

    Log log;
    Menu menu;
    ToyWindow main;
    ToyDialog formula;
    ToyDialog inner;
    ToyDialog row;
    ToyWindow plotWindow;
};

class ScriptRun final {
public:
    explicit ScriptRun(std::string_view script) : backend_(ReadScript(script), out_) {
        InstallBackend(&backend_);
    }
    ~ScriptRun() { InstallBackend(nullptr); }

    int Run(ToyProgram& program) {
        CreateAppWindow(program.MainSpec(), program.main);
        return RunEventLoop();
    }

    std::string Transcript() const { return out_.str(); }
    ScriptBackend& Backend() { return backend_; }

private:
    std::ostringstream out_;
    ScriptBackend backend_;
};

inline constexpr const char* kOpened = "window open main \"Retortix\"\n";
inline constexpr const char* kClosed = "window close main\n";

// The events the script caused: without the main window's first size and the closing at the end.
inline Log ScriptedEvents(const Log& log) {
    const auto end = std::find(log.begin(), log.end(), "close");
    return Log(log.begin() + 1, end);
}

inline bool Contains(const Log& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

}  // namespace ui::script::toys
