#include "platform/qt/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/font_mapping.h"

namespace ui::qt {
namespace {

struct RectCase {
    const char* name;
    ui::Rect dialogUnits;
    QRect pixels;
};

TEST(DialogUnits, ConvertWithTheBaseUnitsRoundingHalvesAway) {
    const ui::BaseUnits units{6, 13};
    const RectCase cases[] = {
        {"edit of an input dialog", {8, 32, 199, 12}, {12, 52, 299, 20}},
        {"picture button of the symbol row", {2, 4, 14, 14}, {3, 7, 21, 23}},
        {"origin and empty size", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"negative position", {-3, -5, 4, 8}, {-5, -8, 6, 13}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToPixels(c.dialogUnits, units), c.pixels);
    }
    EXPECT_EQ(ToPixels(ui::Size{645, 22}, units), QSize(968, 36));
    EXPECT_EQ(ToPixels(ui::Point{6, 39}, units), QPoint(9, 63));
}

TEST(DialogUnits, BaseUnitsComeFromTheDialogFont) {
    const QFont font = DialogFont("MS Sans Serif", 8);
    const ui::BaseUnits units = MeasureBaseUnits(font);
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    EXPECT_NEAR(units.horizontal, letters / 52.0, 0.5);
    EXPECT_EQ(units.vertical, metrics.height());
    EXPECT_GT(units.horizontal, 3);
    EXPECT_GT(units.vertical, 8);
}

struct FamilyCase {
    const char* face;
    const char* family;
    bool fixedPitch;
};

TEST(FontMapping, OldFacesBecomeInstalledMetricCompatibleFonts) {
    const FamilyCase cases[] = {
        {"MS Sans Serif", "Liberation Sans", false},
        {"Courier New", "Liberation Mono", true},
        {"Arial", "Liberation Sans", false},
        {"Times New Roman", "Liberation Serif", false},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(SubstituteFamily(c.face), QString::fromLatin1(c.family));
        const QFontInfo resolved(DialogFont(c.face, 10));
        EXPECT_EQ(resolved.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(resolved.fixedPitch(), c.fixedPitch);
    }
    EXPECT_EQ(SubstituteFamily("Symbol"), QStringLiteral("Symbol"));
}

struct PixelFontCase {
    const char* name;
    ui::Font font;
};

TEST(FontMapping, PixelFontsFillTheirCellAndKeepTheAskedWidth) {
    const PixelFontCase cases[] = {
        {"fixed-pitch table font", {"Courier New", 16, 0, Weight::Normal, Pitch::Fixed}},
        {"bold axis labels", {"Arial", 12, 0, Weight::Bold, Pitch::Variable}},
        {"narrowed to 5 pixels", {"Courier New", 16, 5, Weight::Normal, Pitch::Fixed}},
        {"widened to 12 pixels", {"Courier New", 16, 12, Weight::Normal, Pitch::Fixed}},
    };
    for (const PixelFontCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = PixelFont(c.font);
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.height(), c.font.height);
        EXPECT_GE(metrics.height(), c.font.height - 2);
        EXPECT_EQ(font.bold(), c.font.weight == Weight::Bold);
        if (c.font.width > 0) {
            EXPECT_NEAR(metrics.averageCharWidth(), c.font.width, 1);
        }
    }
}

}  // namespace
}  // namespace ui::qt
