// The shell's own commands: the about box, quitting, formula buffering, the
// help entries, and the workpad as a script view.

#include "app/area_registrations.h"
#include "resources/main_menu.h"
#include "shell/about_box.h"
#include "shell/help_files.h"
#include "shell/main_window.h"

namespace rtx {

namespace {

std::vector<std::string> WorkpadView(const State& state) {
    std::vector<std::string> lines(state.workpad.lines.begin(), state.workpad.lines.end());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

void RegisterShell(Registry& registry) {
    registry.AddCommand(254, ShowAboutBox);
    registry.AddCommand(108, CloseMainWindow);
    registry.AddCommand(res::kFormulaBufferingCommand, ToggleFormulaBuffering);
    for (const HelpEntry& entry : HelpEntries()) {
        registry.AddCommand(entry.command, [file = entry.file](State& state) { OpenHelpFile(state, file); });
    }
    registry.AddScriptView("workpad", WorkpadView);
}

}  // namespace rtx
