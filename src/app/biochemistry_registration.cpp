// Biochemistry: so far the start condition of the sequence title; the
// biochemistry window registers here when it lands.

#include "app/area_registrations.h"

namespace rtx {

void RegisterBiochemistry(Registry& registry) {
    registry.AddStartStep([](State& state) { state.biochem.sequenceTitle.clear(); });
}

}  // namespace rtx
