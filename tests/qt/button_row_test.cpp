// The modeless button rows on Qt offscreen, beside modal dialogs.

#include <gtest/gtest.h>

#include "qt/backend_fixture.h"

namespace ui::qt {
namespace {

using namespace fixture;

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
            if (QWidget* input = ShownDialog(QStringLiteral("TOY_INPUT"))) {
                auto* cancel = ControlOf<QAbstractButton>(*input, 2);
                Click(*cancel, cancel->rect().center());
                PressKey(*ControlOf<QLineEdit>(*input, 101), Qt::Key_Escape);
                input->close();
            }
            if (QWidget* box = ShownDialog(QStringLiteral("MessageBox"))) {
                box->findChild<QPushButton*>()->click();
            }
        });
        ui::MessageBox(&main, "Formel-Eingabefehler !", " Unbekanntes Element entdeckt !", ui::Icon::Warning);
        dialog.End(1);
    };
    WhenShown([] {
        if (QWidget* input = ShownDialog(QStringLiteral("TOY_INPUT")))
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
        if (QWidget* dialog = ShownDialog(QStringLiteral("TOY_INPUT"))) dialogArea = dialog->geometry();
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

}  // namespace
}  // namespace ui::qt
