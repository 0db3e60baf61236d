// The parameter file: read at start-up, written by command 109.

#include "app/area_registrations.h"
#include "shell/parameter_file.h"

namespace rtx {

namespace {
constexpr int kSaveParametersCommand = 109;
}  // namespace

void RegisterParameterFile(Registry& registry) {
    registry.AddCommand(kSaveParametersCommand, SaveParametersCommand);
    registry.AddStartStep(ReadParameterFile);
}

}  // namespace rtx
