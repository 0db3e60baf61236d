#include "thermo/reaction_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/message_box.h"
#include "shell/workpad.h"
#include "stoichiometry/equation_dialogs.h"
#include "text/windows1252.h"
#include "thermo/equilibrium_search.h"
#include "thermo/formula_commands.h"
#include "thermo/mass_action.h"
#include "thermo/reaction_thermo.h"
#include "thermo/thermo_constants.h"
#include "thermo/thermo_dialogs.h"

namespace rtx {

namespace {

// The equation from the window's equation dialog with the factors of its
// species; nothing on Abbruch or after the box of a refused factor.
std::optional<std::vector<ReactionSpecies>> EnterReaction(State& state, ui::Window* owner, const char* title,
                                                          SplitMode mode) {
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = title;
    SetWorkpadLine(state.workpad, 0, title);
    SpeciesList list;
    if (RunReactionEquationDialog(state, list, mode, owner) != EquationEntry::Entered) return std::nullopt;
    std::vector<ReactionSpecies> species;
    std::string refused;
    if (!FactorSpecies(list, species, refused)) {
        ui::MessageBox(owner, FactorErrorText(refused), kFactorErrorTitle, ui::Icon::Error);
        return std::nullopt;
    }
    return species;
}

// A concentration is an amount above 0: a negative one would give a quotient
// of the wrong sign or negative concentrations in the equilibrium.
bool ConcentrationAccepted(double concentration) { return concentration > 0.0; }

// One value from the window's one-value dialog; nothing on Abbruch.
std::optional<double> AskValue(State& state, ui::Window* owner, const std::string& prompt,
                               ValueAcceptor accepts = nullptr) {
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = prompt;
    RunThermoValueDialog(state, owner, accepts);
    if (state.dialogs.cancelFlag) return std::nullopt;
    return state.dialogs.firstValue;
}

void ShowResult(State& state, ui::Window* owner, const char* title, const std::vector<std::string>& lines) {
    WriteWorkpadResult(state.workpad, title, lines);
    ShowThermoWorkpad(state, owner);
}

void DefineReactionCommand(State& state, ui::Window* owner) {
    EnterReaction(state, owner, kDefineReactionTitle, SplitMode::WholeEquation);
}

// Each species with the values of the first record of its name; nothing
// after the box of a species without record.
std::optional<std::vector<ReactionTerm>> LookUpTerms(const ThermoDatabase& database,
                                                     const std::vector<ReactionSpecies>& species,
                                                     ui::Window* owner) {
    std::vector<ReactionTerm> terms;
    for (const ReactionSpecies& entry : species) {
        const std::string name = EncodeWindows1252(entry.name);
        const ThermoRecord* found = nullptr;
        for (const ThermoRecord& record : database.records) {
            if (record.name == name) {
                found = &record;
                break;
            }
        }
        if (found == nullptr) {
            ShowThermoMessage(MissingRecordMessage(entry.name), owner);
            return std::nullopt;
        }
        terms.push_back({entry, found->dH, found->S, found->Cp, found->a, found->b, found->c});
    }
    return terms;
}

// The Ulich means the user types for the species without a polynomial; an
// Abbruch leaves 0 for that species.
std::vector<double> AskMeans(State& state, ui::Window* owner, const std::vector<ReactionTerm>& terms,
                             double T) {
    std::vector<double> means(terms.size(), 0.0);
    for (std::size_t k = 0; k < terms.size(); ++k) {
        if (!AsksMeanHeatCapacity(terms[k], T)) continue;
        std::vector<double> samples;
        for (int i = 0; i < AskedSamplingPoints(T); ++i) {
            const std::optional<double> value =
                AskValue(state, owner, AskedHeatCapacityPrompt(terms[k].species.name, i));
            if (!value) break;
            samples.push_back(*value);
        }
        if (samples.size() == static_cast<std::size_t>(AskedSamplingPoints(T))) {
            means[k] = WeightedMeanHeatCapacity(samples);
        }
    }
    return means;
}

enum class Evaluation { Full, EductsOnly, Ulich };

template <Evaluation kind>
void EvaluateReactionCommand(State& state, ui::Window* owner) {
    if (state.thermoPool.Empty()) {
        ShowThermoMessage(EmptyDatabaseMessage(), owner);
        return;
    }
    const SplitMode mode = kind == Evaluation::EductsOnly ? SplitMode::EductsOnly : SplitMode::WholeEquation;
    const auto species = EnterReaction(state, owner, kEvaluateReactionTitle, mode);
    if (!species) return;
    const auto terms = LookUpTerms(state.thermoPool, *species, owner);
    if (!terms) return;

    double T = kReferenceTemperature;
    if (kind == Evaluation::Ulich) {
        for (const ReactionTerm& term : *terms) {
            if (!HasCpPolynomial(term)) ShowThermoMessage(FourthApproximationImpossibleMessage(), owner);
        }
    }
    if (kind != Evaluation::Ulich && !AllHaveCpPolynomial(*terms)) {
        ShowThermoMessage(FixedTemperatureMessage(), owner);
    } else {
        const std::optional<double> typed =
            AskValue(state, owner, kReactionTemperaturePrompt, &TemperatureAccepted);
        if (!typed) return;
        T = *typed;
    }

    if (kind == Evaluation::Ulich) {
        const UlichResult result = EvaluateUlich(*terms, T, AskMeans(state, owner, *terms, T));
        if (!result.Finite()) return ShowThermoMessage(ThermoNotComputableMessage(), owner);
        return ShowResult(state, owner, kUlichTitle, UlichLines(result, T));
    }
    const ReactionEnergies result = EvaluateReaction(*terms, T);
    if (!result.Finite()) return ShowThermoMessage(ThermoNotComputableMessage(), owner);
    ShowResult(state, owner, kReactionTitle, ReactionLines(result, T, kind == Evaluation::EductsOnly));
}

void MassActionConstantCommand(State& state, ui::Window* owner) {
    const double quotient = AskMassActionQuotient(state, owner);
    if (quotient <= 0) return;
    ShowThermoMessage(MassActionConstantMessage(quotient), owner);
}

void EquilibriumCommand(State& state, ui::Window* owner) {
    const auto species = EnterReaction(state, owner, kEquilibriumEquationTitle, SplitMode::WholeEquation);
    if (!species) return;
    std::vector<double> start(species->size(), 0.0);
    for (std::size_t k = 0; k < species->size(); ++k) {
        if ((*species)[k].side != Side::Educt) continue;
        const std::optional<double> value =
            AskValue(state, owner, EductConcentrationPrompt((*species)[k].name), &ConcentrationAccepted);
        if (!value) return;
        start[k] = *value;
    }
    const std::optional<double> lgK = AskValue(state, owner, kEquilibriumConstantPrompt);
    if (!lgK) return;
    // A start concentration that overflowed would stay infinite in the equilibrium.
    const auto finite = [](double value) { return std::isfinite(value); };
    if (!finite(*lgK) || !std::ranges::all_of(start, finite)) {
        return ShowThermoMessage(ThermoNotComputableMessage(), owner);
    }
    const std::optional<int> h = SearchEquilibrium(*species, start, *lgK);
    if (!h) return ShowThermoMessage(EquilibriumUnreachedMessage(), owner);
    const auto concentrations = ConcentrationsAt(*species, start, LimitingEduct(*species, start), *h);
    ShowResult(state, owner, kEquilibriumTitle, EquilibriumLines(*species, concentrations, *lgK));
}

}  // namespace

double AskMassActionQuotient(State& state, ui::Window* owner) {
    const auto species = EnterReaction(state, owner, kMassActionTitle, SplitMode::WholeEquation);
    if (!species) return 0.0;
    std::vector<double> concentrations;
    for (const ReactionSpecies& entry : *species) {
        const std::optional<double> value =
            AskValue(state, owner, ConcentrationPrompt(entry.name), &ConcentrationAccepted);
        if (!value) return 0.0;
        concentrations.push_back(*value);
    }
    const std::optional<double> quotient = MassActionQuotient(*species, concentrations);
    if (!quotient) {
        ShowThermoMessage(EductsZeroMessage(), owner);
        return 0.0;
    }
    return *quotient;
}

const std::map<int, ThermoCommand>& ReactionCommandHandlers() {
    static const std::map<int, ThermoCommand> handlers = {
        {150, DefineReactionCommand},
        {134, EvaluateReactionCommand<Evaluation::Full>},
        {119, EvaluateReactionCommand<Evaluation::EductsOnly>},
        {118, EvaluateReactionCommand<Evaluation::Ulich>},
        {125, MassActionConstantCommand},
        {108, EquilibriumCommand},
    };
    return handlers;
}

}  // namespace rtx
