#include "resources/biochem_menu.h"

#include <gtest/gtest.h>

#include <set>

#include "biochem/bio_calculators.h"

namespace rtx {
namespace {

void CollectIds(const std::vector<ui::MenuItem>& items, std::set<int>& ids) {
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::Command) ids.insert(item.id);
        CollectIds(item.items, ids);
    }
}

TEST(BiochemMenuTest, OffersTheSequenceCommandsAndEveryCalculator) {
    std::set<int> menuIds;
    for (const ui::MenuItem& popup : res::BiochemieMenu().popups) CollectIds(popup.items, menuIds);
    std::set<int> expected = {101, 102, 103, 104, 105, 106, 107, 108, 121};
    for (const Calculator& calculator : Calculators()) expected.insert(calculator.id);
    EXPECT_EQ(menuIds, expected);
    EXPECT_EQ(ui::FindMenuCommand(res::BiochemieMenu(), 118)->text, "T2 = V2/V1*T1");
}

}  // namespace
}  // namespace rtx
