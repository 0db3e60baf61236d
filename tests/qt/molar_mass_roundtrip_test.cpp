// The whole program on the Qt backend: start-up, the about box, the molar mass
// of H2O through the real formula dialog, and the workpad list it fills.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/retortix.h"
#include "qt/app_driver.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace {

using rtx::test::CloseAboutBox;
using rtx::test::ControlOf;
using rtx::test::RunDeadline;
using rtx::test::ShownDialog;
using rtx::test::UserDriver;

// RunRetortix returns once the main window is gone, so the user's part is queued as steps
// beforehand and the last step destroys that window to end the run.
TEST(MolarMassRoundTrip, FormulaDialogFillsTheWorkpadList) {
    auto state = std::make_unique<rtx::State>();
    if (const char* home = std::getenv("RTX_HOME")) state->shell.programFolder = home;
    QStringList workpadEntries;
    // The start value differs from the expected empty text, so a dialog step that didn't run can't
    // pass for an empty preset.
    QString formulaPreset = "unread";

    UserDriver driver({
        [] {
            QWidget* about = ShownDialog("DESIGN");
            if (about == nullptr) return false;
            ControlOf<QAbstractButton>(*about, 1)->click();
            return true;
        },
        [&] {
            // Ctrl+M and M land here; the menu command is the same.
            QTimer::singleShot(0, [&] { rtx::RunMainCommand(*state, 102); });
            // The zero timer runs the command from the event loop, after this step has returned;
            // called directly, the command would open its dialog while the step was still active.
            return true;
        },
        [&] {
            QWidget* input = ShownDialog("MOLMASS_INPUT");
            if (input == nullptr) return false;
            auto* edit = ControlOf<QLineEdit>(*input, 101);
            // The preset has to be read before setText overwrites it.
            formulaPreset = edit->text();
            edit->setText("H2O");
            ControlOf<QAbstractButton>(*input, 1)->click();
            return true;
        },
        [&] {
            QWidget* workpad = ShownDialog("ZPAD");
            if (workpad == nullptr) return false;
            auto* list = ControlOf<QListWidget>(*workpad, 110);
            for (int i = 0; i < list->count(); ++i) workpadEntries << list->item(i)->text();
            ControlOf<QAbstractButton>(*workpad, 1)->click();
            return true;
        },
        [&] {
            // While the workpad is still shown the step reports false, so the main window isn't
            // destroyed under an open dialog.
            if (ShownDialog("ZPAD") != nullptr) return false;
            state->shell.mainWindow->Destroy();
            return true;
        },
    });
    const RunDeadline deadline("the round trip", 20000);

    EXPECT_EQ(rtx::RunRetortix(*state), 0);
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(formulaPreset, "");
    // The entries are compared in list order with their blanks, the spacer row included. The mass
    // matches 2 * 1.0079 + 15.9994 = 18.0152, written with five decimals.
    EXPECT_EQ(workpadEntries,
              (QStringList{"Molmassenbestimmung einer chemischen Formel ", " ", " Molmasse H2O = 18.01520"}));
    EXPECT_EQ(state->dialogs.currentFormula, "H2O");
}

}  // namespace
