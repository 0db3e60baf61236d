#pragma once
// What the areas hand to the shell: the handlers of the main menu, the key
// table and the plot palette, the creators of the working windows, the steps
// that put each area's state into its start condition and the views script
// mode prints. The shell dispatches through it and names no area itself;
// src/app/ fills it, one registration file per area.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"

namespace rtx {

// Where an id comes from: a command of the main menu RETORTIX, a key of the
// main window or a button of the plot palette ELEMENT_PLOT. (A SYMBOL_ROW
// button stands for the main menu command its template names.)
enum class Surface { MainMenu, Key, ElementPlot };

struct SurfaceId {
    Surface surface = Surface::MainMenu;
    int id = 0;
    auto operator<=>(const SurfaceId&) const = default;
};

using Handler = std::function<void(State&)>;
// Makes the window, or returns nullptr when it cannot be made.
using WindowCreator = std::function<ui::Window*(State&)>;
// The lines "show NAME" prints in script mode.
using ScriptView = std::function<std::vector<std::string>(const State&)>;

class Registry final {
public:
    // A command of the main menu.
    void AddCommand(int id, Handler handler);
    // A key of the main window stands for a main menu command.
    void AddKey(int virtualKey, int command);
    // A button of the plot palette runs its own action.
    void AddPlotButton(int control, Handler handler);
    void AddWindowCreator(WorkingWindow window, WindowCreator creator);
    // Run at start-up in the order registered, after the shell's own state is reset.
    void AddStartStep(Handler step);
    void AddScriptView(std::string name, ScriptView view);

    // Runs what the id stands for; false when nothing is registered for it.
    bool Run(State& state, SurfaceId id) const;
    bool Handles(SurfaceId id) const { return entries_.contains(id); }
    // The main menu command a key stands for, or 0.
    int CommandOf(SurfaceId id) const;
    const WindowCreator* CreatorOf(WorkingWindow window) const;
    void RunStartSteps(State& state) const;
    const std::vector<std::pair<std::string, ScriptView>>& ScriptViews() const { return scriptViews_; }

    // What was registered more than once; the first registration is the one that acts.
    const std::vector<SurfaceId>& Duplicates() const { return duplicates_; }
    const std::vector<WorkingWindow>& DuplicateCreators() const { return duplicateCreators_; }
    std::vector<SurfaceId> Registered() const;

private:
    struct Entry {
        Handler handler;  // empty when the id stands for a main menu command
        int command = 0;
    };
    void Add(SurfaceId id, Entry entry);

    std::map<SurfaceId, Entry> entries_;
    std::array<WindowCreator, kWorkingWindowCount> creators_{};
    std::vector<Handler> startSteps_;
    std::vector<std::pair<std::string, ScriptView>> scriptViews_;
    std::vector<SurfaceId> duplicates_;
    std::vector<WorkingWindow> duplicateCreators_;
};

// A command, key or button of the main window, dispatched through the
// registry the program runs with; nothing happens for an id without handler.
void RunMainCommand(State& state, int id);
void RunSurfaceId(State& state, SurfaceId id);

}  // namespace rtx
