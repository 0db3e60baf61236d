#include "shell/centre_dialog.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

struct CentreCase {
    const char* name;
    ui::Size screen;
    ui::BaseUnits units;
    int width, height;
    int x, y;
};

TEST(CentreDialog, CentresByBaseUnitsAndNeverLeavesTheScreen) {
    const CentreCase cases[] = {
        {"formula dialog on 1024x768", {1024, 768}, {8, 16}, 215, 77, 297, 307},
        {"workpad with larger units", {1024, 768}, {10, 20}, 283, 172, 158, 169},
        {"wider than the screen", {640, 480}, {8, 16}, 645, 22, 0, 218},
        {"exactly the screen", {430, 154}, {8, 16}, 215, 77, 0, 0},
        {"taller than the screen", {800, 100}, {8, 16}, 100, 200, 300, 0},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Point p = CentredPosition(c.screen, c.units, c.width, c.height);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

}  // namespace
}  // namespace rtx
