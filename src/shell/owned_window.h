#pragma once
// Creating a working window: each exists at most once, so its procedure lives
// from one creation to the next, and a new window takes a new procedure only
// after the old window is gone.

#include <memory>

#include "platform/ui/window.h"
#include "shell/state.h"

namespace rtx {

template <typename Procedure>
ui::Window* CreateOwnedWindow(State& state, const ui::WindowSpec& spec) {
    static std::unique_ptr<Procedure> procedure;
    procedure = std::make_unique<Procedure>(state);
    return ui::CreateAppWindow(spec, *procedure);
}

}  // namespace rtx
