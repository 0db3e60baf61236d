#pragma once
// One registration function per area, each in its <area>_registration.cpp.

#include "shell/registry.h"

namespace rtx {

void RegisterShell(Registry& registry);
void RegisterStoichiometry(Registry& registry);
void RegisterMeasurement(Registry& registry);
void RegisterMatrix(Registry& registry);
void RegisterNumerics(Registry& registry);
void RegisterPeriodic(Registry& registry);
void RegisterPh(Registry& registry);
void RegisterBiochemistry(Registry& registry);
void RegisterThermo(Registry& registry);
// Last: its start step restores saved settings over the areas' start condition.
void RegisterParameterFile(Registry& registry);

}  // namespace rtx
