#include "app/retortix.h"
#include "platform/ui/keys.h"

namespace rtx {

namespace {

constexpr int F(int n) { return ui::vk::F1 + n - 1; }

}  // namespace

// One id a line, so that an area landing takes out exactly its lines.
const std::vector<SurfaceId>& NotBuiltYet() {
    static const std::vector<SurfaceId> ids = {
        // parameter file
        {Surface::MainMenu, 109},
        // plotter and its palette
        {Surface::ElementPlot, 700},
        {Surface::ElementPlot, 710},
        {Surface::ElementPlot, 720},
        {Surface::ElementPlot, 730},
        // function window
        {Surface::MainMenu, 124},
        {Surface::MainMenu, 129},
        {Surface::MainMenu, 139},
        {Surface::Key, 'F'},
        {Surface::Key, 'S'},
        {Surface::Key, F(7)},
    };
    return ids;
}

}  // namespace rtx
