// Modal dialogs from templates on Qt offscreen: controls, keys, texts, lists
// and buttons.

#include <gtest/gtest.h>

#include "qt/backend_fixture.h"

namespace ui::qt {
namespace {

using namespace fixture;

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
        QWidget* dialog = ShownDialog(QStringLiteral("TOY_INPUT"));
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
            if (QWidget* dialog = ShownDialog(QStringLiteral("KEYS"))) c.act(*dialog);
            EXPECT_TRUE(ShownDialog(QStringLiteral("KEYS")) != nullptr)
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
        EXPECT_EQ(dialog.ListItemText(120, 1), "H2O");
        EXPECT_EQ(dialog.ListItemText(120, 4), "") << "beyond the list";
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
        EXPECT_EQ(dialog.ListItemText(122, 0), "mol");
        EXPECT_EQ(dialog.SelectedListItems(122), std::vector<int>{1});
        dialog.SetText(122, "kg");
        EXPECT_EQ(dialog.Text(122, 10), "kg");
        dialog.ClearList(122);
        EXPECT_EQ(dialog.ListCount(122), 0);
    };
    WhenShown([&] {
        QWidget* dialog = ShownDialog(QStringLiteral("LISTS"));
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
        if (QWidget* dialog = ShownDialog(QStringLiteral("RADIO"))) {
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

}  // namespace
}  // namespace ui::qt
