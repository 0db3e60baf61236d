#include "app/retortix.h"

#include "app/area_registrations.h"
#include "shell/startup.h"

namespace rtx {

void RegisterAreas(Registry& registry) {
    RegisterShell(registry);
    RegisterStoichiometry(registry);
    RegisterMeasurement(registry);
    RegisterMatrix(registry);
    RegisterNumerics(registry);
    RegisterPeriodic(registry);
    RegisterPh(registry);
    RegisterBiochemistry(registry);
    RegisterThermo(registry);
    RegisterParameterFile(registry);
}

int RunRetortix(State& state) {
    Registry registry;
    RegisterAreas(registry);
    return RunProgram(state, registry);
}

}  // namespace rtx
