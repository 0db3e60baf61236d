#include "platform/script/recording_painter.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace ui::script {
namespace {

constexpr Colour kRed{255, 0, 0};

// The image as rows of characters: '.' white, '#' black, 'r' red, '?' anything else.
std::string Picture(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned int pixel = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            rows += pixel == 0xFFFFFF ? '.' : pixel == 0 ? '#' : pixel == 0xFF0000 ? 'r' : '?';
        }
        rows += '\n';
    }
    return rows;
}

struct PaintCase {
    const char* name;
    std::function<void(Painter&)> paint;
    const char* picture;
};

TEST(RecordingPainter, DrawsShapesIntoTheImageAndClipsThem) {
    const PaintCase cases[] = {
        {"line leaves out its end point",
         [](Painter& p) {
             p.DrawLine({0, 1}, {4, 1});
         },
         "......\n####..\n......\n......\n"},
        {"diagonal polyline",
         [](Painter& p) {
             p.DrawPolyline({{0, 0}, {3, 3}, {5, 3}});
         },
         "#.....\n.#....\n..#...\n...##.\n"},
        {"dotted pen",
         [](Painter& p) {
             p.SetPen({kBlack, 1, PenStyle::Dotted});
             p.DrawLine({0, 0}, {6, 0});
         },
         "#.#.#.\n......\n......\n......\n"},
        {"wide pen",
         [](Painter& p) {
             p.SetPen({kBlack, 3, PenStyle::Solid});
             p.DrawLine({2, 1}, {3, 1});
         },
         ".###..\n.###..\n.###..\n......\n"},
        {"no pen",
         [](Painter& p) {
             p.SetPen({kBlack, 1, PenStyle::None});
             p.DrawLine({0, 0}, {6, 0});
         },
         "......\n......\n......\n......\n"},
        {"rectangle: brush inside, pen around",
         [](Painter& p) {
             p.SetBrush({kRed, false});
             p.DrawRectangle({1, 0, 4, 4});
         },
         ".####.\n.#rr#.\n.#rr#.\n.####.\n"},
        {"hollow rectangle",
         [](Painter& p) {
             p.SetBrush({kRed, true});
             p.DrawRectangle({0, 0, 3, 3});
         },
         "###...\n#.#...\n###...\n......\n"},
        {"fill and invert",
         [](Painter& p) {
             p.FillRectangle({-5, -5, 7, 7}, kRed);
             p.InvertRectangle({1, 1, 9, 1});
         },
         "rr....\nr?####\n......\n......\n"},
        {"focus rectangle twice leaves nothing",
         [](Painter& p) {
             p.DrawFocusRectangle({0, 0, 5, 3});
             p.DrawFocusRectangle({0, 0, 5, 3});
         },
         "......\n......\n......\n......\n"},
        {"focus rectangle is dotted",
         [](Painter& p) {
             p.DrawFocusRectangle({0, 0, 5, 3});
         },
         "#.#.#.\n......\n#.#.#.\n......\n"},
        {"far coordinates are clipped, not walked",
         [](Painter& p) {
             p.DrawLine({INT_MIN, 2}, {INT_MAX, 2});
         },
         "......\n......\n######\n......\n"},
        {"texts are not rasterised",
         [](Painter& p) {
             p.DrawText({0, 0}, "Text");
         },
         "......\n......\n......\n......\n"},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image image{6, 4, std::vector<unsigned int>(24, 0xFFFFFF)};
        RecordingPainter painter(&image);
        c.paint(painter);
        EXPECT_EQ(Picture(image), c.picture);
    }
}

TEST(RecordingPainter, MeasuresWithFixedMetricsAndKeepsTextsWithoutAnImage) {
    RecordingPainter painter;
    EXPECT_EQ(painter.TextExtent("Öl").width, 16);
    EXPECT_EQ(painter.TextExtent("Öl").height, 16);
    Font font;
    font.height = 13;
    font.width = 7;
    painter.SetFont(font);
    EXPECT_EQ(painter.TextExtent("abc").width, 21);
    painter.DrawLine({0, 0}, {10, 10});
    painter.DrawText({3, 4}, "x");
    ASSERT_EQ(painter.Texts().size(), 1u);
    EXPECT_EQ(painter.Texts()[0].topLeft.y, 4);
}

}  // namespace
}  // namespace ui::script
