/*
 * Opens the window that shows the current function text and turns its menu commands and function
 * keys into calls on the shared State. Two fixed tables drive it: one leads from a key to a menu
 * id, the other from a menu id to an action. A key press is translated to its id and then handled
 * exactly like the menu command, so behaviour is defined in one place. The window keeps no copy of
 * the function; painting reads it from State.
 */
#include "numerics/function_window.h"

#include <functional>
#include <map>
#include <memory>

#include "numerics/calculus_commands.h"
#include "numerics/fit_commands.h"
#include "numerics/function_commands.h"
#include "numerics/function_dialogs.h"
#include "numerics/ode_commands.h"
#include "numerics/statistics_commands.h"
#include "resources/function_menu.h"
#include "shell/help_files.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {

constexpr int kLeft = 80;
constexpr int kTopOnLargeScreens = 110;
constexpr int kTopOnSmallScreens = 100;
constexpr int kSmallScreenHeight = 480;
// Together with the left edge at 80 this leaves 20 free on the right.
constexpr int kWidthLeftFree = 100;
constexpr int kHeight = 90;
constexpr ui::Point kLabelPosition{10, 10};
// At 8 units per character the 19 characters of the label run from 10 to 162, so the function text
// starts just after it. A longer label or wider font needs a larger value.
constexpr ui::Point kFunctionPosition{168, 10};

using Action = std::function<void(State&, ui::Window*)>;

// Built on the first call and shared by later ones. It must stay a single map returned by
// reference, because OnCommand compares an iterator from one call with end() from another. The ids
// have to agree with those of the menu resource, and a repeated id would be dropped silently in
// favour of its first entry.
const std::map<int, Action>& MenuActions() {
    static const std::map<int, Action> actions = {
        {102, LoadFunctionCommand},
        {112, NewFunctionCommand},
        {124, EditFunctionCommand},
        {104, FunctionValueCommand},
        {101, InsertFunctionCommand},
        {103, RemoveFunctionCommand},
        // Regression, approximation, integration and root finding.
        {107, LineFitCommand},
        {191, [](State& state, ui::Window* owner) { PolynomialFitCommand(state, owner, 2); }},
        {192, [](State& state, ui::Window* owner) { PolynomialFitCommand(state, owner, 3); }},
        {193, [](State& state, ui::Window* owner) { PolynomialFitCommand(state, owner, 4); }},
        {194, [](State& state, ui::Window* owner) { PolynomialFitCommand(state, owner, 5); }},
        {108, [](State& state, ui::Window* owner) { ModelFitCommand(state, owner, FitModel::Exponential); }},
        {109, [](State& state, ui::Window* owner) { ModelFitCommand(state, owner, FitModel::Power); }},
        {110, [](State& state, ui::Window* owner) { ModelFitCommand(state, owner, FitModel::Logarithm); }},
        {111, [](State& state, ui::Window* owner) { ModelFitCommand(state, owner, FitModel::Rational); }},
        {117, SimpsonIntegrationCommand},
        {127, RombergIntegrationCommand},
        {116, NewtonRootCommand},
        // Statistical tests on series files.
        {114, QTestCommand},
        {118, OutlierTestCommand},
        {119, TTestCommand},
        {120, FTestCommand},
        {121, BartlettTestCommand},
        {123, AnalysisOfVarianceCommand},
        {122, CorrelationCommand},
        {125, DetectionLimitCommand},
        // Differential equations and reaction systems.
        {128, RungeKutta4Command},
        {131, RungeKuttaFehlbergCommand},
        {129, StiffOdeCommand},
        {133, EditReactionSystemCommand},
        {132, ListReactionSystemCommand},
        {130, SolveReactionSystemCommand},
        {106, [](State& state, ui::Window*) { OpenHelpFile(state, "RTX_HELP/FUNKTION.HLP"); }},
        {113,
         [](State& state, ui::Window* owner) { RunFunctionHelpDialog(state, owner, FunctionHelp::Parser); }},
        {115, [](State& state,
                 ui::Window* owner) { RunFunctionHelpDialog(state, owner, FunctionHelp::SeriesFiles); }},
    };
    return actions;
}

// The function keys stand for menu commands of the window.
const std::map<int, int>& KeyCommands() {
    static const std::map<int, int> keys = {
        {ui::vk::F1, 102},      // F1
        {ui::vk::F1 + 1, 112},  // F2
        {ui::vk::F1 + 2, 124},  // F3
        {ui::vk::F1 + 3, 104},  // F4
        {ui::vk::F1 + 4, 123},  // F5
        {ui::vk::F1 + 5, 122},  // F6
        {ui::vk::F1 + 6, 133},  // F7
        {ui::vk::F1 + 7, 132},  // F8
        {ui::vk::F1 + 8, 130},  // F9
    };
    return keys;
}

// Holds State by reference, so State must outlive the window.
class FunctionWindow final : public ui::WindowProcedure {
public:
    explicit FunctionWindow(State& state) : state_(state) {}

    void OnCommand(ui::Window& window, int id) override {
        const auto action = MenuActions().find(id);
        // An id without an entry is ignored. The window itself is passed on as the owner for
        // whatever the command opens.
        if (action != MenuActions().end()) action->second(state_, &window);
    }

    void OnKeyDown(ui::Window& window, const ui::KeyEvent& key) override {
        const auto command = KeyCommands().find(key.virtualKey);
        if (command != KeyCommands().end()) OnCommand(window, command->second);
    }

    // The text is fetched anew at each paint, so a changed function appears with the next repaint;
    // nothing in this class requests one. An empty text is shown as a dash.
    void OnPaint(ui::Window&, ui::Painter& painter) override {
        painter.SetFont({"Courier New", 16, 8, ui::Weight::Bold, ui::Pitch::Fixed});
        painter.SetTextColour({0, 0, 0});
        painter.DrawText(kLabelPosition, "Aktuelle Funktion :");
        const std::string& text = state_.numerics.currentFunctionText;
        painter.DrawText(kFunctionPosition, text.empty() ? "-" : text);
    }

    // Nothing else in this class resets the flag; without this the window would still count as
    // open after it is gone.
    void OnDestroy(ui::Window&) override { ClearWindowOpenFlag(state_, WorkingWindow::Function); }

private:
    State& state_;
};

}  // namespace

// Screen size and main window are read from State here, so both must be set before the call. The
// size is not followed afterwards by any code in this class.
ui::Window* CreateFunctionWindow(State& state) {
    const ui::Size screen = state.shell.screenSize;
    ui::WindowSpec spec;
    spec.className = "FUNK_INFO";
    spec.scriptName = "funktion";
    spec.title = "Numerik / Statistik / Funktionen";
    // A height of exactly 480 counts as small. A 1024 x 768 screen gives left 80, top 110, width
    // 924 and height 90; 640 x 480 gives 80, 100, 540 and 90.
    spec.rect = ui::Rect{kLeft, screen.height > kSmallScreenHeight ? kTopOnLargeScreens : kTopOnSmallScreens,
                         screen.width - kWidthLeftFree, kHeight};
    spec.menu = &res::FunktionMenu();
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    return CreateOwnedWindow<FunctionWindow>(state, spec);
}

}  // namespace rtx
