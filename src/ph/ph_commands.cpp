#include "ph/ph_commands.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ph/anion_charge.h"
#include "ph/constants_query.h"
#include "ph/electrolysis.h"
#include "ph/ionic_strength.h"
#include "ph/kinetics_commands.h"
#include "ph/ph_calculations.h"
#include "ph/ph_dialogs.h"
#include "ph/ph_shared_commands.h"
#include "ph/ph_table.h"
#include "ph/salt_formula.h"
#include "ph/solubility.h"
#include "ph/standard_potentials.h"
#include "ph/titration_commands.h"
#include "shell/help_files.h"
#include "stoichiometry/formula_parser.h"

namespace rtx {

namespace {

constexpr const char* kAcidConcentration = "Konzentration der Säure in mol/l :";

void ValueCommand(State& state, const char* prompt, PhMessage (*message)(double), ui::Window* owner) {
    if (const std::optional<double> c = ReadPhValue(state, prompt, owner)) Show(owner, message(*c));
}

// A tabulated entry checked, then its concentration.
void EntryCommand(State& state, PhKind kind, std::optional<PhMessage> (*check)(const PhEntry&),
                  const char* prompt, PhMessage (*message)(const PhEntry&, double), ui::Window* owner) {
    const std::optional<PhEntry> entry = SelectEntry(state, kind, owner);
    if (!entry || !Passes(owner, check(*entry))) return;
    if (const std::optional<double> c = ReadPhValue(state, prompt, owner)) Show(owner, message(*entry, *c));
}

void AmpholyteCommand(State& state, ui::Window* owner) {
    const std::optional<PhEntry> entry = SelectEntry(state, PhKind::Ampholyte, owner);
    if (!entry) return;
    if (RunAmpholyteDialog(state, owner) == AmpholyteMethod::Approximation) {
        Show(owner, AmpholyteApproximationMessage(*entry));
        return;
    }
    if (const auto c = ReadPhValue(state, "Konzentration des Ampholyten in mol/l :", owner)) {
        Show(owner, AmpholyteNewtonMessage(*entry, *c));
    }
}

void IterativeAcidCommand(State& state, ui::Window* owner) {
    const std::optional<double> c = ReadPhValue(state, kAcidConcentration, owner);
    if (!c) return;
    const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid || !Passes(owner, IterativeAcidCheck(*acid))) return;
    if (const auto start = ReadPhValue(state, "Newton-Näherung, bitte Start-pH festlegen :", owner)) {
        Show(owner, IterativeAcidMessage(*acid, *c, *start));
    }
}

void PolyproticAcidCommand(State& state, ui::Window* owner) {
    const std::optional<double> c = ReadPhValue(state, kAcidConcentration, owner);
    if (!c) return;
    if (const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner)) {
        Show(owner, PolyproticAcidMessage(*acid, *c));
    }
}

void SaltCommand(State& state, ui::Window* owner) {
    const std::optional<double> c = ReadPhValue(state, "Konzentration der Salzlösung in mol/l :", owner);
    if (!c) return;
    std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid) return;
    std::optional<PhEntry> base = SelectEntry(state, PhKind::Base, owner);
    if (!base) return;
    Show(owner, SaltMessage(LookupSaltPartners(TablePath(state), std::move(*acid), std::move(*base)), *c));
}

void AcidWithBaseCommand(State& state, ui::Window* owner) {
    const std::optional<PhEntry> acid = SelectEntry(state, PhKind::Acid, owner);
    if (!acid || !Passes(owner, AcidWithBaseAcidCheck(*acid))) return;
    const std::optional<double> ca = ReadPhValue(state, kAcidConcentration, owner);
    if (!ca) return;
    const std::optional<PhEntry> base = SelectEntry(state, PhKind::Base, owner);
    if (!base || !Passes(owner, AcidWithBaseBaseCheck(*base))) return;
    const std::optional<double> cb = ReadPhValue(state, "Konzentration der Base in mol/l :", owner);
    if (!cb) return;
    const std::optional<double> start = ReadPhValue(state, "Start pH-Wert (Iteration) :", owner);
    if (!start || !Passes(owner, AcidWithBaseStartCheck(*start))) return;
    Show(owner, AcidWithBaseMessage(*acid, *ca, *base, *cb, *start));
}

void ConstantsQueryCommand(State& state, PhKind kind, ui::Window* owner) {
    if (const std::optional<PhEntry> entry = SelectEntry(state, kind, owner)) {
        ShowLines(state, ConstantsQueryLines(*entry), owner);
    }
}

void PotentialCommand(State& state, ui::Window* owner) {
    const std::string path = PotentialTablePath(state.shell.programFolder);
    const std::vector<std::string> names = PotentialNames(path).value_or(std::vector<std::string>{});
    const auto chosen = RunPhSelection(state, "POTENTIAL_SELECT", kPotentialSelectHeading, names, owner);
    Show(owner, PotentialMessage(path, chosen));
}

void SolubilityCommand(State& state, ui::Window* owner) {
    const std::string path = SolubilityTablePath(state.shell.programFolder);
    const std::vector<std::string> names = SolubilityNames(path).value_or(std::vector<std::string>{});
    const auto chosen = RunPhSelection(state, "LOESL_SELECT", kSolubilitySelectHeading, names, owner);
    Show(owner, SolubilityMessage(path, chosen));
}

struct SaltSolution {
    std::string formula;
    SaltDescription salt;
    double c = 0.0;
};

// The typed salt formula split, then its concentration.
std::optional<SaltSolution> ReadSaltSolution(State& state, ui::Window* owner) {
    const std::optional<std::string> formula =
        ReadSaltFormula(state, "Anorganische Formel eingeben :", owner);
    if (!formula) return std::nullopt;
    auto split = SplitSaltFormula(*formula, AnionTableCharge);
    if (const PhMessage* refusal = std::get_if<PhMessage>(&split)) Show(owner, *refusal);
    const SaltDescription* salt = std::get_if<SaltDescription>(&split);
    if (salt == nullptr) return std::nullopt;
    const std::optional<double> c = ReadPhValue(state, "Konzentration der Lösung in mol/l :", owner);
    if (!c) return std::nullopt;
    return SaltSolution{*formula, *salt, *c};
}

void IonicStrengthCommand(State& state, ui::Window* owner) {
    if (const std::optional<SaltSolution> solution = ReadSaltSolution(state, owner)) {
        Show(owner, IonicStrengthMessage(solution->salt, solution->formula, solution->c));
    }
}

void ActivityCommand(State& state, ui::Window* owner) {
    const std::optional<SaltSolution> solution = ReadSaltSolution(state, owner);
    if (!solution) return;
    const std::optional<double> t = ReadPhValue(state, "Temperatur (0 - 100 Grad Celsius) :", owner);
    if (!t || !Passes(owner, TemperatureCheck(*t))) return;
    const auto lines = ActivityLines(solution->salt, solution->formula, solution->c, *t);
    if (!lines) {
        Show(owner, NotComputableMessage());
        return;
    }
    ShowLines(state, *lines, owner);
}

void ElectrolysisCommand(State& state, ui::Window* owner) {
    if (!ReadPhFormula(state, "Chem. Formel für interne Molmassenbestimmung", owner)) return;
    const double molarMass = MolarMass(state.stoich.formula.atomCounts, state.stoich.elements);
    if (!(molarMass > 0)) return;
    const std::optional<double> amperes = ReadPhValue(state, "Stromstärke in Ampere eingeben :", owner);
    if (!amperes) return;
    const std::optional<double> seconds = ReadPhValue(state, "Zeit in Sekunden eingeben :", owner);
    if (!seconds) return;
    const std::optional<double> electrons = ReadPhValue(state, "Anzahl Elektronen n :", owner);
    if (!electrons) return;
    Show(owner, ElectrolysisMessage(molarMass, *amperes, *seconds, *electrons));
}

}  // namespace

bool RunPhCommand(State& state, int id, ui::Window* owner) {
    switch (id) {
        case 141:
            ValueCommand(state, "Konzentration der starken Säure in mol/l :", StrongAcidMessage, owner);
            break;
        case 201:
            ValueCommand(state, "Konzentration der starken Base in mol/l :", StrongBaseMessage, owner);
            break;
        case 103:
            EntryCommand(state, PhKind::Acid, WeakAcidCheck,
                         "Konzentration der schwachen Säure in mol/l :", WeakAcidMessage, owner);
            break;
        case 107:
            EntryCommand(state, PhKind::Base, WeakBaseCheck,
                         "Konzentration der schwachen Base in mol/l :", WeakBaseMessage, owner);
            break;
        case 203:
            EntryCommand(state, PhKind::Acid, TwoStepAcidCheck, kAcidConcentration, TwoStepAcidMessage,
                         owner);
            break;
        case 108:
            EntryCommand(state, PhKind::Base, TwoStepBaseCheck,
                         "Konzentration der Base in mol/l :", TwoStepBaseMessage, owner);
            break;
        case 204:
            AmpholyteCommand(state, owner);
            break;
        case 206:
            IterativeAcidCommand(state, owner);
            break;
        case 207:
            PolyproticAcidCommand(state, owner);
            break;
        case 112:
            SaltCommand(state, owner);
            break;
        case 113:
            AcidWithBaseCommand(state, owner);
            break;
        case 106:
            ConstantsQueryCommand(state, PhKind::Acid, owner);
            break;
        case 104:
            ConstantsQueryCommand(state, PhKind::Base, owner);
            break;
        case 105:
            ConstantsQueryCommand(state, PhKind::Ampholyte, owner);
            break;
        case 218:
            PotentialCommand(state, owner);
            break;
        case 111:
            SolubilityCommand(state, owner);
            break;
        case 110:
            IonicStrengthCommand(state, owner);
            break;
        case 142:
            ActivityCommand(state, owner);
            break;
        case 220:
            ElectrolysisCommand(state, owner);
            break;
        case 122:
            OpenHelpFile(state, "RTX_HELP/PH_WERT.HLP");
            break;
        case 124:
            OpenHelpFile(state, "RTX_HELP/KINETIK.HLP");
            break;
        case 123:
            OpenHelpFile(state, "RTX_HELP/ELEKTROC.HLP");
            break;
        default:
            return RunTitrationCommand(state, id, owner) || RunKineticsCommand(state, id, owner);
    }
    return true;
}

}  // namespace rtx
