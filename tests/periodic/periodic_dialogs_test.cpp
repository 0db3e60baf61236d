#include "resources/periodic_dialogs.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/periodic_menu.h"

namespace rtx {
namespace {

void CollectCommands(const std::vector<ui::MenuItem>& items, std::multiset<int>& ids) {
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::Command) ids.insert(item.id);
        CollectCommands(item.items, ids);
    }
}

TEST(PeriodicResourcesTest, MenuHoldsEveryCommandOnce) {
    std::multiset<int> ids;
    CollectCommands(res::PseMenu().popups, ids);
    std::multiset<int> expected = {930, 931, 932, 933, 934};
    for (int id = 101; id <= 116; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(ui::FindMenuCommand(res::PseMenu(), 930)->text, "Formel-&Exerciser \tF1");
}

TEST(PeriodicResourcesTest, DialogControlsLieInsideTheirDialogAndHaveUniqueIds) {
    for (const ui::DialogTemplate* dialog :
         {&res::ElementDialog(), &res::GruppenWahl(), &res::ZxIdent(), &res::ZyExerciser()}) {
        std::set<int> ids;
        for (const ui::ControlTemplate& control : dialog->controls) {
            EXPECT_GE(control.rect.x, 0) << dialog->name;
            EXPECT_GE(control.rect.y, 0) << dialog->name;
            EXPECT_LE(control.rect.x + control.rect.width, dialog->size.width)
                << dialog->name << " " << control.id;
            EXPECT_LE(control.rect.y + control.rect.height, dialog->size.height)
                << dialog->name << " " << control.id;
            if (control.id == 65535) continue;
            EXPECT_TRUE(ids.insert(control.id).second) << dialog->name << " " << control.id;
        }
    }
}

}  // namespace
}  // namespace rtx
