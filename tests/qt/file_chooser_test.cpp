// The file choosers on Qt offscreen.

#include <gtest/gtest.h>

#include "qt/backend_fixture.h"

namespace ui::qt {
namespace {

using namespace fixture;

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
        return qobject_cast<QFileDialog*>(ShownDialog(QStringLiteral("FileChooser")));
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
            if (auto* box = qobject_cast<QMessageBox*>(ShownDialog(QStringLiteral("MessageBox")))) {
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

}  // namespace
}  // namespace ui::qt
