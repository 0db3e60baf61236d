#include "platform/qt/icon_theme.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <filesystem>

namespace ui::qt {
namespace {

namespace fs = std::filesystem;

// A red square in the top left quarter on a grey background.
ui::Picture TestPicture() {
    ui::PictureShape square;
    square.kind = ui::PictureShape::Kind::Rectangle;
    square.points = {{0, 0}, {16, 16}};
    square.penWidth = 0;
    square.filled = true;
    square.fill = {255, 0, 0};
    ui::Picture picture;
    picture.shapes = {square};
    return picture;
}

void ExpectTestPicture(const QImage& image, int size) {
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(image.pixelColor(size / 5, size / 5).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixelColor(size * 4 / 5, size * 4 / 5).rgb(), QColor(192, 192, 192).rgb());
}

TEST(IconTheme, DrawsThePictureAtEverySizeAndAsScalableSvg) {
    const fs::path theme = fs::temp_directory_path() / ("rtx_icon_theme_" + std::to_string(::getpid()));
    ASSERT_TRUE(WriteIconTheme(TestPicture(), theme.string(), "probe"));
    for (const int size : kIconThemeSizes) {
        SCOPED_TRACE(size);
        const fs::path file =
            theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "probe.png";
        ExpectTestPicture(QImage(QString::fromStdString(file.string()), "PNG"), size);
    }
    const QString svgPath = QString::fromStdString((theme / "scalable" / "apps" / "probe.svg").string());
    QFile svgFile(svgPath);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<title>Retortix Kolbenstand</title>"));
    QSvgRenderer svg(svgPath);
    ASSERT_TRUE(svg.isValid());
    QImage drawn(64, 64, QImage::Format_RGB32);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    ExpectTestPicture(drawn, 64);
    fs::remove_all(theme);
}

TEST(IconTheme, AFolderThatCannotBeMadeIsReported) {
    EXPECT_FALSE(WriteIconTheme(TestPicture(), "/proc/rtx-no-icons", "probe"));
}

}  // namespace
}  // namespace ui::qt
