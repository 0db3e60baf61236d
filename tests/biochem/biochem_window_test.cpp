#include "biochem/biochem_window.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

TEST(BiochemWindowTest, SitsBelowTheMiddleOfTheScreenAcrossItsWidth) {
    const ui::Rect large = BioWindowRect({1024, 768});
    EXPECT_EQ(large.x, 80);
    EXPECT_EQ(large.y, 320);
    EXPECT_EQ(large.width, 924);
    EXPECT_EQ(large.height, 90);
    EXPECT_EQ(BioWindowRect({640, 480}).y, 300);
    EXPECT_EQ(BioWindowRect({640, 481}).y, 320);
}

}  // namespace
}  // namespace rtx
