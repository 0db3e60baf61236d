// Program windows on Qt offscreen: menus, keys, polling for Escape, mouse,
// scroll bars, closing, placement and painting.

#include <gtest/gtest.h>

#include "qt/backend_fixture.h"
#include "qt/menu_action.h"

namespace ui::qt {
namespace {

using namespace fixture;
using rtx::test::FindAction;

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

TEST_F(BackendTest, WorkPostedAfterAPaintWaitsWhileTheProgramPollsForEscape) {
    ui::Window& window = OpenWindow(NewWindowProcedure("main"));
    bool ran = false;
    window.PostAfterPaint([&ran] { ran = true; });
    QElapsedTimer computing;
    computing.start();
    while (computing.elapsed() < 80) ui::PollEscape();
    EXPECT_FALSE(ran) << "not while a computation polls";
    EXPECT_TRUE(WaitFor([&ran] { return ran; }));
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

}  // namespace
}  // namespace ui::qt
