/*
 * Renders a small picture of coloured shapes at several sizes and checks sampled pixels, then
 * makes the same picture the application icon and checks which sizes the icon offers. The shapes
 * are given in units of a 32-unit grid and the samples as fractions of the image, so one table of
 * cases serves all the sizes.
 */
#include "platform/qt/picture_renderer.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/screen.h"

namespace ui::qt {
namespace {

constexpr ui::Colour kRed{255, 0, 0};
constexpr ui::Colour kBlue{0, 0, 255};

ui::PictureShape Shape(ui::PictureShape::Kind kind, std::vector<ui::Point> points, ui::Colour fill) {
    ui::PictureShape shape;
    shape.kind = kind;
    shape.points = std::move(points);
    shape.penWidth = 0;
    shape.filled = true;
    shape.fill = fill;
    return shape;
}

// A red square in the top left quarter, a blue disc in the bottom right one,
// and shapes with too few points, which are left out.
ui::Picture TestPicture() {
    ui::Picture picture;
    picture.grid = 32;
    // The incomplete shapes come last and in blue, so drawing them could show up over the red
    // square or the background. The polygon's two points span the diagonal, on which the samples
    // at 0.2 and 0.98 lie.
    picture.shapes = {
        Shape(ui::PictureShape::Kind::Rectangle, {{0, 0}, {16, 16}}, kRed),
        Shape(ui::PictureShape::Kind::Ellipse, {{16, 16}, {32, 32}}, kBlue),
        Shape(ui::PictureShape::Kind::Polygon, {{0, 0}, {32, 32}}, kBlue),
        Shape(ui::PictureShape::Kind::Line, {{0, 0}}, kBlue),
        Shape(ui::PictureShape::Kind::Text, {}, kBlue),
    };
    return picture;
}

struct PixelCase {
    const char* name;
    double x;  // fractions of the rendered size
    double y;
    QColor colour;
};

TEST(PictureRenderer, ScalesTheDesignGridToEverySize) {
    const PixelCase cases[] = {
        {"inside the square", 0.2, 0.2, Qt::red},
        {"inside the disc", 0.75, 0.75, Qt::blue},
        {"background beside them", 0.8, 0.2, QColor(192, 192, 192)},
        {"corner outside the disc", 0.98, 0.98, QColor(192, 192, 192)},
    };
    for (const int size : {16, 32, 64}) {
        const QImage image = RenderPicture(TestPicture(), {size, size});
        // The size must be right before pixels are read, as the sample positions are computed from
        // it.
        ASSERT_EQ(image.size(), QSize(size, size));
        for (const PixelCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size << " px");
            // The fractions are cut to whole pixels: 0.98 gives pixel 15 of 16, 31 of 32 and 62 of
            // 64, so the samples stay inside the image.
            const QColor actual =
                image.pixelColor(static_cast<int>(c.x * size), static_cast<int>(c.y * size));
            EXPECT_EQ(actual.rgb(), c.colour.rgb());
        }
    }
}

TEST(PictureRenderer, ApplicationIconHoldsTheFourSizes) {
    ui::SetApplicationIcon(TestPicture());
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    // Further sizes in the icon are allowed; just these four have to be there.
    for (const int size : {16, 32, 48, 64}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

}  // namespace
}  // namespace ui::qt
