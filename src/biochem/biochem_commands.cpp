#include "biochem/biochem_commands.h"

namespace rtx {

bool RunBiochemCommand(State& state, int id, ui::Window* window) {
    return RunSequenceCommand(state, id, window) || RunCalculatorCommand(state, id, window);
}

}  // namespace rtx
