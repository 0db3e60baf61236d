#include "biochem/biochem_window.h"

#include <gtest/gtest.h>

#include <set>

#include "biochem/bio_calculators.h"
#include "resources/biochem_menu.h"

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

void CollectIds(const std::vector<ui::MenuItem>& items, std::set<int>& ids) {
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::Command) ids.insert(item.id);
        CollectIds(item.items, ids);
    }
}

TEST(BiochemWindowTest, TheMenuOffersTheSequenceCommandsAndEveryCalculator) {
    std::set<int> menuIds;
    for (const ui::MenuItem& popup : res::BiochemieMenu().popups) CollectIds(popup.items, menuIds);
    std::set<int> expected = {101, 102, 103, 104, 105, 106, 107, 108, 121};
    for (const Calculator& calculator : Calculators()) expected.insert(calculator.id);
    EXPECT_EQ(menuIds, expected);
    EXPECT_EQ(ui::FindMenuCommand(res::BiochemieMenu(), 118)->text, "T2 = V2/V1*T1");
}

}  // namespace
}  // namespace rtx
