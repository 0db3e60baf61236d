#pragma once
// What the Qt backend tests share: driving Qt offscreen, procedures that
// log what they receive, small menus and templates, and a fixture that owns
// the procedures so that they outlive their windows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <climits>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/app_window.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/screenshot.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialog.h"
#include "platform/ui/escape_poll.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/help.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "qt/app_driver.h"

namespace ui::qt::fixture {

using Lines = std::vector<std::string>;

// ---- Driving Qt from a test

inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

using rtx::test::ControlOf;
using rtx::test::ShownDialog;

// Runs the driver once the modal loop that the test starts next is up.
inline void WhenShown(std::function<void()> driver) { QTimer::singleShot(0, qApp, std::move(driver)); }

inline void PressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
}

inline void Type(QWidget& target, const QString& text) {
    for (const QChar c : text) PressKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

inline void SendMouse(QWidget& target, QEvent::Type type, QPoint position, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, position, target.mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

inline void Click(QWidget& target, QPoint position) {
    SendMouse(target, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
}

inline QRgb PixelAt(const ui::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

// ---- Procedures that write what they receive into one log

struct EventLog {
    Lines lines;
    Lines Take() { return std::exchange(lines, {}); }
};

inline const char* Name(ui::MouseAction action) {
    static const char* const names[] = {"press", "release", "double-click", "move"};
    return names[static_cast<int>(action)];
}

inline const char* Name(ui::ScrollAction action) {
    static const char* const names[] = {"line-up", "line-down", "page-up", "page-down", "thumb"};
    return names[static_cast<int>(action)];
}

inline const char* Name(ui::Notification notification) {
    static const char* const names[] = {"clicked", "double-clicked", "selection-changed", "edit-changed"};
    return names[static_cast<int>(notification)];
}

class RecordingWindow final : public ui::WindowProcedure {
public:
    RecordingWindow(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void(ui::Window&, int)> onCommand;
    std::function<void(ui::Painter&)> onPaint;
    ui::Size lastSize;

    void OnCommand(ui::Window& window, int id) override {
        Add("command " + std::to_string(id));
        if (onCommand) onCommand(window, id);
    }
    void OnKeyDown(ui::Window&, const ui::KeyEvent& key) override {
        Add("key " + std::to_string(key.virtualKey) + (key.modifier == ui::Modifier::Ctrl ? " ctrl" : ""));
    }
    void OnChar(ui::Window&, char32_t c) override { Add("char " + std::to_string(static_cast<unsigned>(c))); }
    void OnMouse(ui::Window&, const ui::MouseEvent& mouse) override {
        Add(std::string("mouse ") + Name(mouse.action) + " " + std::to_string(mouse.position.x) + " " +
            std::to_string(mouse.position.y) + (mouse.button == ui::MouseButton::Right ? " right" : " left") +
            (mouse.leftHeld ? " held" : ""));
    }
    void OnScroll(ui::Window&, const ui::ScrollEvent& scroll) override {
        Add(std::string("scroll ") +
            (scroll.orientation == ui::Orientation::Vertical ? "vertical " : "horizontal ") +
            Name(scroll.action) + " " + std::to_string(scroll.position));
    }
    void OnSize(ui::Window&, ui::Size size) override { lastSize = size; }
    void OnPaint(ui::Window&, ui::Painter& painter) override {
        if (onPaint) onPaint(painter);
    }
    void OnClose(ui::Window& window) override {
        Add("close");
        window.Destroy();
    }
    void OnDestroy(ui::Window&) override { Add("destroy"); }

private:
    void Add(const std::string& line) { log_.lines.push_back(name_ + ": " + line); }

    EventLog& log_;
    std::string name_;
};

class ScriptedDialog final : public ui::DialogProcedure {
public:
    ScriptedDialog(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void(ui::DialogHandle&)> onInit;
    std::function<void(ui::DialogHandle&, int, ui::Notification)> onCommand;
    ui::DialogHandle* handle = nullptr;

    std::string_view Name() const override { return name_; }
    void OnInit(ui::DialogHandle& dialog) override {
        handle = &dialog;
        if (onInit) onInit(dialog);
    }
    void OnCommand(ui::DialogHandle& dialog, int id, ui::Notification notification) override {
        Add("command " + std::to_string(id) + " " + fixture::Name(notification));
        if (onCommand) onCommand(dialog, id, notification);
    }
    void OnSystemClose(ui::DialogHandle& dialog) override {
        Add("system close");
        ui::DialogProcedure::OnSystemClose(dialog);
    }
    void OnDestroyed() override {
        Add("destroyed");
        handle = nullptr;
    }

private:
    void Add(const std::string& line) { log_.lines.push_back(name_ + ": " + line); }

    EventLog& log_;
    std::string name_;
};

// ---- Resources of the tests

inline const ui::Menu& ToyMenu() {
    static const ui::Menu menu{"TOY",
                               {
                                   ui::Popup("&Datei", {ui::Command("&Laden\tStrg+L", 101), ui::Separator(),
                                                        ui::Command("&Beenden", 108)}),
                                   ui::Popup("&Optionen", {ui::Command("Formel&pufferung", 107, true),
                                                           ui::Popup("&Mehr", {ui::Command("Tief", 201)})}),
                                   ui::Command("&Hilfe", 300),
                               }};
    return menu;
}

inline const ui::Picture& RedPicture() {
    static const ui::Picture picture{32, {255, 0, 0}, {}};
    return picture;
}

inline ui::ControlTemplate Control(int id, ui::ControlKind kind, std::string text, ui::Rect rect,
                                   unsigned style = ui::kStyleNone) {
    return {id,   kind,  std::move(text),
            rect, style, kind == ui::ControlKind::PictureButton ? &RedPicture() : nullptr,
            {}};
}

inline ui::DialogTemplate Dialog(std::string name, std::string caption, ui::Size size,
                                 std::vector<ui::ControlTemplate> controls,
                                 ui::DialogRole role = ui::DialogRole::Input) {
    ui::DialogTemplate dialog;
    dialog.name = std::move(name);
    dialog.caption = std::move(caption);
    dialog.size = size;
    dialog.role = role;
    dialog.controls = std::move(controls);
    return dialog;
}

inline ui::DialogTemplate InputDialog() {
    return Dialog("TOY_INPUT", "Formeleingabe", {215, 77},
                  {
                      Control(65535, ui::ControlKind::Text, "&Formel:", {8, 20, 199, 10}),
                      Control(101, ui::ControlKind::Edit, "", {8, 32, 199, 12}),
                      Control(1, ui::ControlKind::DefaultButton, "&OK", {46, 55, 50, 14}),
                      Control(2, ui::ControlKind::Button, "&Abbruch", {118, 55, 50, 14}),
                  });
}

inline ui::DialogTemplate SymbolRow() {
    return Dialog("SYMBOL_ROW", "", {200, 22},
                  {
                      Control(65535, ui::ControlKind::Shade, "", {0, 0, 200, 1}),
                      Control(550, ui::ControlKind::PictureButton, "", {2, 4, 14, 14}),
                      Control(65520, ui::ControlKind::Text, "", {40, 6, 150, 10}),
                  },
                  ui::DialogRole::ButtonRow);
}

inline ui::DialogTemplate PlotPalette() {
    ui::DialogTemplate palette =
        Dialog("ELEMENT_PLOT", "Plot", {19, 85},
               {Control(700, ui::ControlKind::PictureButton, "", {2, 2, 15, 17})}, ui::DialogRole::ButtonRow);
    return palette;
}

inline AppWindow& QtWindow(ui::Window& window) { return dynamic_cast<AppWindow&>(window); }

inline QWidget& Client(ui::Window& window) { return *QtWindow(window).focusProxy(); }

// ---- The fixture owns the procedures, so that they outlive their windows.

class BackendTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const QPointer<AppWindow>& window : windows_) {
            if (window) window->Destroy();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RecordingWindow& NewWindowProcedure(const std::string& name) {
        return windowProcedures_.emplace_back(log, name);
    }
    ScriptedDialog& NewDialogProcedure(const std::string& name) {
        return dialogProcedures_.emplace_back(log, name);
    }

    ui::Window& OpenWindow(RecordingWindow& procedure, ui::WindowSpec spec = {}) {
        if (spec.title.empty()) spec.title = "Testfenster";
        if (!spec.rect && spec.show == ui::ShowState::Normal) spec.rect = ui::Rect{0, 0, 640, 480};
        ui::Window* window = ui::CreateAppWindow(spec, procedure);
        windows_.emplace_back(dynamic_cast<AppWindow*>(window));
        return *window;
    }

    EventLog log;

private:
    std::deque<RecordingWindow> windowProcedures_;
    std::deque<ScriptedDialog> dialogProcedures_;
    std::vector<QPointer<AppWindow>> windows_;
};

}  // namespace ui::qt::fixture
