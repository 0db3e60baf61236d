// Message boxes on Qt offscreen with their German buttons, and work posted
// after a paint that asks the user.

#include <gtest/gtest.h>

#include "qt/backend_fixture.h"

namespace ui::qt {
namespace {

using namespace fixture;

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
            auto* box = qobject_cast<QMessageBox*>(ShownDialog(QStringLiteral("MessageBox")));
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

TEST_F(BackendTest, WorkPostedByAPaintRunsAfterItAndWorkPostedMeanwhileWaitsForIt) {
    RecordingWindow& procedure = NewWindowProcedure("plot");
    ui::Window* window = nullptr;
    bool painting = false;
    bool posted = false;
    Lines order;
    procedure.onPaint = [&](ui::Painter&) {
        if (window == nullptr || posted) return;
        posted = true;
        painting = true;
        window->PostAfterPaint([&] {
            order.push_back(painting ? "box inside the paint" : "box");
            window->Invalidate();
            window->PostAfterPaint([&] { order.push_back("second"); });
            ui::MessageBox(window, "X-Werte bitte sortieren lassen !", "X-Achsen-Grenzen inkorrekt",
                           ui::Icon::Error);
            order.push_back("answered");
        });
        painting = false;
    };
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(ShownDialog(QStringLiteral("MessageBox")));
        if (box == nullptr) return;
        answer.stop();
        // Let the box's loop run a while: the repaint happens, the second work waits.
        WaitFor([] { return false; }, 100);
        order.push_back("click");
        box->buttons().front()->click();
    });
    answer.start();
    window = &OpenWindow(procedure);
    window->Invalidate();
    EXPECT_TRUE(WaitFor([&] { return order.size() >= 4; }));
    EXPECT_EQ(order, (Lines{"box", "click", "answered", "second"}));
}

}  // namespace
}  // namespace ui::qt
