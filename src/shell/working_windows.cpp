#include "shell/working_windows.h"

namespace rtx {

namespace {

WindowOpenFlag& FlagOf(State& state, WorkingWindow window) {
    return state.shell.windowOpenFlags[static_cast<std::size_t>(window)];
}

ui::Window* CreateWorkingWindow(State& state, WorkingWindow window) {
    if (state.shell.registry == nullptr) return nullptr;
    const WindowCreator* creator = state.shell.registry->CreatorOf(window);
    return creator != nullptr ? (*creator)(state) : nullptr;
}

}  // namespace

void OpenOrRaise(State& state, WorkingWindow window) {
    WindowOpenFlag& flag = FlagOf(state, window);
    if (flag.open && flag.window != nullptr) {
        flag.window->BringToTop();
        return;
    }
    flag.window = CreateWorkingWindow(state, window);
    flag.open = flag.window != nullptr;
}

Handler OpenOrRaiseCommand(WorkingWindow window) {
    return [window](State& state) { OpenOrRaise(state, window); };
}

void ClearWindowOpenFlag(State& state, WorkingWindow window) { FlagOf(state, window) = WindowOpenFlag{}; }

}  // namespace rtx
