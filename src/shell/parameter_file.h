#pragma once
// The parameter file RTX_SYS/RETORTIX.PAR in the program folder: read once at
// start-up into the settings of the plotter, the measured-data table and the
// matrix window, written only on the user's command ("&Parameter sichern").

#include <string>

#include "shell/parameter_record.h"
#include "shell/state.h"
#include "text/safe_save.h"

namespace rtx {

std::string ParameterFilePath(const State& state);

// The settings as the record stores them, and back into their owners.
ParameterRecord CollectParameters(const State& state);
void ApplyParameters(State& state, const ParameterRecord& record);

// Without a readable file every setting takes its default; no message.
void ReadParameterFile(State& state);

// Saves through the save routine, so a failed save keeps the old file;
// makes RTX_SYS when the program folder lacks it.
SaveResult WriteParameterFile(const State& state);

// The command: writes the file and reports a failure.
void SaveParametersCommand(State& state);

}  // namespace rtx
