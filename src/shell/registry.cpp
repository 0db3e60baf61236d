#include "shell/registry.h"

namespace rtx {

void Registry::Add(SurfaceId id, Entry entry) {
    if (!entries_.emplace(id, std::move(entry)).second) duplicates_.push_back(id);
}

void Registry::AddCommand(int id, Handler handler) { Add({Surface::MainMenu, id}, {std::move(handler), 0}); }

void Registry::AddKey(int virtualKey, int command) { Add({Surface::Key, virtualKey}, {{}, command}); }

void Registry::AddPlotButton(int control, Handler handler) {
    Add({Surface::ElementPlot, control}, {std::move(handler), 0});
}

void Registry::AddWindowCreator(WorkingWindow window, WindowCreator creator) {
    WindowCreator& slot = creators_[static_cast<std::size_t>(window)];
    if (slot) {
        duplicateCreators_.push_back(window);
        return;
    }
    slot = std::move(creator);
}

void Registry::AddStartStep(Handler step) { startSteps_.push_back(std::move(step)); }

void Registry::AddScriptView(std::string name, ScriptView view) {
    scriptViews_.emplace_back(std::move(name), std::move(view));
}

bool Registry::Run(State& state, SurfaceId id) const {
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return false;
    if (entry->second.handler) {
        entry->second.handler(state);
        return true;
    }
    return Run(state, {Surface::MainMenu, entry->second.command});
}

int Registry::CommandOf(SurfaceId id) const {
    const auto entry = entries_.find(id);
    return entry == entries_.end() || entry->second.handler ? 0 : entry->second.command;
}

const WindowCreator* Registry::CreatorOf(WorkingWindow window) const {
    const WindowCreator& creator = creators_[static_cast<std::size_t>(window)];
    return creator ? &creator : nullptr;
}

void Registry::RunStartSteps(State& state) const {
    for (const Handler& step : startSteps_) step(state);
}

std::vector<SurfaceId> Registry::Registered() const {
    std::vector<SurfaceId> ids;
    for (const auto& [id, entry] : entries_) ids.push_back(id);
    return ids;
}

void RunSurfaceId(State& state, SurfaceId id) {
    if (state.shell.registry != nullptr) state.shell.registry->Run(state, id);
}

void RunMainCommand(State& state, int id) { RunSurfaceId(state, {Surface::MainMenu, id}); }

}  // namespace rtx
