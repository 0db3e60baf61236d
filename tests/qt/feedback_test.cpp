// Feedback of the Qt backend where the program would otherwise be silent or
// puzzling: tooltips on the picture buttons of both button rows, a word when
// there is no printer, and a maximised main window that visibly restores.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/app_window.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "qt/app_driver.h"
#include "resources/shell_dialogs.h"
#include "shell/state.h"
#include "shell/workpad.h"

namespace {

using rtx::test::ShownDialog;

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

class PlainWindow final : public ui::WindowProcedure {
public:
    void OnClose(ui::Window& window) override { window.Destroy(); }
};

class QuietRow final : public ui::DialogProcedure {
public:
    std::string_view Name() const override { return "ROW"; }
    void OnInit(ui::DialogHandle&) override {}
    void OnCommand(ui::DialogHandle&, int, ui::Notification) override {}
};

class Feedback : public ::testing::Test {
protected:
    ui::Window& OpenMain() {
        ui::WindowSpec spec;
        spec.title = "Retortix Kolbenstand for Windows 1.03";
        spec.show = ui::ShowState::Maximised;
        window_ = ui::CreateAppWindow(spec, procedure_);
        return *window_;
    }
    void TearDown() override {
        if (window_ != nullptr) window_->Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    PlainWindow procedure_;
    ui::Window* window_ = nullptr;
};

TEST_F(Feedback, PictureButtonsOfBothRowsSayWhatTheyDoInGerman) {
    ui::Window& main = OpenMain();
    QuietRow symbolProcedure;
    QuietRow plotProcedure;
    ui::DialogHandle* symbolRow = ui::CreateModelessDialog(rtx::res::SymbolRow(), symbolProcedure, &main,
                                                           ui::Placement::ChildTopLeft, {});
    ui::DialogHandle* plot = ui::CreateModelessDialog(rtx::res::ElementPlot(), plotProcedure, &main,
                                                      ui::Placement::Floating, {6, 39});
    ASSERT_NE(symbolRow, nullptr);
    ASSERT_NE(plot, nullptr);
    const std::vector<std::pair<int, const char*>> tips = {
        {550, "Mengenanteile Formel"}, {560, "Mengenanteile Gleichung"},  {570, "Biochemie-Fenster"},
        {580, "PSE-Fenster"},          {590, "Meßwert-Arbeitsfenster"},   {600, "Meßwertplotter-Fenster"},
        {610, "Numerik-Fenster"},      {620, "LGS-/Matrix-Fenster"},      {630, "Thermochemie-Fenster"},
        {640, "pH-Wert - Fenster"},    {700, "Kurventyp des Graphen"},    {710, "Bemaßung des Graphen"},
        {720, "Zoom zurücksetzen"},    {730, "Graph als Bild speichern"},
    };
    for (const auto& [id, tip] : tips) {
        SCOPED_TRACE(id);
        QWidget* row = dynamic_cast<QWidget*>(id < 700 ? symbolRow : plot);
        const QWidget* button = row->findChild<QWidget*>(QString::number(id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip().toStdString(), tip);
    }
    symbolRow->End(0);
    plot->End(0);
}

TEST_F(Feedback, PrintingWithoutAPrinterSaysSo) {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "this machine has a default printer, so printing would not fail";
    }
    ui::Window& main = OpenMain();
    rtx::Workpad workpad;
    workpad.lines[0] = "Molmassenbestimmung";
    std::string seen;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WaitFor([] { return ShownDialog(QStringLiteral("MessageBox")) != nullptr; }));
        auto* box = static_cast<QMessageBox*>(ShownDialog(QStringLiteral("MessageBox")));
        seen = (box->windowTitle() + " | " + box->text()).toStdString() +
               (box->icon() == QMessageBox::Warning ? " | warning" : " | other icon");
        box->reject();
    });
    rtx::PrintWorkpad(workpad, &main);
    EXPECT_EQ(seen, "Drucken | Kein Drucker eingerichtet | warning");
}

TEST_F(Feedback, TheMaximisedMainWindowRestoresTo80PercentOfTheScreenCentred) {
    ui::Window& main = OpenMain();
    auto& window = dynamic_cast<ui::qt::AppWindow&>(main);
    ASSERT_TRUE(WaitFor([&] { return window.isVisible(); }));
    window.showNormal();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize expected = screen.size() * 80 / 100;
    ASSERT_TRUE(WaitFor([&] { return window.geometry().size() == expected; }))
        << window.geometry().width() << " x " << window.geometry().height();
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 2);
}

}  // namespace
