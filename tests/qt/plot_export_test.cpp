// The plotter's picture export on the Qt backend: each further file type is
// chosen in the export's file dialog by its filter with the name typed
// without an ending, or by the typed ending alone, and the written file is checked by its header, its size
// and its contents (pixels of the PNG, an element of the SVG, the PDF's mark).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/retortix.h"
#include "measurement/plotter_commands.h"
#include "platform/qt/app_window.h"
#include "qt/app_driver.h"
#include "qt/measured_pairs.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace {

using rtx::test::CloseAboutBox;
using rtx::test::RunDeadline;
using rtx::test::ShownDialog;
using rtx::test::UserDriver;

struct Export {
    QString filter;
    QString typed;
    QString file;  // the name the chosen type's ending gives the typed one
};

// The last keeps the bitmap type in the list; the typed ending chooses PNG.
const Export kExports[] = {
    {QStringLiteral("PNG-Bild (*.PNG)"), QStringLiteral("bild"), QStringLiteral("bild.PNG")},
    {QStringLiteral("SVG-Grafik (*.SVG)"), QStringLiteral("bild"), QStringLiteral("bild.SVG")},
    {QStringLiteral("PDF-Dokument (*.PDF)"), QStringLiteral("bild"), QStringLiteral("bild.PDF")},
    {QStringLiteral("Bitmap (*.BMP)"), QStringLiteral("plakat.png"), QStringLiteral("plakat.png")}};

void PutPairs(rtx::State& state) {
    constexpr double kX[] = {1, 4, 9};
    constexpr double kY[] = {2, 8, 5};
    rtx::test::PutMeasuredPairs(state, kX, kY);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the type as the user does in the type list, then types the name.
bool AnswerChooser(const Export& answer, QStringList& offered) {
    auto* dialog = qobject_cast<QFileDialog*>(ShownDialog(QStringLiteral("FileChooser")));
    if (dialog == nullptr) return false;
    offered = dialog->nameFilters();
    dialog->selectNameFilter(answer.filter);
    emit dialog->filterSelected(answer.filter);
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(answer.typed);
    static_cast<QDialog*>(dialog)->accept();  // the program's checks, as Enter runs them
    return true;
}

TEST(PlotExportQt, EachFurtherTypeIsWrittenByItsOwnWriter) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    auto state = std::make_unique<rtx::State>();
    if (const char* home = std::getenv("RTX_HOME")) state->shell.programFolder = home;
    const std::size_t plotFlag = static_cast<std::size_t>(rtx::WorkingWindow::Plotter);
    ui::Size client;
    QStringList offered;

    std::vector<UserDriver::Step> steps{
        CloseAboutBox,
        [&] {
            PutPairs(*state);
            QTimer::singleShot(0, [&] { rtx::RunMainCommand(*state, 128); });
            return true;
        },
        [&] {
            const rtx::WindowOpenFlag& flag = state->shell.windowOpenFlags[plotFlag];
            if (!flag.open || flag.window == nullptr) return false;
            client = flag.window->ClientSize();
            return true;
        },
    };
    for (const Export& each : kExports) {
        steps.push_back([&] {
            QTimer::singleShot(0, [&] { rtx::BitmapExportCommand(*state); });
            return true;
        });
        steps.push_back([&] { return AnswerChooser(each, offered); });
        steps.push_back([&] { return QFile::exists(QDir(folder.path()).filePath(each.file)); });
    }
    steps.push_back([&] {
        state->shell.mainWindow->Destroy();
        return true;
    });
    UserDriver driver(std::move(steps));
    const RunDeadline deadline("the export", 30000);

    EXPECT_EQ(rtx::RunRetortix(*state), 0);
    QDir::setCurrent(previous);
    ASSERT_TRUE(driver.Finished());
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("Bitmap (*.BMP)"), QStringLiteral("PNG-Bild (*.PNG)"),
                           QStringLiteral("SVG-Grafik (*.SVG)"), QStringLiteral("PDF-Dokument (*.PDF)")}));
    ASSERT_GT(client.width, 200);
    ASSERT_GT(client.height, 200);
    const QDir dir(folder.path());

    const QByteArray png = Contents(dir.filePath(QStringLiteral("bild.PNG")));
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), QSize(client.width, client.height));
    EXPECT_EQ(image.pixel(60, client.height / 2) & 0xFFFFFFu, 0x000000u);                 // the Y axis
    EXPECT_EQ(image.pixel(client.width / 2, client.height - 15) & 0xFFFFFFu, 0x000000u);  // the X axis
    EXPECT_EQ(image.pixel(client.width / 2, client.height - 55) & 0xFFFFFFu, 0xFFFFFFu);  // the background

    EXPECT_TRUE(Contents(dir.filePath(QStringLiteral("plakat.png"))).startsWith("\x89PNG\r\n\x1a\n"))
        << "the typed ending chooses the type";

    const QByteArray svg = Contents(dir.filePath(QStringLiteral("bild.SVG")));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(
        svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(client.width).arg(client.height).toUtf8()));
    EXPECT_TRUE(svg.contains("<polyline") || svg.contains("<path") || svg.contains("<line"));
    EXPECT_GT(svg.size(), 1000);

    const QByteArray pdf = Contents(dir.filePath(QStringLiteral("bild.PDF")));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    const qsizetype box = pdf.indexOf("/MediaBox");
    ASSERT_GE(box, 0);
    EXPECT_EQ(pdf.mid(box, pdf.indexOf(']', box) - box + 1).toStdString(),
              QStringLiteral("/MediaBox [0 0 %1.000000 %2.000000]")
                  .arg(client.width)
                  .arg(client.height)
                  .toStdString())
        << "one page of the window's size";
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_EQ(
        dir.entryList({QStringLiteral("bild*")}, QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList{QStringLiteral("bild.PDF"), QStringLiteral("bild.PNG"), QStringLiteral("bild.SVG")}))
        << "no temporary file left";
}

}  // namespace
