#include "app/retortix.h"

namespace rtx {

// One id a line, so that an area landing takes out exactly its lines.
const std::vector<SurfaceId>& NotBuiltYet() {
    static const std::vector<SurfaceId> ids = {};
    return ids;
}

}  // namespace rtx
