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
        // measured-data files
        {Surface::MainMenu, 122},
        {Surface::MainMenu, 127},
        {Surface::MainMenu, 148},
        {Surface::MainMenu, 131},
        // matrix window
        {Surface::MainMenu, 125},
        {Surface::Key, F(8)},
    };
    return ids;
}

}  // namespace rtx
