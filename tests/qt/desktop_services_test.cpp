// Help, clipboard and wait cursor on Qt offscreen.

#include <gtest/gtest.h>

#include "qt/backend_fixture.h"

namespace ui::qt {
namespace {

using namespace fixture;

TEST_F(BackendTest, HelpIsShownFromItsStartInOneReusedWindow) {
    ui::ShowHelp("RTX_HELP/MESSWERT.HLP", "Meßwert-Fenster\r\nZeile 2\r\n");
    QWidget* viewer = ShownDialog(QStringLiteral("HelpViewer"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Hilfe - RTX_HELP/MESSWERT.HLP"));
    auto* text = viewer->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Meßwert-Fenster\nZeile 2\n"));

    text->moveCursor(QTextCursor::End);
    ui::ShowHelp("RTX_HELP/PSE.HLP", "PSE");
    EXPECT_EQ(ShownDialog(QStringLiteral("HelpViewer")), viewer);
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
