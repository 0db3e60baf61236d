#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace rtx {
namespace {

using ui::Picture;
using ui::PictureShape;

bool SameColour(ui::Colour a, ui::Colour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::size_t PointsNeeded(PictureShape::Kind kind) {
    switch (kind) {
        case PictureShape::Kind::Text:
            return 1;
        case PictureShape::Kind::Polygon:
            return 3;
        default:
            return 2;
    }
}

bool FixedPointCount(PictureShape::Kind kind) {
    return kind != PictureShape::Kind::Polyline && kind != PictureShape::Kind::Polygon;
}

// Something of the shape differs from the picture's background.
bool Shows(const PictureShape& shape, ui::Colour background) {
    if (shape.kind == PictureShape::Kind::Text) return !SameColour(shape.pen, background);
    const bool outlineShows = shape.penWidth > 0 && !SameColour(shape.pen, background);
    const bool fillShows = shape.filled && !SameColour(shape.fill, background);
    return outlineShows || fillShows;
}

// Every fault of the picture, one per line; empty when it is drawable.
std::string Faults(const Picture& picture) {
    std::string faults;
    if (picture.grid <= 0) faults += "no grid\n";
    if (picture.shapes.empty()) faults += "no shapes\n";
    bool anythingShows = false;
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        const PictureShape& shape = picture.shapes[i];
        const std::string where = "shape " + std::to_string(i) + ": ";
        const std::size_t needed = PointsNeeded(shape.kind);
        const bool countFits =
            FixedPointCount(shape.kind) ? shape.points.size() == needed : shape.points.size() >= needed;
        if (!countFits) faults += where + std::to_string(shape.points.size()) + " points\n";
        for (const ui::Point& p : shape.points) {
            if (p.x < 0 || p.y < 0 || p.x > picture.grid || p.y > picture.grid) {
                faults +=
                    where + "point (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") off the grid\n";
            }
        }
        if (shape.kind == PictureShape::Kind::Text && (shape.text.empty() || shape.textHeight <= 0)) {
            faults += where + "text without characters or height\n";
        }
        if (shape.penWidth < 0) faults += where + "negative pen width\n";
        anythingShows = anythingShows || Shows(shape, picture.background);
    }
    if (!anythingShows) faults += "nothing differs from the background\n";
    return faults;
}

struct ButtonCase {
    const char* name;
    int bitmapId;
};

TEST(Pictures, EveryButtonHasADrawablePictureOnItsGrid) {
    const ButtonCase cases[] = {
        {"ok and close", 1001},        {"about box emblem", 1450},
        {"formula quantities", 1550},  {"equation quantities", 1560},
        {"biochemistry window", 1570}, {"periodic table", 1580},
        {"measured data table", 1590}, {"plotter", 1600},
        {"function window", 1610},     {"matrix window", 1620},
        {"thermochemistry", 1630},     {"pH window", 1640},
        {"workpad to file", 1650},     {"workpad to clipboard", 1660},
        {"workpad to printer", 1670},  {"curve type", 1700},
        {"axis scaling", 1710},        {"zoom reset", 1720},
        {"plot as bitmap", 1730},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture* picture = FindPicture(c.bitmapId);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(Faults(*picture), "");
    }
    EXPECT_EQ(Faults(ApplicationIcon()), "");
}

TEST(Pictures, IdsWithoutAButtonHaveNoPicture) {
    const ButtonCase cases[] = {
        {"zero", 0},
        {"control number 0", 1000},
        {"cancel button", 1002},
        {"between rows", 1555},
        {"after the last", 1740},
        {"negative", -1001},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindPicture(c.bitmapId), nullptr);
    }
}

}  // namespace
}  // namespace rtx
