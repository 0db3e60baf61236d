#include "resources/pictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace rtx {
namespace {

using ui::Colour;
using ui::Picture;
using ui::PictureShape;
using ui::Point;

constexpr int kGrid = 32;

constexpr Colour kInk{0, 0, 0};
constexpr Colour kPaper{255, 255, 255};
constexpr Colour kButtonFace = ui::kLightGrey;
constexpr Colour kIconBackground{214, 232, 248};
constexpr Colour kDarkGrey{90, 90, 90};
constexpr Colour kSteel{150, 150, 160};
constexpr Colour kSilver{205, 205, 215};
constexpr Colour kRed{210, 30, 30};
constexpr Colour kOrange{245, 130, 20};
constexpr Colour kYellow{250, 215, 40};
constexpr Colour kGreen{20, 150, 40};
constexpr Colour kBlue{30, 80, 200};
constexpr Colour kNavy{20, 40, 120};
constexpr Colour kMagenta{220, 40, 220};
constexpr Colour kCyan{40, 210, 230};
constexpr Colour kGlass{225, 242, 255};
constexpr Colour kSky{150, 200, 250};
constexpr Colour kWood{175, 115, 55};

PictureShape Outline(PictureShape::Kind kind, std::vector<Point> points, Colour pen, int width) {
    PictureShape shape;
    shape.kind = kind;
    shape.points = std::move(points);
    shape.pen = pen;
    shape.penWidth = width;
    return shape;
}

PictureShape Filled(PictureShape::Kind kind, std::vector<Point> points, Colour fill, Colour pen, int width) {
    PictureShape shape = Outline(kind, std::move(points), pen, width);
    shape.filled = true;
    shape.fill = fill;
    return shape;
}

PictureShape Line(Point from, Point to, Colour pen, int width) {
    return Outline(PictureShape::Kind::Line, {from, to}, pen, width);
}

PictureShape Polyline(std::vector<Point> points, Colour pen, int width) {
    return Outline(PictureShape::Kind::Polyline, std::move(points), pen, width);
}

PictureShape Polygon(std::vector<Point> points, Colour fill, Colour pen = kInk, int width = 1) {
    return Filled(PictureShape::Kind::Polygon, std::move(points), fill, pen, width);
}

PictureShape Box(Point topLeft, Point bottomRight, Colour fill, Colour pen = kInk, int width = 1) {
    return Filled(PictureShape::Kind::Rectangle, {topLeft, bottomRight}, fill, pen, width);
}

PictureShape Frame(Point topLeft, Point bottomRight, Colour pen, int width) {
    return Outline(PictureShape::Kind::Rectangle, {topLeft, bottomRight}, pen, width);
}

PictureShape Disc(Point topLeft, Point bottomRight, Colour fill, Colour pen = kInk, int width = 1) {
    return Filled(PictureShape::Kind::Ellipse, {topLeft, bottomRight}, fill, pen, width);
}

PictureShape Label(Point centre, std::string text, int height, Colour ink) {
    PictureShape shape = Outline(PictureShape::Kind::Text, {centre}, ink, 1);
    shape.text = std::move(text);
    shape.textHeight = height;
    return shape;
}

// A solid arrow head whose tip points along the direction from -> tip.
PictureShape ArrowHead(Point from, Point tip, int length, Colour fill) {
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double norm = std::hypot(dx, dy);
    const double ux = dx / norm;
    const double uy = dy / norm;
    const double baseX = tip.x - ux * length;
    const double baseY = tip.y - uy * length;
    const double half = length * 0.6;
    const Point left{static_cast<int>(std::lround(baseX - uy * half)),
                     static_cast<int>(std::lround(baseY + ux * half))};
    const Point right{static_cast<int>(std::lround(baseX + uy * half)),
                      static_cast<int>(std::lround(baseY - ux * half))};
    return Polygon({tip, left, right}, fill, fill, 1);
}

Picture Drawn(Colour background, std::vector<PictureShape> shapes) {
    return {kGrid, background, std::move(shapes)};
}

// A flask on a stand: base plate, rod, clamp round the neck, liquid inside.
Picture Emblem(Colour background) {
    return Drawn(background, {
                                 Box({2, 27}, {30, 30}, kDarkGrey),
                                 Box({4, 2}, {7, 27}, kSteel),
                                 Polygon({{16, 12}, {22, 12}, {29, 27}, {9, 27}}, kGlass, kInk, 2),
                                 Polygon({{13, 19}, {25, 19}, {28, 25}, {10, 25}}, kGreen, kGreen, 1),
                                 Box({16, 4}, {22, 13}, kGlass, kInk, 2),
                                 Box({14, 3}, {24, 5}, kGlass, kInk, 1),
                                 Box({7, 7}, {24, 10}, kSteel, kInk, 1),
                                 Disc({15, 20}, {18, 23}, kPaper, kPaper, 0),
                                 Disc({21, 22}, {23, 24}, kPaper, kPaper, 0),
                             });
}

Picture CheckMark() { return Drawn(kButtonFace, {Polyline({{5, 17}, {12, 25}, {27, 7}}, kGreen, 5)}); }

// Element fractions of a formula as the wedges of a pie.
Picture ElementPie() {
    return Drawn(kButtonFace,
                 {
                     Disc({3, 3}, {29, 29}, kBlue, kInk, 2),
                     Polygon({{16, 16}, {16, 3}, {23, 5}, {27, 9}, {29, 16}, {27, 23}}, kRed, kInk, 2),
                     Polygon({{16, 16}, {27, 23}, {23, 27}, {16, 29}, {11, 28}}, kYellow, kInk, 2),
                 });
}

Picture EquationArrow() {
    return Drawn(kButtonFace, {
                                  Label({7, 16}, "A", 15, kNavy),
                                  Label({25, 16}, "B", 15, kNavy),
                                  Line({12, 16}, {18, 16}, kRed, 3),
                                  ArrowHead({12, 16}, {21, 16}, 5, kRed),
                              });
}

// One strand of a double helix running down the picture.
std::vector<Point> HelixStrand(double phase) {
    std::vector<Point> points;
    for (int y = 2; y <= 30; y += 2) {
        const double angle = phase + (y - 2) * std::numbers::pi / 14.0;
        points.push_back({static_cast<int>(std::lround(16 + 9 * std::sin(angle))), y});
    }
    return points;
}

Picture DoubleHelix() {
    std::vector<PictureShape> shapes;
    for (int y : {6, 12, 20, 26}) {
        const double angle = (y - 2) * std::numbers::pi / 14.0;
        const int reach = static_cast<int>(std::lround(9 * std::fabs(std::sin(angle))));
        shapes.push_back(Line({16 - reach, y}, {16 + reach, y}, kGreen, 2));
    }
    shapes.push_back(Polyline(HelixStrand(0.0), kBlue, 3));
    shapes.push_back(Polyline(HelixStrand(std::numbers::pi), kRed, 3));
    return Drawn(kButtonFace, std::move(shapes));
}

// The table's shape in the block colours of the periodic table window: the
// s block, the transition metals, the non-metal staircase, halogens, noble
// gases and the two rows of lanthanoids and actinoids below.
Picture PeriodicTable() {
    return Drawn(kButtonFace, {
                                  Box({1, 3}, {4, 6}, kGreen),
                                  Box({1, 6}, {4, 24}, kMagenta),
                                  Box({4, 6}, {7, 24}, kCyan),
                                  Box({7, 12}, {19, 21}, kRed),
                                  Box({7, 21}, {11, 24}, kRed),
                                  Polygon({{19, 6},
                                           {27, 6},
                                           {27, 18},
                                           {25, 18},
                                           {25, 15},
                                           {23, 15},
                                           {23, 12},
                                           {21, 12},
                                           {21, 9},
                                           {19, 9}},
                                          kGreen),
                                  Polygon({{19, 9},
                                           {21, 9},
                                           {21, 12},
                                           {23, 12},
                                           {23, 15},
                                           {25, 15},
                                           {25, 18},
                                           {27, 18},
                                           {27, 21},
                                           {19, 21}},
                                          kSilver),
                                  Box({27, 6}, {29, 21}, kYellow),
                                  Box({29, 3}, {31, 21}, kPaper),
                                  Box({7, 26}, {25, 30}, kSteel),
                              });
}

Picture ValueTable() {
    return Drawn(kButtonFace, {
                                  Box({3, 3}, {29, 29}, kPaper, kInk, 2),
                                  Box({3, 3}, {29, 13}, kSky, kInk, 2),
                                  Line({16, 3}, {16, 29}, kInk, 2),
                                  Line({3, 21}, {29, 21}, kInk, 1),
                                  Label({10, 8}, "X", 10, kNavy),
                                  Label({23, 8}, "Y", 10, kNavy),
                                  Line({6, 17}, {13, 17}, kBlue, 2),
                                  Line({19, 17}, {26, 17}, kBlue, 2),
                                  Line({6, 25}, {13, 25}, kBlue, 2),
                                  Line({19, 25}, {26, 25}, kBlue, 2),
                              });
}

// Axes with a line through measured points.
Picture Plotter() {
    return Drawn(kButtonFace, {
                                  Box({2, 2}, {30, 30}, kPaper, kInk, 1),
                                  Line({6, 4}, {6, 27}, kInk, 2),
                                  Line({5, 26}, {28, 26}, kInk, 2),
                                  Polyline({{8, 23}, {12, 16}, {16, 19}, {20, 10}, {26, 6}}, kBlue, 3),
                              });
}

// A red cross at each measured point.
void AddMarks(std::vector<PictureShape>& shapes, const std::vector<Point>& points) {
    for (const Point& p : points) {
        shapes.push_back(Line({p.x - 3, p.y}, {p.x + 3, p.y}, kRed, 2));
        shapes.push_back(Line({p.x, p.y - 3}, {p.x, p.y + 3}, kRed, 2));
    }
}

// Measured points and the smooth curve fitted through them.
Picture FitCurve() {
    std::vector<PictureShape> shapes{
        Polyline({{3, 27}, {8, 25}, {13, 22}, {17, 18}, {21, 13}, {25, 8}, {29, 3}}, kBlue, 3)};
    AddMarks(shapes, {{6, 22}, {12, 26}, {18, 13}, {25, 12}});
    return Drawn(kButtonFace, std::move(shapes));
}

Picture FunctionSign() {
    return Drawn(kButtonFace,
                 {
                     Label({16, 12}, "f(x)", 14, kNavy),
                     Polyline({{3, 25}, {7, 21}, {11, 21}, {16, 26}, {21, 28}, {25, 24}, {29, 20}}, kRed, 2),
                 });
}

// Matrix brackets round a 3 x 3 block with its diagonal marked.
Picture Matrix() {
    std::vector<PictureShape> shapes{
        Polyline({{9, 3}, {4, 3}, {4, 29}, {9, 29}}, kInk, 3),
        Polyline({{23, 3}, {28, 3}, {28, 29}, {23, 29}}, kInk, 3),
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Point topLeft{8 + 6 * column, 7 + 7 * row};
            const Colour fill = row == column ? kRed : kBlue;
            shapes.push_back(Box(topLeft, {topLeft.x + 4, topLeft.y + 4}, fill, fill, 0));
        }
    }
    return Drawn(kButtonFace, std::move(shapes));
}

Picture Flame() {
    return Drawn(
        kButtonFace,
        {
            Polygon({{17, 2},
                     {20, 8},
                     {25, 14},
                     {26, 21},
                     {23, 27},
                     {16, 30},
                     {9, 27},
                     {6, 21},
                     {8, 14},
                     {11, 18},
                     {12, 10}},
                    kOrange, kRed, 2),
            Polygon(
                {{16, 13}, {19, 18}, {21, 23}, {19, 27}, {16, 28}, {13, 27}, {11, 23}, {13, 19}, {14, 21}},
                kYellow, kYellow, 1),
        });
}

// "pH" over an indicator strip from acid red to alkaline blue.
Picture PhScale() {
    std::vector<PictureShape> shapes{Label({16, 11}, "pH", 16, kInk)};
    const Colour strip[] = {kRed, kOrange, kYellow, kGreen, kBlue};
    for (int i = 0; i < 5; ++i) {
        shapes.push_back(Box({3 + 5 * i, 22}, {8 + 5 * i, 29}, strip[i], strip[i], 0));
    }
    shapes.push_back(Frame({3, 22}, {28, 29}, kInk, 1));
    return Drawn(kButtonFace, std::move(shapes));
}

Picture FloppyDisk() {
    return Drawn(kButtonFace, {
                                  Polygon({{3, 3}, {25, 3}, {29, 7}, {29, 29}, {3, 29}}, kNavy, kInk, 1),
                                  Box({9, 3}, {23, 12}, kSilver, kInk, 1),
                                  Box({17, 5}, {21, 10}, kNavy, kNavy, 0),
                                  Box({7, 17}, {25, 29}, kPaper, kInk, 1),
                                  Line({10, 21}, {22, 21}, kBlue, 2),
                                  Line({10, 25}, {22, 25}, kBlue, 2),
                              });
}

Picture Clipboard() {
    return Drawn(kButtonFace, {
                                  Box({5, 5}, {27, 30}, kWood, kInk, 1),
                                  Box({8, 9}, {24, 27}, kPaper, kInk, 1),
                                  Box({11, 2}, {21, 8}, kSilver, kInk, 2),
                                  Line({11, 14}, {21, 14}, kDarkGrey, 2),
                                  Line({11, 18}, {21, 18}, kDarkGrey, 2),
                                  Line({11, 22}, {18, 22}, kDarkGrey, 2),
                              });
}

Picture Printer() {
    return Drawn(kButtonFace, {
                                  Box({9, 3}, {23, 13}, kPaper, kInk, 1),
                                  Box({3, 12}, {29, 24}, kSteel, kInk, 2),
                                  Box({24, 15}, {27, 18}, kGreen, kGreen, 0),
                                  Box({8, 20}, {24, 30}, kPaper, kInk, 1),
                                  Line({11, 24}, {21, 24}, kDarkGrey, 2),
                                  Line({11, 27}, {19, 27}, kDarkGrey, 2),
                              });
}

// Numbered axes with a double arrow: the scale of the plot.
Picture AxisScale() {
    std::vector<PictureShape> shapes{
        Line({6, 3}, {6, 28}, kInk, 2),
        Line({4, 26}, {29, 26}, kInk, 2),
    };
    for (int t = 12; t <= 24; t += 6) {
        shapes.push_back(Line({t, 23}, {t, 29}, kInk, 2));
        shapes.push_back(Line({3, 32 - t}, {9, 32 - t}, kInk, 2));
    }
    shapes.push_back(Line({15, 14}, {23, 14}, kRed, 3));
    shapes.push_back(ArrowHead({19, 14}, {28, 14}, 6, kRed));
    shapes.push_back(ArrowHead({19, 14}, {10, 14}, 6, kRed));
    return Drawn(kButtonFace, std::move(shapes));
}

// A magnifier over "A": back to the automatic scale.
Picture ZoomReset() {
    return Drawn(kButtonFace, {
                                  Line({19, 19}, {28, 28}, kDarkGrey, 6),
                                  Disc({3, 3}, {22, 22}, kGlass, kInk, 3),
                                  Label({12, 13}, "A", 12, kRed),
                              });
}

// A landscape picture with a disk: the plot saved as a bitmap.
Picture BitmapExport() {
    return Drawn(kButtonFace,
                 {
                     Box({2, 3}, {28, 25}, kSky, kInk, 2),
                     Disc({18, 6}, {25, 13}, kYellow, kOrange, 1),
                     Polygon({{3, 24}, {11, 12}, {16, 19}, {20, 15}, {27, 24}}, kGreen, kGreen, 1),
                     Polygon({{16, 18}, {28, 18}, {31, 21}, {31, 31}, {16, 31}}, kNavy, kInk, 1),
                     Box({19, 18}, {27, 22}, kSilver, kInk, 1),
                     Box({18, 25}, {29, 31}, kPaper, kInk, 1),
                 });
}

struct NumberedPicture {
    int bitmapId;
    Picture picture;
};

const std::vector<NumberedPicture>& ButtonPictures() {
    static const std::vector<NumberedPicture> pictures{
        {1001, CheckMark()},    {1450, Emblem(kButtonFace)},
        {1550, ElementPie()},   {1560, EquationArrow()},
        {1570, DoubleHelix()},  {1580, PeriodicTable()},
        {1590, ValueTable()},   {1600, Plotter()},
        {1610, FunctionSign()}, {1620, Matrix()},
        {1630, Flame()},        {1640, PhScale()},
        {1650, FloppyDisk()},   {1660, Clipboard()},
        {1670, Printer()},      {1700, FitCurve()},
        {1710, AxisScale()},    {1720, ZoomReset()},
        {1730, BitmapExport()},
    };
    return pictures;
}

}  // namespace

const ui::Picture* FindPicture(int bitmapId) {
    for (const NumberedPicture& entry : ButtonPictures()) {
        if (entry.bitmapId == bitmapId) return &entry.picture;
    }
    return nullptr;
}

const ui::Picture& ApplicationIcon() {
    static const Picture icon = Emblem(kIconBackground);
    return icon;
}

}  // namespace rtx
