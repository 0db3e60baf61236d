// The pH window's menu holds every command of the window once, under the
// texts its commands are known by.

#include "resources/ph_menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rtx {
namespace {

void CountCommands(const std::vector<ui::MenuItem>& items, std::map<int, int>& counts) {
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::Command) ++counts[item.id];
        CountCommands(item.items, counts);
    }
}

TEST(PhMenu, HoldsEveryCommandOnce) {
    const ui::Menu& menu = res::PhMenu();
    EXPECT_EQ(menu.name, "PH_MENU");
    std::map<int, int> counts;
    CountCommands(menu.popups, counts);
    const int ids[] = {141, 201, 103, 203, 107, 108, 204, 206, 207, 112, 113, 125, 126,
                       127, 120, 121, 115, 116, 117, 118, 119, 110, 111, 106, 104, 105,
                       101, 114, 109, 102, 128, 142, 218, 220, 122, 124, 123};
    for (int id : ids) EXPECT_EQ(counts[id], 1) << id;
    EXPECT_EQ(counts.size(), std::size(ids));
    const struct {
        int id;
        const char* text;
    } texts[] = {{141, "&Starke Säure"},
                 {207, "&n-prot. Säure iterativ"},
                 {112, "pH-Salzlösung Typ HA/B"},
                 {117, "pH von Puffer HA/A-  +  HX"},
                 {142, "Aktivitätskoeffizient (Debye-Hückel)"},
                 {218, "Standardpotentiale Übersicht"},
                 {104, "pK&b - Auskunft"},
                 {123, "&Elektrochemie"}};
    for (const auto& t : texts) EXPECT_EQ(ui::FindMenuCommand(menu, t.id)->text, t.text);
}

}  // namespace
}  // namespace rtx
