#include "app/retortix.h"

namespace rtx {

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
    };
    return ids;
}

}  // namespace rtx
