// Every id of the main menu, the key table and both button rows has exactly
// one registered handler, or its area is listed as not built yet.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/retortix.h"
#include "platform/ui/keys.h"
#include "resources/main_menu.h"
#include "resources/shell_dialogs.h"

namespace rtx {
namespace {

constexpr int F(int n) { return ui::vk::F1 + n - 1; }

// The main window's key table with the command each key stands for.
const std::vector<std::pair<int, int>> kKeyTable = {
    {'A', 118},  {'B', 119},  {'E', 112},  {'F', 139},  {'G', 137},  {'K', 140},  {'M', 102},  {'O', 136},
    {'P', 134},  {'R', 114},  {'S', 129},  {'T', 113},  {'U', 190},  {'X', 164},  {F(1), 104}, {F(2), 103},
    {F(3), 126}, {F(4), 132}, {F(5), 916}, {F(6), 128}, {F(7), 124}, {F(8), 125}, {F(9), 147},
};

std::string Name(SurfaceId id) {
    static const char* const kSurfaces[] = {"menu", "key", "ELEMENT_PLOT"};
    return std::string(kSurfaces[static_cast<int>(id.surface)]) + " " + std::to_string(id.id);
}

void CollectCommands(const std::vector<ui::MenuItem>& items, std::set<SurfaceId>& ids) {
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::Command) ids.insert({Surface::MainMenu, item.id});
        CollectCommands(item.items, ids);
    }
}

// Every id the main window's surfaces offer. A SYMBOL_ROW button runs the
// menu command its template names, so the menu's ids cover that row.
std::set<SurfaceId> OfferedIds() {
    std::set<SurfaceId> ids;
    for (const ui::MenuItem& popup : res::RetortixMenu().popups) CollectCommands(popup.items, ids);
    for (const auto& [key, command] : kKeyTable) ids.insert({Surface::Key, key});
    for (const ui::ControlTemplate& control : res::ElementPlot().controls) {
        if (control.kind == ui::ControlKind::PictureButton) ids.insert({Surface::ElementPlot, control.id});
    }
    return ids;
}

class RegistrationTest : public ::testing::Test {
protected:
    RegistrationTest() { RegisterAreas(registry); }
    Registry registry;
};

TEST_F(RegistrationTest, EveryOfferedIdIsRegisteredOnceOrListedAsNotBuiltYet) {
    const std::vector<SurfaceId>& pending = NotBuiltYet();
    EXPECT_TRUE(registry.Duplicates().empty()) << "registered twice: " << Name(registry.Duplicates().front());
    EXPECT_TRUE(registry.DuplicateCreators().empty());
    for (const SurfaceId& id : OfferedIds()) {
        const auto listed = std::count(pending.begin(), pending.end(), id);
        EXPECT_EQ(listed + (registry.Handles(id) ? 1 : 0), 1) << Name(id);
    }
}

TEST_F(RegistrationTest, NothingIsRegisteredOrListedThatTheMainWindowDoesNotOffer) {
    const std::set<SurfaceId> offered = OfferedIds();
    for (const SurfaceId& id : registry.Registered()) EXPECT_TRUE(offered.contains(id)) << Name(id);
    for (const SurfaceId& id : NotBuiltYet()) EXPECT_TRUE(offered.contains(id)) << Name(id);
}

TEST_F(RegistrationTest, KeysStandForTheirRegisteredCommands) {
    for (const auto& [key, command] : kKeyTable) {
        const SurfaceId id{Surface::Key, key};
        if (!registry.Handles(id)) continue;
        EXPECT_EQ(registry.CommandOf(id), command) << Name(id);
        EXPECT_TRUE(registry.Handles({Surface::MainMenu, command})) << Name(id);
    }
}

TEST_F(RegistrationTest, EverySymbolRowButtonRunsARegisteredOrListedCommand) {
    const std::vector<SurfaceId>& pending = NotBuiltYet();
    for (const auto& [button, command] : res::kSymbolRowCommands) {
        const SurfaceId id{Surface::MainMenu, command};
        const auto listed = std::count(pending.begin(), pending.end(), id);
        EXPECT_EQ(listed + (registry.Handles(id) ? 1 : 0), 1) << "SYMBOL_ROW " << button;
    }
}

}  // namespace
}  // namespace rtx
