// Numerics, statistics and functions: so far the start condition of the
// current function; the function window registers here when it lands.

#include "app/area_registrations.h"

namespace rtx {

void RegisterNumerics(Registry& registry) {
    registry.AddStartStep([](State& state) {
        state.numerics.currentFunctionText.clear();
        state.numerics.currentFunctionName.clear();
    });
}

}  // namespace rtx
