// The Qt backend driven through the ui layer on the offscreen platform:
// windows, menus, dialogs, button rows, message boxes, file choosers and the
// desktop services.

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

namespace ui::qt {
namespace {

using Lines = std::vector<std::string>;

// ---- Driving Qt from a test

bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

QWidget* FindShown(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == name) return widget;
    }
    return nullptr;
}

template <typename T>
T* ControlOf(const QWidget& dialog, int id) {
    return dialog.findChild<T*>(QString::number(id));
}

// Runs the driver once the modal loop that the test starts next is up.
void WhenShown(std::function<void()> driver) { QTimer::singleShot(0, qApp, std::move(driver)); }

void PressKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
}

void Type(QWidget& target, const QString& text) {
    for (const QChar c : text) PressKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

void SendMouse(QWidget& target, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, position, target.mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void Click(QWidget& target, QPoint position) {
    SendMouse(target, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
}

QRgb PixelAt(const ui::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

// ---- Procedures that write what they receive into one log

struct EventLog {
    Lines lines;
    Lines Take() { return std::exchange(lines, {}); }
};

const char* Name(ui::MouseAction action) {
    static const char* const names[] = {"press", "release", "double-click", "move"};
    return names[static_cast<int>(action)];
}

const char* Name(ui::ScrollAction action) {
    static const char* const names[] = {"line-up", "line-down", "page-up", "page-down", "thumb"};
    return names[static_cast<int>(action)];
}

const char* Name(ui::Notification notification) {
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
        Add("command " + std::to_string(id) + " " + qt::Name(notification));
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

const ui::Menu& ToyMenu() {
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

const ui::Picture& RedPicture() {
    static const ui::Picture picture{32, {255, 0, 0}, {}};
    return picture;
}

ui::ControlTemplate Control(int id, ui::ControlKind kind, std::string text, ui::Rect rect,
                            unsigned style = ui::kStyleNone) {
    return {id,   kind,  std::move(text),
            rect, style, kind == ui::ControlKind::PictureButton ? &RedPicture() : nullptr,
            {}};
}

ui::DialogTemplate Dialog(std::string name, std::string caption, ui::Size size,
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

ui::DialogTemplate InputDialog() {
    return Dialog("TOY_INPUT", "Formeleingabe", {215, 77},
                  {
                      Control(65535, ui::ControlKind::Text, "&Formel:", {8, 20, 199, 10}),
                      Control(101, ui::ControlKind::Edit, "", {8, 32, 199, 12}),
                      Control(1, ui::ControlKind::DefaultButton, "&OK", {46, 55, 50, 14}),
                      Control(2, ui::ControlKind::Button, "&Abbruch", {118, 55, 50, 14}),
                  });
}

ui::DialogTemplate SymbolRow() {
    return Dialog("SYMBOL_ROW", "", {200, 22},
                  {
                      Control(65535, ui::ControlKind::Shade, "", {0, 0, 200, 1}),
                      Control(550, ui::ControlKind::PictureButton, "", {2, 4, 14, 14}),
                      Control(65520, ui::ControlKind::Text, "", {40, 6, 150, 10}),
                  },
                  ui::DialogRole::ButtonRow);
}

ui::DialogTemplate PlotPalette() {
    ui::DialogTemplate palette =
        Dialog("ELEMENT_PLOT", "Plot", {19, 85},
               {Control(700, ui::ControlKind::PictureButton, "", {2, 2, 15, 17})}, ui::DialogRole::ButtonRow);
    return palette;
}

AppWindow& QtWindow(ui::Window& window) { return dynamic_cast<AppWindow&>(window); }

QWidget& Client(ui::Window& window) { return *QtWindow(window).focusProxy(); }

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

// ---- Windows and menus

void DescribeMenu(const QList<QAction*>& actions, const std::string& prefix, Lines& lines) {
    for (const QAction* action : actions) {
        const std::string text = action->text().toStdString();
        if (action->isSeparator()) {
            lines.push_back(prefix + "-");
        } else if (action->menu() != nullptr) {
            DescribeMenu(action->menu()->actions(), prefix + text + "/", lines);
        } else {
            lines.push_back(prefix + text + (action->isChecked() ? " [x]" : ""));
        }
    }
}

QAction* FindAction(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (action->text() == text) return action;
        if (action->menu() != nullptr) {
            if (QAction* found = FindAction(action->menu()->actions(), text)) return found;
        }
    }
    return nullptr;
}

TEST_F(BackendTest, MenuBarShowsTheMenuData) {
    ui::WindowSpec spec;
    spec.title = "Retortix Kolbenstand for Windows 1.03";
    spec.menu = &ToyMenu();
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    Lines menu;
    DescribeMenu(QtWindow(window).menuBar()->actions(), "", menu);
    EXPECT_EQ(menu, (Lines{"&Datei/&Laden\tStrg+L", "&Datei/-", "&Datei/&Beenden",
                           "&Optionen/Formel&pufferung [x]", "&Optionen/&Mehr/Tief", "&Hilfe"}));
    EXPECT_EQ(QtWindow(window).windowTitle(), QStringLiteral("Retortix Kolbenstand for Windows 1.03"));
    EXPECT_TRUE(QtWindow(window).isVisible());
}

TEST_F(BackendTest, ChoosingAnEntrySendsItsCommandAndLeavesTheCheckMarkToTheProgram) {
    ui::WindowSpec spec;
    spec.menu = &ToyMenu();
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    QAction* buffering =
        FindAction(QtWindow(window).menuBar()->actions(), QStringLiteral("Formel&pufferung"));
    ASSERT_NE(buffering, nullptr);

    buffering->trigger();
    EXPECT_EQ(log.Take(), Lines{"main: command 107"});
    EXPECT_TRUE(window.IsMenuItemChecked(107));

    window.CheckMenuItem(107, false);
    EXPECT_FALSE(window.IsMenuItemChecked(107));
    buffering->trigger();
    EXPECT_FALSE(window.IsMenuItemChecked(107));
    EXPECT_EQ(log.Take(), Lines{"main: command 107"});

    window.CheckMenuItem(107, true);
    EXPECT_TRUE(buffering->isChecked());
    FindAction(QtWindow(window).menuBar()->actions(), QStringLiteral("Tief"))->trigger();
    EXPECT_EQ(log.Take(), Lines{"main: command 201"});
    window.CheckMenuItem(999, true);
    EXPECT_FALSE(window.IsMenuItemChecked(999));
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Lines expected;
};

TEST_F(BackendTest, KeysReachTheProcedureAsKeyDownThenCharacters) {
    const KeyCase cases[] = {
        {"letter", Qt::Key_M, Qt::NoModifier, QStringLiteral("m"), {"main: key 77", "main: char 109"}},
        {"letter with Ctrl",
         Qt::Key_M,
         Qt::ControlModifier,
         QStringLiteral("m"),
         {"main: key 77 ctrl", "main: char 13"}},
        {"function key", Qt::Key_F5, Qt::NoModifier, QString(), {"main: key 116"}},
        {"Tab stays a key",
         Qt::Key_Tab,
         Qt::NoModifier,
         QStringLiteral("\t"),
         {"main: key 9", "main: char 9"}},
        {"keypad digit",
         Qt::Key_5,
         Qt::KeypadModifier,
         QStringLiteral("5"),
         {"main: key 101", "main: char 53"}},
        {"umlaut types only", Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"), {"main: char 228"}},
        {"Delete types nothing", Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), {"main: key 46"}},
    };
    ui::Window& window = OpenWindow(NewWindowProcedure("main"));
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        PressKey(Client(window), c.key, c.modifiers, c.text);
        EXPECT_EQ(log.Take(), c.expected);
    }
}

TEST_F(BackendTest, PollingForEscapeRepaintsAndKeepsEveryOtherInputFromTheProgram) {
    RecordingWindow& procedure = NewWindowProcedure("main");
    int paints = 0;
    procedure.onPaint = [&paints](ui::Painter&) { ++paints; };
    ui::Window& window = OpenWindow(procedure);
    ASSERT_TRUE(WaitFor([&paints] { return paints > 0; }));
    log.Take();
    const int paintsBefore = paints;
    window.Invalidate();
    QWidget& client = Client(window);
    QCoreApplication::postEvent(&client, new QKeyEvent(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m"));
    QCoreApplication::postEvent(
        &client, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&QtWindow(window), new QCloseEvent());
    QCoreApplication::postEvent(&client, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(ui::PollEscape());
    EXPECT_FALSE(ui::PollEscape());
    EXPECT_TRUE(log.Take().empty()) << "no key, click or close reached the program";
    EXPECT_GT(paints, paintsBefore) << "the window painted while polled";
    EXPECT_TRUE(QtWindow(window).isVisible());
    PressKey(client, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    EXPECT_EQ(log.Take(), (Lines{"main: key 77", "main: char 109"})) << "input flows again after the polls";
}

struct MouseCase {
    const char* name;
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons held;
    std::string expected;
};

TEST_F(BackendTest, MouseEventsCarryPositionButtonAndHeldState) {
    const MouseCase cases[] = {
        {"left press", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
         "main: mouse press 30 40 left held"},
        {"left release", QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton,
         "main: mouse release 30 40 left"},
        {"double click", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton,
         "main: mouse double-click 30 40 left held"},
        {"right press", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton,
         "main: mouse press 30 40 right"},
        {"drag", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, "main: mouse move 30 40 left held"},
        {"hover", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, "main: mouse move 30 40 left"},
    };
    ui::Window& window = OpenWindow(NewWindowProcedure("main"));
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SendMouse(Client(window), c.type, {30, 40}, c.button, c.held);
        EXPECT_EQ(log.Take(), Lines{c.expected});
    }
}

struct ScrollCase {
    const char* name;
    ui::Orientation orientation;
    std::function<void(QScrollBar&)> operate;
    Lines expected;
};

QScrollBar& BarOf(ui::Window& window, ui::Orientation orientation) {
    const Qt::Orientation wanted = orientation == ui::Orientation::Vertical ? Qt::Vertical : Qt::Horizontal;
    for (QScrollBar* bar : QtWindow(window).findChildren<QScrollBar*>()) {
        if (bar->orientation() == wanted) return *bar;
    }
    throw std::logic_error("no scroll bar");
}

TEST_F(BackendTest, ScrollBarsReportRequestsAndMoveOnlyWhenTheProgramSaysSo) {
    const ScrollCase cases[] = {
        {"line down",
         ui::Orientation::Vertical,
         [](QScrollBar& bar) { bar.triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         {"main: scroll vertical line-down 6"}},
        {"page up",
         ui::Orientation::Vertical,
         [](QScrollBar& bar) { bar.triggerAction(QAbstractSlider::SliderPageStepSub); },
         {"main: scroll vertical page-up 4"}},
        {"thumb let go at 42",
         ui::Orientation::Vertical,
         [](QScrollBar& bar) {
             bar.setSliderDown(true);
             bar.setSliderPosition(30);
             bar.setSliderPosition(42);
             bar.setSliderDown(false);
         },
         {"main: scroll vertical thumb 42"}},
        {"horizontal line up at the start",
         ui::Orientation::Horizontal,
         [](QScrollBar& bar) { bar.triggerAction(QAbstractSlider::SliderSingleStepSub); },
         {"main: scroll horizontal line-up 0"}},
    };
    ui::WindowSpec spec;
    spec.scrollBars = ui::ScrollBars::Both;
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    window.SetScrollRange(ui::Orientation::Vertical, 1, 500);
    window.SetScrollPosition(ui::Orientation::Vertical, 5);
    window.SetScrollRange(ui::Orientation::Horizontal, 0, 10);
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.operate(BarOf(window, c.orientation));
        EXPECT_EQ(log.Take(), c.expected);
        EXPECT_EQ(window.ScrollPosition(ui::Orientation::Vertical), 5);
        EXPECT_EQ(window.ScrollPosition(ui::Orientation::Horizontal), 0);
    }

    window.SetScrollPosition(ui::Orientation::Vertical, 42);
    EXPECT_EQ(BarOf(window, ui::Orientation::Vertical).value(), 42);
    window.SetScrollPosition(ui::Orientation::Vertical, 900);
    EXPECT_EQ(window.ScrollPosition(ui::Orientation::Vertical), 500);

    QWheelEvent wheel(QPointF(10, 10), Client(window).mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Client(window), &wheel);
    EXPECT_EQ(log.Take(),
              (Lines{"main: scroll vertical line-down 500", "main: scroll vertical line-down 500"}));

    window.SetScrollRange(ui::Orientation::Vertical, 3, 3);
    EXPECT_FALSE(BarOf(window, ui::Orientation::Vertical).isEnabled());
}

TEST_F(BackendTest, ClosingAsksTheProcedureAndNothingFollowsTheDestroy) {
    ui::WindowSpec spec;
    spec.menu = &ToyMenu();
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    const QPointer<AppWindow> qtWindow = &QtWindow(window);
    qtWindow->close();
    EXPECT_EQ(log.Take(), (Lines{"main: close", "main: destroy"}));
    EXPECT_FALSE(qtWindow->isVisible());
    FindAction(qtWindow->menuBar()->actions(), QStringLiteral("&Beenden"))->trigger();
    PressKey(*qtWindow->focusProxy(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    window.Destroy();
    EXPECT_TRUE(log.Take().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qtWindow.isNull());
}

TEST_F(BackendTest, AProcedureMayDestroyItsWindowInsideACommand) {
    ui::WindowSpec spec;
    spec.menu = &ToyMenu();
    RecordingWindow& procedure = NewWindowProcedure("main");
    procedure.onCommand = [](ui::Window& window, int) {
        window.Destroy();
        window.Invalidate();  // still a valid object until the event loop runs again
    };
    ui::Window& window = OpenWindow(procedure, spec);
    FindAction(QtWindow(window).menuBar()->actions(), QStringLiteral("&Beenden"))->trigger();
    EXPECT_EQ(log.Take(), (Lines{"main: command 108", "main: destroy"}));
}

TEST_F(BackendTest, OwnedWindowsAndPalettesGoBeforeTheirOwnerAndRowsAfter) {
    ui::Window& main = OpenWindow(NewWindowProcedure("main"));
    ui::WindowSpec ownedSpec;
    ownedSpec.owner = &main;
    ui::Window& owned = OpenWindow(NewWindowProcedure("owned"), ownedSpec);
    EXPECT_EQ(QtWindow(owned).parentWidget(), &QtWindow(main));
    EXPECT_TRUE(QtWindow(owned).isWindow());
    ASSERT_NE(ui::CreateModelessDialog(PlotPalette(), NewDialogProcedure("plot"), &main,
                                       ui::Placement::Floating, {6, 39}),
              nullptr);
    ASSERT_NE(ui::CreateModelessDialog(SymbolRow(), NewDialogProcedure("row"), &main,
                                       ui::Placement::ChildTopLeft, {}),
              nullptr);
    main.Destroy();
    EXPECT_EQ(log.Take(), (Lines{"owned: destroy", "plot: destroyed", "main: destroy", "row: destroyed"}));
}

struct ShowCase {
    const char* name;
    ui::ShowState show;
    std::optional<ui::Rect> rect;
    std::function<void(const QWidget&)> check;
};

TEST_F(BackendTest, WindowsOpenMaximisedOrAtTheirRectangle) {
    const ShowCase cases[] = {
        {"maximised fills the screen", ui::ShowState::Maximised, std::nullopt,
         [](const QWidget& window) {
             const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
             EXPECT_TRUE(window.isMaximized());
             EXPECT_TRUE(window.frameGeometry().contains(available.center()));
             EXPECT_GE(window.width(), available.width() * 9 / 10);
             EXPECT_GE(window.height(), available.height() * 9 / 10);
         }},
        {"frame at the rectangle's corner, its size inside", ui::ShowState::Normal,
         ui::Rect{10, 20, 300, 200},
         [](const QWidget& window) {
             EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 20));
             EXPECT_EQ(window.size(), QSize(300, 200));
         }},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::WindowSpec spec;
        spec.show = c.show;
        spec.rect = c.rect;
        RecordingWindow& procedure = NewWindowProcedure("main");
        ui::Window& window = OpenWindow(procedure, spec);
        c.check(QtWindow(window));
        EXPECT_EQ(procedure.lastSize.width, window.ClientSize().width);
        EXPECT_EQ(procedure.lastSize.height, window.ClientSize().height);
        window.Destroy();
    }
}

struct PixelCheck {
    int x;
    int y;
    QRgb rgb;
};

struct PaintCase {
    const char* name;
    std::function<void(ui::Painter&)> paint;
    std::vector<PixelCheck> pixels;
};

constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kInvertedGrey = 0x3F3F3F;

TEST_F(BackendTest, CaptureClientReturnsWhatTheProcedurePaints) {
    const ui::Rect focus{20, 20, 10, 6};
    const PaintCase cases[] = {
        {"nothing painted shows the light grey background",
         [](ui::Painter&) {},
         {{0, 0, kGrey}, {300, 200, kGrey}}},
        {"filled rectangle",
         [](ui::Painter& p) {
             p.FillRectangle({10, 10, 20, 20}, {255, 0, 0});
         },
         {{10, 10, 0xFF0000}, {29, 29, 0xFF0000}, {30, 30, kGrey}}},
        {"outline stays inside the rectangle",
         [](ui::Painter& p) {
             p.SetPen({{0, 0, 255}, 1, ui::PenStyle::Solid});
             p.SetBrush({{0, 0, 0}, true});
             p.DrawRectangle({40, 10, 10, 10});
         },
         {{40, 10, 0x0000FF}, {49, 19, 0x0000FF}, {50, 20, kGrey}, {45, 15, kGrey}}},
        {"inverted rectangle",
         [](ui::Painter& p) {
             p.InvertRectangle({0, 0, 5, 5});
         },
         {{2, 2, kInvertedGrey}, {5, 5, kGrey}}},
        {"focus rectangle dots the border",
         [focus](ui::Painter& p) { p.DrawFocusRectangle(focus); },
         {{20, 20, kInvertedGrey},
          {21, 20, kGrey},
          {22, 20, kInvertedGrey},
          {28, 25, kGrey},
          {29, 25, kInvertedGrey},
          {24, 22, kGrey}}},
        {"a second focus rectangle removes the first",
         [focus](ui::Painter& p) {
             p.DrawFocusRectangle(focus);
             p.DrawFocusRectangle(focus);
         },
         {{20, 20, kGrey}, {22, 20, kGrey}, {20, 22, kGrey}}},
        {"far-away coordinates are cut, not overflowed",
         [](ui::Painter& p) {
             p.FillRectangle({INT_MAX - 5, 0, INT_MAX, 10}, {0, 0, 255});
             p.FillRectangle({-1000000000, 50, 2000000000, 3}, {255, 0, 0});
             p.SetPen({{0, 0, 0}, 3, ui::PenStyle::Solid});
             p.DrawLine({-2000000000, 60}, {2000000000, 60});
             p.DrawPolyline({{100, 100}, {INT_MAX, INT_MAX}, {INT_MIN, 100}});
             p.DrawFocusRectangle({-5, 70, INT_MAX, 10});
             p.DrawRectangle({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
         },
         {{0, 0, kGrey},
          {300, 51, 0xFF0000},
          {300, 60, 0x000000},
          {0, 70, kGrey},
          {1, 70, kInvertedGrey},
          {300, 79, kInvertedGrey},
          {300, 75, kGrey}}},
    };
    RecordingWindow& procedure = NewWindowProcedure("main");
    ui::Window& window = OpenWindow(procedure);
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        procedure.onPaint = c.paint;
        const ui::Image image = window.CaptureClient();
        ASSERT_EQ(image.width, window.ClientSize().width);
        ASSERT_EQ(image.height, window.ClientSize().height);
        for (const PixelCheck& pixel : c.pixels) {
            EXPECT_EQ(PixelAt(image, pixel.x, pixel.y), pixel.rgb) << "at " << pixel.x << "," << pixel.y;
        }
    }
}

TEST_F(BackendTest, TextHangsFromItsTopLeftCorner) {
    RecordingWindow& procedure = NewWindowProcedure("main");
    ui::Size extent;
    procedure.onPaint = [&extent](ui::Painter& p) {
        p.SetFont({"Courier New", 16, 0, ui::Weight::Bold, ui::Pitch::Fixed});
        p.SetTextColour({0, 0, 0});
        p.DrawText({0, 0}, "MMMM");
        extent = p.TextExtent("MMMM");
    };
    ui::Window& window = OpenWindow(procedure);
    const ui::Image image = window.CaptureClient();
    int inked = 0;
    int lowest = -1;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (PixelAt(image, x, y) == 0x000000) {
                ++inked;
                lowest = y;
            }
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_LT(lowest, 16);
    EXPECT_EQ(extent.height, 16);
    EXPECT_GT(extent.width, 30);
}

// ---- Modal dialogs

TEST_F(BackendTest, ModalDialogRoundTrip) {
    ui::Window& window = OpenWindow(NewWindowProcedure("main"));
    ScriptedDialog procedure(log, "FORMEL_DIALOG");
    std::string formula;
    procedure.onCommand = [&formula](ui::DialogHandle& dialog, int id, ui::Notification) {
        if (id != 1) return;
        formula = dialog.Text(101, 50);
        dialog.End(1);
    };
    bool driven = false;
    WhenShown([&] {
        QWidget* dialog = FindShown(QStringLiteral("TOY_INPUT"));
        if (dialog == nullptr) return procedure.handle->End(-1);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Formeleingabe"));
        EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        auto* edit = ControlOf<QLineEdit>(*dialog, 101);
        EXPECT_EQ(dialog->focusWidget(), edit);
        Type(*edit, QStringLiteral("H2O"));
        ControlOf<QAbstractButton>(*dialog, 1)->click();
        driven = true;
    });
    EXPECT_EQ(ui::RunModalDialog(InputDialog(), procedure, &window), 1);
    EXPECT_TRUE(driven);
    EXPECT_EQ(formula, "H2O");
    EXPECT_EQ(log.Take(),
              (Lines{"FORMEL_DIALOG: command 101 edit-changed", "FORMEL_DIALOG: command 101 edit-changed",
                     "FORMEL_DIALOG: command 101 edit-changed", "FORMEL_DIALOG: command 1 clicked"}));
}

struct ButtonKeyCase {
    const char* name;
    ui::ControlKind firstButton;  // id 7
    bool disableFirst;
    std::function<void(QWidget& dialog)> act;
    Lines expected;
};

TEST_F(BackendTest, EnterEscapeAndTheCloseButtonPressDialogButtons) {
    const auto enter = [](QWidget& dialog) {
        PressKey(*ControlOf<QLineEdit>(dialog, 101), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    };
    const ButtonKeyCase cases[] = {
        {"Enter presses the default button",
         ui::ControlKind::DefaultButton,
         false,
         enter,
         {"D: command 7 clicked"}},
        {"Enter without a default button presses id 1",
         ui::ControlKind::Button,
         false,
         enter,
         {"D: command 1 clicked"}},
        {"a disabled default button takes no Enter", ui::ControlKind::DefaultButton, true, enter, {}},
        {"Escape presses id 2",
         ui::ControlKind::DefaultButton,
         false,
         [](QWidget& dialog) { PressKey(*ControlOf<QLineEdit>(dialog, 101), Qt::Key_Escape); },
         {"D: command 2 clicked"}},
        {"the title bar's close button presses id 2",
         ui::ControlKind::DefaultButton,
         false,
         [](QWidget& dialog) { dialog.close(); },
         {"D: command 2 clicked"}},
    };
    ui::Window& window = OpenWindow(NewWindowProcedure("main"));
    for (const ButtonKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::DialogTemplate dialogTemplate =
            Dialog("KEYS", "Tasten", {150, 60},
                   {
                       Control(101, ui::ControlKind::Edit, "", {8, 8, 130, 12}),
                       Control(7, c.firstButton, "&Rechnen", {8, 30, 50, 14}),
                       Control(2, ui::ControlKind::Button, "&Abbruch", {70, 30, 50, 14}),
                   });
        ScriptedDialog procedure(log, "D");
        procedure.onInit = [&c](ui::DialogHandle& dialog) { dialog.SetEnabled(7, !c.disableFirst); };
        WhenShown([&] {
            if (QWidget* dialog = FindShown(QStringLiteral("KEYS"))) c.act(*dialog);
            EXPECT_TRUE(FindShown(QStringLiteral("KEYS")) != nullptr)
                << "the procedure decides whether it ends";
            procedure.handle->End(5);
        });
        EXPECT_EQ(ui::RunModalDialog(dialogTemplate, procedure, &window), 5);
        EXPECT_EQ(log.Take(), c.expected);
    }
}

struct PlacementCase {
    int id;
    const char* className;
};

TEST_F(BackendTest, ControlsAreTheTemplatesInDialogUnits) {
    const ui::DialogTemplate dialogTemplate =
        Dialog("ALL", "Alles", {240, 160},
               {
                   Control(10, ui::ControlKind::Text, "Text", {4, 4, 100, 10}, ui::kCentred),
                   Control(11, ui::ControlKind::Edit, "", {4, 16, 100, 12}),
                   Control(12, ui::ControlKind::Edit, "", {4, 30, 100, 30}, ui::kMultiLine | ui::kVScroll),
                   Control(13, ui::ControlKind::Button, "Knopf", {4, 64, 50, 14}),
                   Control(14, ui::ControlKind::PictureButton, "", {60, 64, 14, 14}),
                   Control(15, ui::ControlKind::CheckBox, "Prüfen", {4, 82, 60, 10}),
                   Control(16, ui::ControlKind::RadioButton, "Wahl", {4, 94, 60, 10}),
                   Control(17, ui::ControlKind::GroupBox, "Gruppe", {110, 4, 120, 60}),
                   Control(18, ui::ControlKind::ListBox, "", {110, 70, 120, 50}, ui::kMultiSelect),
                   Control(19, ui::ControlKind::ComboBox, "", {110, 124, 120, 60}),
                   Control(20, ui::ControlKind::Shade, "", {4, 110, 100, 1}),
               },
               ui::DialogRole::ResultList);
    const PlacementCase cases[] = {
        {10, "QLabel"},          {11, "QLineEdit"}, {12, "QPlainTextEdit"}, {13, "QPushButton"},
        {14, "QAbstractButton"}, {15, "QCheckBox"}, {16, "QRadioButton"},   {17, "QGroupBox"},
        {18, "QListWidget"},     {19, "QComboBox"}, {20, "QFrame"},
    };
    ScriptedDialog procedure(log, "ALL");
    procedure.onInit = [&](ui::DialogHandle& handle) {
        auto& dialog = dynamic_cast<QWidget&>(handle);
        const ui::BaseUnits units = handle.DialogBaseUnits();
        EXPECT_EQ(units.horizontal, MeasureBaseUnits(dialog.font()).horizontal);
        EXPECT_EQ(dialog.size(), ToPixels(dialogTemplate.size, units));
        for (const PlacementCase& c : cases) {
            SCOPED_TRACE(c.className);
            QWidget* control = ControlOf<QWidget>(dialog, c.id);
            ASSERT_NE(control, nullptr);
            EXPECT_STREQ(control->metaObject()->className(), c.className);
            const QRect expected =
                ToPixels(dialogTemplate.controls[static_cast<std::size_t>(c.id - 10)].rect, units);
            EXPECT_EQ(control->pos(), expected.topLeft());
            EXPECT_EQ(control->width(), expected.width());
            if (c.id != 19) {
                EXPECT_EQ(control->height(), expected.height());
            }
        }
        EXPECT_LT(ControlOf<QWidget>(dialog, 19)->height(), ToPixels(ui::Rect{0, 0, 0, 60}, units).height())
            << "a combo box's template height includes its list";
        EXPECT_TRUE(QFontInfo(ControlOf<QListWidget>(dialog, 18)->font()).fixedPitch())
            << "result lists line up";
        EXPECT_EQ(ControlOf<QListWidget>(dialog, 18)->selectionMode(), QAbstractItemView::MultiSelection);
        EXPECT_EQ(ControlOf<QFrame>(dialog, 20)->frameShape(), QFrame::HLine);
        handle.End(3);
    };
    EXPECT_EQ(ui::RunModalDialog(dialogTemplate, procedure, nullptr), 3) << "ended in OnInit, never shown";
}

struct CutCase {
    std::size_t maxChars;
    std::string expected;
};

TEST_F(BackendTest, ControlTextsAreReadCutToCharacters) {
    const ui::DialogTemplate dialogTemplate =
        Dialog("TEXTS", "Texte", {200, 100},
               {
                   Control(101, ui::ControlKind::Edit, "", {4, 4, 150, 12}),
                   Control(102, ui::ControlKind::Edit, "", {4, 20, 150, 30}, ui::kMultiLine),
                   Control(103, ui::ControlKind::Text, "", {4, 54, 150, 10}),
                   Control(104, ui::ControlKind::CheckBox, "", {4, 66, 150, 10}),
                   Control(105, ui::ControlKind::GroupBox, "", {160, 4, 30, 30}),
               });
    const CutCase cases[] = {{0, ""}, {3, "Möß"}, {8, "Mößbauer"}, {100, "Mößbauer-Spektrum"}};
    ScriptedDialog procedure(log, "TEXTS");
    procedure.onInit = [&cases](ui::DialogHandle& dialog) {
        dialog.SetText(101, "Mößbauer-Spektrum");
        for (const CutCase& c : cases) {
            SCOPED_TRACE(c.maxChars);
            EXPECT_EQ(dialog.Text(101, c.maxChars), c.expected);
        }
        for (const int id : {102, 103, 104, 105}) {
            SCOPED_TRACE(id);
            const std::string text = id == 102 ? "Zeile 1\r\nZeile 2" : "Ausbeute in %";
            dialog.SetText(id, text);
            EXPECT_EQ(dialog.Text(id, 100), text);
        }
        EXPECT_EQ(dialog.Text(999, 10), "");
        dialog.End(0);
    };
    ui::RunModalDialog(dialogTemplate, procedure, nullptr);
    EXPECT_TRUE(log.Take().empty()) << "the program's own changes notify nobody";
}

TEST_F(BackendTest, ListsHoldEntriesAndSelectionsAndReportTheUsersChoice) {
    const ui::DialogTemplate dialogTemplate =
        Dialog("LISTS", "Listen", {200, 120},
               {
                   Control(120, ui::ControlKind::ListBox, "", {4, 4, 90, 80}, ui::kMultiSelect),
                   Control(121, ui::ControlKind::ListBox, "", {100, 4, 90, 40}),
                   Control(122, ui::ControlKind::ComboBox, "", {100, 50, 90, 60}),
               });
    ScriptedDialog procedure(log, "L");
    procedure.onInit = [](ui::DialogHandle& dialog) {
        for (const char* line : {"Molmasse", "H2O", "18.01520"}) dialog.AddListItem(120, line);
        EXPECT_EQ(dialog.AddListItem(120, "letzte"), 3);
        EXPECT_EQ(dialog.ListCount(120), 4);
        dialog.SelectListItem(120, 1, true);
        dialog.SelectListItem(120, 2, true);
        dialog.SelectListItem(120, 7, true);
        EXPECT_EQ(dialog.SelectedListItems(120), (std::vector<int>{1, 2}));
        EXPECT_EQ(dialog.Text(120, 20), "") << "a list box has no text";
        dialog.SelectListItem(120, 1, false);
        EXPECT_EQ(dialog.SelectedListItems(120), std::vector<int>{2});
        dialog.SelectListItem(120, -1, false);
        EXPECT_TRUE(dialog.SelectedListItems(120).empty());

        dialog.AddListItem(121, "a");
        dialog.AddListItem(121, "b");
        dialog.SelectListItem(121, 0, true);
        dialog.SelectListItem(121, 1, true);
        EXPECT_EQ(dialog.SelectedListItems(121), std::vector<int>{1}) << "a plain list selects one entry";

        dialog.AddListItem(122, "mol");
        dialog.AddListItem(122, "g");
        dialog.SelectListItem(122, 1, true);
        EXPECT_EQ(dialog.Text(122, 10), "g");
        EXPECT_EQ(dialog.SelectedListItems(122), std::vector<int>{1});
        dialog.SetText(122, "kg");
        EXPECT_EQ(dialog.Text(122, 10), "kg");
        dialog.ClearList(122);
        EXPECT_EQ(dialog.ListCount(122), 0);
    };
    WhenShown([&] {
        QWidget* dialog = FindShown(QStringLiteral("LISTS"));
        if (dialog != nullptr) {
            auto* list = ControlOf<QListWidget>(*dialog, 120);
            const QPoint item = list->visualItemRect(list->item(0)).center();
            Click(*list->viewport(), item);
            SendMouse(*list->viewport(), QEvent::MouseButtonDblClick, item, Qt::LeftButton, Qt::LeftButton);
            SendMouse(*list->viewport(), QEvent::MouseButtonRelease, item, Qt::LeftButton, Qt::NoButton);
            Type(*ControlOf<QComboBox>(*dialog, 122)->lineEdit(), QStringLiteral("t"));
        }
        procedure.handle->End(0);
    });
    ui::RunModalDialog(dialogTemplate, procedure, nullptr);
    const Lines events = log.Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "L: command 120 selection-changed");
    EXPECT_EQ(events[events.size() - 2], "L: command 120 double-clicked");
    EXPECT_EQ(events.back(), "L: command 122 edit-changed");
}

TEST_F(BackendTest, RadioButtonsGroupByGroupBoxAndCheckBoxesToggleThemselves) {
    const ui::DialogTemplate dialogTemplate =
        Dialog("RADIO", "Auswahl", {200, 100},
               {
                   Control(200, ui::ControlKind::GroupBox, "Einheit", {4, 4, 90, 40}),
                   Control(201, ui::ControlKind::RadioButton, "mol", {8, 14, 80, 10}),
                   Control(202, ui::ControlKind::RadioButton, "g", {8, 28, 80, 10}),
                   Control(300, ui::ControlKind::GroupBox, "Ausgabe", {100, 4, 90, 40}),
                   Control(301, ui::ControlKind::RadioButton, "Workpad", {104, 14, 80, 10}),
                   Control(302, ui::ControlKind::RadioButton, "Meldung", {104, 28, 80, 10}),
                   Control(400, ui::ControlKind::CheckBox, "Puffern", {4, 60, 80, 10}),
               });
    ScriptedDialog procedure(log, "R");
    procedure.onInit = [](ui::DialogHandle& dialog) {
        dialog.SetChecked(201, true);
        dialog.SetChecked(301, true);
    };
    WhenShown([&] {
        if (QWidget* dialog = FindShown(QStringLiteral("RADIO"))) {
            ControlOf<QAbstractButton>(*dialog, 202)->click();
            ControlOf<QAbstractButton>(*dialog, 400)->click();
        }
        ui::DialogHandle& handle = *procedure.handle;
        EXPECT_FALSE(handle.IsChecked(201));
        EXPECT_TRUE(handle.IsChecked(202));
        EXPECT_TRUE(handle.IsChecked(301)) << "the other group keeps its choice";
        EXPECT_TRUE(handle.IsChecked(400));
        handle.SetChecked(202, false);
        EXPECT_FALSE(handle.IsChecked(201) || handle.IsChecked(202)) << "the program may clear a group";
        handle.SetChecked(302, true);
        EXPECT_FALSE(handle.IsChecked(301));
        handle.End(0);
    });
    ui::RunModalDialog(dialogTemplate, procedure, nullptr);
    EXPECT_EQ(log.Take(), (Lines{"R: command 202 clicked", "R: command 400 clicked"}));
}

// ---- Button rows

struct PaintCounter final : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST_F(BackendTest, SymbolRowSitsAtTheClientsTopLeftAndShowsProgressAtOnce) {
    ui::WindowSpec spec;
    spec.menu = &ToyMenu();
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    ScriptedDialog& procedure = NewDialogProcedure("row");
    ui::DialogHandle* row =
        ui::CreateModelessDialog(SymbolRow(), procedure, &window, ui::Placement::ChildTopLeft, {});
    ASSERT_NE(row, nullptr);
    auto& widget = dynamic_cast<QWidget&>(*row);
    EXPECT_FALSE(widget.isWindow());
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.mapToGlobal(QPoint(0, 0)), Client(window).mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(widget.size(), ToPixels(ui::Size{200, 22}, row->DialogBaseUnits()));

    // A long computation writes its progress without returning to the event loop.
    ASSERT_TRUE(WaitFor([&] { return QtWindow(window).windowHandle()->isExposed(); }));
    PaintCounter paints;
    ControlOf<QLabel>(widget, 65520)->installEventFilter(&paints);
    row->SetText(65520, "Level 1 ...");
    EXPECT_EQ(ControlOf<QLabel>(widget, 65520)->text(), QStringLiteral("Level 1 ..."));
    EXPECT_GE(paints.count, 1) << "painted at once";

    auto* button = ControlOf<QAbstractButton>(widget, 550);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << "keys stay with the main window";
    const QImage face = button->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2).rgb(), QColor(Qt::red).rgb());
    Click(*button, button->rect().center());
    EXPECT_EQ(log.Take(), Lines{"row: command 550 clicked"});
}

TEST_F(BackendTest, PlotPaletteFloatsBesideItsOwnerAndClosesItself) {
    ui::WindowSpec spec;
    spec.menu = &ToyMenu();
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    ScriptedDialog& procedure = NewDialogProcedure("plot");
    ui::DialogHandle* palette =
        ui::CreateModelessDialog(PlotPalette(), procedure, &window, ui::Placement::Floating, {6, 39});
    ASSERT_NE(palette, nullptr);
    auto& widget = dynamic_cast<QWidget&>(*palette);
    EXPECT_TRUE(widget.isWindow());
    EXPECT_EQ(widget.windowType(), Qt::Tool);
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("Plot"));
    EXPECT_EQ(widget.pos(), Client(window).mapToGlobal(QPoint(0, 0)) +
                                ToPixels(ui::Point{6, 39}, palette->DialogBaseUnits()));

    const QPointer<QWidget> guard = &widget;
    widget.close();
    EXPECT_EQ(log.Take(), (Lines{"plot: system close", "plot: destroyed"}));
    EXPECT_FALSE(guard->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(BackendTest, AModalDialogBlocksOnlyItsOwnerWhileTheButtonRowsStayUsable) {
    ui::Window& main = OpenWindow(NewWindowProcedure("main"));
    ui::Window& other = OpenWindow(NewWindowProcedure("other"));
    ui::DialogHandle* row = ui::CreateModelessDialog(SymbolRow(), NewDialogProcedure("row"), &main,
                                                     ui::Placement::ChildTopLeft, {});
    ASSERT_NE(row, nullptr);
    auto* button = ControlOf<QAbstractButton>(dynamic_cast<QWidget&>(*row), 550);
    ScriptedDialog procedure(log, "D");
    WhenShown([&] {
        Click(*button, button->rect().center());
        SendMouse(Client(main), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
        PressKey(Client(main), Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
        QtWindow(main).close();
        SendMouse(Client(other), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        procedure.handle->End(1);
    });
    ui::RunModalDialog(InputDialog(), procedure, &main);
    EXPECT_EQ(log.Take(), (Lines{"row: command 550 clicked", "other: mouse press 5 5 left held"}));

    SendMouse(Client(main), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(log.Take(), Lines{"main: mouse press 300 300 left held"});
}

TEST_F(BackendTest, ADialogBeneathAMessageBoxWaitsForTheAnswer) {
    ui::Window& main = OpenWindow(NewWindowProcedure("main"));
    ScriptedDialog procedure(log, "D");
    procedure.onCommand = [&main](ui::DialogHandle& dialog, int id, ui::Notification) {
        if (id != 1) return;
        WhenShown([] {
            if (QWidget* input = FindShown(QStringLiteral("TOY_INPUT"))) {
                auto* cancel = ControlOf<QAbstractButton>(*input, 2);
                Click(*cancel, cancel->rect().center());
                PressKey(*ControlOf<QLineEdit>(*input, 101), Qt::Key_Escape);
                input->close();
            }
            if (QWidget* box = FindShown(QStringLiteral("MessageBox"))) {
                box->findChild<QPushButton*>()->click();
            }
        });
        ui::MessageBox(&main, "Formel-Eingabefehler !", " Unbekanntes Element entdeckt !", ui::Icon::Warning);
        dialog.End(1);
    };
    WhenShown([] {
        if (QWidget* input = FindShown(QStringLiteral("TOY_INPUT")))
            ControlOf<QAbstractButton>(*input, 1)->click();
    });
    EXPECT_EQ(ui::RunModalDialog(InputDialog(), procedure, &main), 1);
    EXPECT_EQ(log.Take(), Lines{"D: command 1 clicked"});
}

TEST_F(BackendTest, ScreenshotShowsTheWindowsWithTheModalDialogOnTop) {
    ui::WindowSpec spec;
    spec.show = ui::ShowState::Maximised;
    spec.background = {255, 255, 255};
    spec.menu = &ToyMenu();
    ui::Window& window = OpenWindow(NewWindowProcedure("main"), spec);
    ScriptedDialog procedure(log, "D");
    QImage screen;
    QRect dialogArea;
    WhenShown([&] {
        if (QWidget* dialog = FindShown(QStringLiteral("TOY_INPUT"))) dialogArea = dialog->geometry();
        screen = GrabScreen();
        procedure.handle->End(1);
    });
    ui::RunModalDialog(InputDialog(), procedure, &window);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen.size(), QGuiApplication::primaryScreen()->size());
    const QPoint client = Client(window).mapToGlobal(QPoint(5, 5));
    EXPECT_EQ(screen.pixelColor(client).rgb(), QColor(Qt::white).rgb());
    ASSERT_FALSE(dialogArea.isEmpty());
    EXPECT_EQ(screen.pixelColor(dialogArea.topLeft() + QPoint(3, 3)).rgb(), QColor(0xC0, 0xC0, 0xC0).rgb());
}

// ---- Message boxes

struct MessageCase {
    const char* name;
    ui::Buttons buttons;
    ui::Icon icon;
    QString press;  // a button text, or empty for Escape
    ui::Answer answer;
    QStringList texts;
    QMessageBox::Icon qtIcon;
};

TEST_F(BackendTest, MessageBoxesAskWithGermanButtons) {
    const MessageCase cases[] = {
        {"plain OK",
         ui::Buttons::Ok,
         ui::Icon::Information,
         QStringLiteral("OK"),
         ui::Answer::Ok,
         {QStringLiteral("OK")},
         QMessageBox::Information},
        {"cancelled",
         ui::Buttons::OkCancel,
         ui::Icon::Warning,
         QStringLiteral("Abbrechen"),
         ui::Answer::Cancel,
         {QStringLiteral("Abbrechen"), QStringLiteral("OK")},
         QMessageBox::Warning},
        {"no",
         ui::Buttons::YesNo,
         ui::Icon::Question,
         QStringLiteral("Nein"),
         ui::Answer::No,
         {QStringLiteral("Ja"), QStringLiteral("Nein")},
         QMessageBox::Question},
        {"yes of three",
         ui::Buttons::YesNoCancel,
         ui::Icon::Error,
         QStringLiteral("Ja"),
         ui::Answer::Yes,
         {QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")},
         QMessageBox::Critical},
        {"Escape cancels",
         ui::Buttons::YesNoCancel,
         ui::Icon::None,
         QString(),
         ui::Answer::Cancel,
         {QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")},
         QMessageBox::NoIcon},
        {"Escape says no without Abbrechen",
         ui::Buttons::YesNo,
         ui::Icon::Question,
         QString(),
         ui::Answer::No,
         {QStringLiteral("Ja"), QStringLiteral("Nein")},
         QMessageBox::Question},
    };
    ui::Window& window = OpenWindow(NewWindowProcedure("main"));
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts;
        WhenShown([&] {
            auto* box = qobject_cast<QMessageBox*>(FindShown(QStringLiteral("MessageBox")));
            if (box == nullptr) return;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("No Data, no Fun !"));
            EXPECT_EQ(box->text(), QStringLiteral("Zu wenig Meßwertpaare <X,Y> vorhanden"));
            EXPECT_EQ(box->icon(), c.qtIcon);
            QAbstractButton* pressed = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                texts << button->text();
                if (button->text() == c.press) pressed = button;
            }
            if (pressed != nullptr) {
                pressed->click();
            } else {
                PressKey(*box, Qt::Key_Escape);
            }
        });
        const ui::Answer answer = ui::MessageBox(&window, "Zu wenig Meßwertpaare <X,Y> vorhanden",
                                                 "No Data, no Fun !", c.icon, c.buttons);
        EXPECT_EQ(answer, c.answer);
        texts.sort();
        EXPECT_EQ(texts, c.texts);
    }
}

// ---- File choosers

class FileChooserTest : public BackendTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        for (const char* name : {"h2o.equ", "notiz.txt"}) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override {
        QDir::setCurrent(previous_);
        BackendTest::TearDown();
    }

    QString Path(const char* name) const {
        return QDir(folder_.path()).absoluteFilePath(QString::fromLatin1(name));
    }

    static QFileDialog* ShownChooser() {
        return qobject_cast<QFileDialog*>(FindShown(QStringLiteral("FileChooser")));
    }
    static QLineEdit& NameField(QFileDialog& dialog) {
        return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    // Typed with the keyboard focus in the name field, as a user types.
    static void Enter(QFileDialog& dialog, const QString& name) {
        dialog.activateWindow();
        WaitFor([&dialog] { return dialog.isActiveWindow(); });
        NameField(dialog).setFocus();
        NameField(dialog).setText(name);
        PressKey(NameField(dialog), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

QStringList ListedFiles(QFileDialog& dialog) {
    QStringList names;
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (view == nullptr) return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    }
    return names;
}

TEST_F(FileChooserTest, OpenMatchesThePatternWithoutCaseAndLeavesTheFolder) {
    const ui::FileRequest request{
        ui::FileMode::Open, "Datei öffnen", "Gleichung (*.EQU)", "*.EQU", "EQU", true, true, nullptr};
    QStringList listed;
    QString preset;
    WhenShown([&] {
        QFileDialog* dialog = ShownChooser();
        if (dialog == nullptr) return;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Datei öffnen"));
        preset = NameField(*dialog).text();
        WaitFor([&] { return ListedFiles(*dialog).size() == 1; });
        listed = ListedFiles(*dialog);
        Enter(*dialog, QStringLiteral("h2o"));
        if (dialog->isVisible()) dialog->reject();
    });
    const std::optional<std::string> chosen = ui::ChooseFile(request);
    EXPECT_EQ(preset, QStringLiteral("*.EQU"));
    EXPECT_EQ(listed, QStringList{QStringLiteral("h2o.equ")});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).canonicalFilePath(),
              QFileInfo(Path("h2o.equ")).canonicalFilePath());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(Path("")).canonicalPath());
}

TEST_F(FileChooserTest, CancelChoosesNothing) {
    WhenShown([] {
        if (QFileDialog* dialog = ShownChooser()) dialog->reject();
    });
    EXPECT_FALSE(
        ui::ChooseFile({ui::FileMode::Open, "Datei öffnen", "Meßwerte (*.MSW)", "*.MSW"}).has_value());
}

TEST_F(FileChooserTest, SaveFiltersByATypedPatternAndAsksBeforeReplacing) {
    const ui::FileRequest request{
        ui::FileMode::Save, "Datei speichern", "Gleichung (*.EQU)", "*.EQU", "EQU", false, true, nullptr};
    QStringList filters;
    QString question;
    WhenShown([&] {
        QFileDialog* dialog = ShownChooser();
        if (dialog == nullptr) return;
        Enter(*dialog, QStringLiteral("*.txt"));
        EXPECT_TRUE(dialog->isVisible()) << "a typed pattern names no file";
        filters = dialog->nameFilters();
        QTimer::singleShot(0, qApp, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(FindShown(QStringLiteral("MessageBox")))) {
                question = box->text();
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == QStringLiteral("Nein")) button->click();
                }
            }
        });
        Enter(*dialog, QStringLiteral("h2o.equ"));
        EXPECT_TRUE(dialog->isVisible()) << "not replaced";
        Enter(*dialog, QStringLiteral("neu"));
        if (dialog->isVisible()) dialog->reject();
    });
    const std::optional<std::string> chosen = ui::ChooseFile(request);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Gleichung (*.EQU)"), QStringLiteral("*.txt")}));
    EXPECT_TRUE(question.contains(QStringLiteral("h2o.equ existiert bereits"))) << question.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).fileName(), QStringLiteral("neu.EQU"));
}

// ---- Desktop services

TEST_F(BackendTest, HelpIsShownFromItsStartInOneReusedWindow) {
    ui::ShowHelp("RTX_HELP/MESSWERT.HLP", "Meßwert-Fenster\r\nZeile 2\r\n");
    QWidget* viewer = FindShown(QStringLiteral("HelpViewer"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Hilfe - RTX_HELP/MESSWERT.HLP"));
    auto* text = viewer->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Meßwert-Fenster\nZeile 2\n"));

    text->moveCursor(QTextCursor::End);
    ui::ShowHelp("RTX_HELP/PSE.HLP", "PSE");
    EXPECT_EQ(FindShown(QStringLiteral("HelpViewer")), viewer);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Hilfe - RTX_HELP/PSE.HLP"));
    EXPECT_EQ(text->textCursor().position(), 0);
    viewer->close();
}

TEST_F(BackendTest, ClipboardKeepsTheTextAsGiven) {
    const std::string text = "Molmasse H2O = 18.01520\r\nStöchiometrie";
    EXPECT_TRUE(ui::SetClipboardText(text));
    EXPECT_EQ(ui::ClipboardText(), text);
}

TEST_F(BackendTest, WaitCursorsNestAndAnExtraOffIsHarmless) {
    ui::SetWaitCursor(true);
    {
        const ui::WaitCursor inner;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    ui::SetWaitCursor(false);
    ui::SetWaitCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace ui::qt
