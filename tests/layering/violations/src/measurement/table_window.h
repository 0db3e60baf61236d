#pragma once
// Window code may include the ui layer and the shell.
#include "platform/ui/window.h"
#include "shell/state.h"
