#pragma once
// Computation that reaches into the ui, the shell and a command file.
#include "platform/ui/window.h"
#include "shell/state.h"
#include "stoichiometry/formula_commands.h"
#include <QString>
