#include <optional>
#include <string>

#include "numerics/dgs_file.h"
#include "numerics/function_commands.h"
#include "numerics/function_dialogs.h"
#include "numerics/ode_commands.h"
#include "numerics/ode_dialogs.h"
#include "numerics/reaction_dialogs.h"
#include "numerics/reaction_report.h"
#include "platform/ui/window.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"

namespace rtx {

namespace {

// The file the user chooses, read whole; nothing after cancelling or for a
// file that is refused (which its box says).
std::optional<ReactionSystem> OpenReactionSystem(State& state, ui::Window* owner) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Open, kDgsPattern, kDgsFilter, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    DgsLoad load = LoadReactionSystem(state.dialogs.fileName);
    if (load.refusal) ShowNumericMessage(owner, *load.refusal);
    return std::move(load.system);
}

void SaveReactionSystemAs(State& state, ui::Window* owner, const ReactionSystem& system) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Save, kDgsPattern, kDgsFilter, owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return;
    if (SaveReactionSystem(state.dialogs.fileName, system) != SaveResult::Saved) ShowSaveFailure(owner);
}

void ShowResult(State& state, ui::Window* owner, const char* title, const std::vector<std::string>& lines) {
    WriteWorkpadResult(state.workpad, title, lines);
    state.dialogs.cancelFlag = false;
    ShowFunctionWorkpad(state, owner);
}

// The initial concentration of every species in turn; nothing after Abbruch.
std::optional<Concentrations> ReadInitialConcentrations(State& state, ui::Window* owner,
                                                        const ReactionSystem& system) {
    Concentrations c{};
    const int species = SpeciesCount(system);
    for (int i = 0; i < species; ++i) {
        const std::optional<double> value =
            ReadFunctionValue(state, owner, InitialValuePrompt(system.species[static_cast<std::size_t>(i)]),
                              kInitialValuePreset);
        if (!value) return std::nullopt;
        c[static_cast<std::size_t>(i)] = *value;
    }
    return c;
}

}  // namespace

void EditReactionSystemCommand(State& state, ui::Window* owner) {
    const ReactionStart start = RunReactionStartDialog(state, owner);
    ReactionSystem system;
    if (start == ReactionStart::Load) {
        const std::optional<ReactionSystem> loaded = OpenReactionSystem(state, owner);
        if (!loaded) return;
        system.reactions = loaded->reactions;
    }
    if (!RunReactionEditDialog(state, owner, system)) return;
    if (const std::optional<NumericMessage> overflow = DeriveSpecies(system))
        ShowNumericMessage(owner, *overflow);
    SaveReactionSystemAs(state, owner, system);
    if (owner != nullptr) owner->Invalidate();
}

void ListReactionSystemCommand(State& state, ui::Window* owner) {
    const std::optional<ReactionSystem> system = OpenReactionSystem(state, owner);
    if (!system) return;
    ShowResult(state, owner, kRateListTitle, RateLawLines(*system));
    ShowResult(state, owner, kSpeciesListTitle, SpeciesEquationLines(*system));
}

void SolveReactionSystemCommand(State& state, ui::Window* owner) {
    const std::optional<ReactionSystem> system = OpenReactionSystem(state, owner);
    if (!system) return;
    const std::optional<Concentrations> initial = ReadInitialConcentrations(state, owner, *system);
    if (!initial) return;
    const std::optional<OdePair> range =
        ReadOdePair(state, owner, kReactionSolveDialogTitle, "X-Startwert :", "X-Endwert :");
    if (!range) return;
    const Concentrations result = IntegrateReactionSystem(*system, *initial, range->upper, range->lower);
    if (const std::optional<NumericMessage> refusal = CheckConcentrations(*system, result)) {
        ShowNumericMessage(owner, *refusal);
        return;
    }
    ShowResult(state, owner, kReactionSolveTitle, ConcentrationLines(*system, result));
}

}  // namespace rtx
