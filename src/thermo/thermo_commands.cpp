#include "thermo/thermo_commands.h"

#include <cmath>
#include <fstream>

#include "platform/ui/message_box.h"
#include "resources/thermo_menu.h"
#include "shell/help_files.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"
#include "stoichiometry/conversion_text.h"
#include "stoichiometry/equation_commands.h"
#include "text/text_routines.h"
#include "text/windows1252.h"
#include "thermo/asc_file.h"
#include "thermo/cp_fit.h"
#include "thermo/formula_commands.h"
#include "thermo/reaction_commands.h"
#include "thermo/thc_file.h"
#include "thermo/thermo_constants.h"
#include "thermo/thermo_dialogs.h"
#include "thermo/thermo_message.h"
#include "thermo/thermo_number.h"
#include "thermo/thermo_window.h"

namespace rtx {

namespace {

constexpr const char* kTooManyRecords = "Max. 600 Datensätze pro Datei erlaubt !";
constexpr const char* kTooManyRecordsCaption = "Aktuelle Datenbank zu groß !";

void ShowTooManyRecords(ui::Window* owner) {
    ui::MessageBox(owner, kTooManyRecords, kTooManyRecordsCaption, ui::Icon::Error);
}

// The chosen file, or nothing when the dialog was cancelled.
std::optional<std::string> ChooseFile(State& state, FileDialogMode mode, const char* pattern,
                                      const char* filter, ui::Window* owner, std::string_view title = {},
                                      std::string_view defaultExtension = "TXT") {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, mode, pattern, filter, owner, title, defaultExtension);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    return state.dialogs.fileName;
}

bool CanOpen(const std::string& path) { return static_cast<bool>(std::ifstream(path, std::ios::binary)); }

}  // namespace

void LoadDatabaseCommand(State& state, ui::Window* owner) {
    const std::optional<std::string> path =
        ChooseFile(state, FileDialogMode::Open, kThcPattern, kThcFilter, owner);
    if (!path) return;
    std::optional<ThcContents> contents = ReadThcFile(*path);
    if (!contents) {
        ui::MessageBox(owner, "Dateiname falsch !", "Datei-Ladefehler !", ui::Icon::Error);
        return;
    }
    const bool cut = contents->cut;
    LoadThcContents(state.thermoPool, std::move(*contents));
    ShowDatabaseChange(state);
    if (cut) ShowTooManyRecords(owner);
}

void SaveDatabaseCommand(State& state, ui::Window* owner) {
    if (state.thermoPool.Empty()) return;
    const std::optional<std::string> path =
        ChooseFile(state, FileDialogMode::Save, kThcPattern, kThcFilter, owner);
    if (!path) return;
    if (WriteThcFile(*path, state.thermoPool) == SaveResult::Failed) ShowSaveFailure(owner);
}

void ImportAsciiCommand(State& state, ui::Window* owner) {
    const std::optional<std::string> path = ChooseFile(state, FileDialogMode::Open, kAscPattern, kAscFilter,
                                                       owner, "THC-Datei importieren", "ASC");
    if (!path) return;
    if (!CanOpen(*path)) {
        ui::MessageBox(owner, "Dateiname falsch !", "THC-Importfehler !", ui::Icon::Error);
        return;
    }
    const ui::Answer keep = ui::MessageBox(owner, "Evtl. alte Datenbankeinträge erhalten ?",
                                           "Datenbank-Import", ui::Icon::Question, ui::Buttons::YesNo);
    if (keep != ui::Answer::Yes) ClearDatabase(state.thermoPool);
    const ImportOutcome outcome = ImportAsciiFile(state.thermoPool, *path);
    ShowDatabaseChange(state);
    if (outcome.status == ImportStatus::CannotOpen) {
        ui::MessageBox(owner, "Dateiname falsch !", "THC-Importfehler !", ui::Icon::Error);
    } else if (outcome.status == ImportStatus::BadLine) {
        ui::MessageBox(owner, BadLineMessage(outcome.line), "THC-Importformat-Fehler", ui::Icon::Error);
    }
}

void ExportAsciiCommand(State& state, ui::Window* owner) {
    if (state.thermoPool.Empty()) return;
    const std::optional<std::string> path =
        ChooseFile(state, FileDialogMode::Save, kAscPattern, kAscFilter, owner);
    if (!path) return;
    if (WriteAscFile(*path, state.thermoPool) == SaveResult::Failed) ShowSaveFailure(owner);
}

void NewDatabaseCommand(State& state, ui::Window*) {
    ClearDatabase(state.thermoPool);
    ShowDatabaseChange(state);
}

void EditRecordCommand(State& state, ui::Window* owner) {
    if (state.thermoPool.Empty()) return;
    std::optional<ThermoRecord> record = RunRecordDialog(state, state.thermoPool.Current(), owner);
    if (!record) return;
    ReplaceCurrentRecord(state.thermoPool, std::move(*record));
    ShowDatabaseChange(state);
}

void NewRecordCommand(State& state, ui::Window* owner) {
    std::optional<ThermoRecord> record = RunRecordDialog(state, ThermoRecord{}, owner);
    if (!record) return;
    if (!InsertRecord(state.thermoPool, std::move(*record))) {
        ShowTooManyRecords(owner);
        return;
    }
    ShowDatabaseChange(state);
}

void DeleteRecordCommand(State& state, ui::Window*) {
    DeleteRecord(state.thermoPool);
    ShowDatabaseChange(state);
}

void CpAtTemperatureCommand(State& state, ui::Window* owner) {
    const ThermoDatabase& database = state.thermoPool;
    if (database.Empty()) {
        ui::MessageBox(owner, "Keine THC-Daten gefunden", "THC-Datei nicht aktiv", ui::Icon::Error);
        return;
    }
    const ThermoRecord& record = database.Current();
    if (!HasCpCoefficients(record)) {
        ui::MessageBox(owner, "Formel hat keine Koeffizientenangaben !", "Cp-Polynom nicht definiert",
                       ui::Icon::Error);
        return;
    }
    state.dialogs.cancelFlag = false;
    state.dialogs.dialogTitle = "Cp(T)-Polynom  Temperatur in K eingeben :";
    // A temperature in K is above 0, as at every other temperature prompt of the window.
    RunThermoValueDialog(state, owner, &TemperatureAccepted);
    if (state.dialogs.cancelFlag) return;
    const double T = state.dialogs.firstValue;
    const double cp = CpAtTemperature(record, T);
    if (!std::isfinite(T) || !std::isfinite(cp)) {
        ShowThermoMessage(ThermoNotComputableMessage(), owner);
        return;
    }
    Workpad& workpad = state.workpad;
    SetWorkpadLine(workpad, 0, "Cp(T)-Polynom für " + DecodeWindows1252(record.name));
    SetWorkpadLine(workpad, 2, "Temperatur = " + FormatStrippedWithin(kResultNumberChars, T) + " K");
    SetWorkpadLine(workpad, 3, " ");
    SetWorkpadLine(workpad, 4, "Cp(T) = a + b*1E-3*T + c*1E-6*T*T");
    SetWorkpadLine(workpad, 5, " ");
    SetWorkpadLine(workpad, 6, "Cp(T) = " + FormatStrippedWithin(kResultNumberChars, cp) + " J/(K*mol)");
    SetWorkpadLine(workpad, 7, "");
    ShowThermoWorkpad(state, owner);
}

void TransformCpCommand(State& state, ui::Window* owner) {
    const std::optional<FourTermCp> cp = RunCpTransformDialog(state, owner);
    if (!cp) return;
    if (!SensibleRange(*cp)) {
        ui::MessageBox(owner, "Temperaturbereich sinnlos !", "Thermochemie", ui::Icon::Error);
        return;
    }
    const std::optional<RecordCoefficients> coefficients = TransformCpPolynomial(*cp, QuadraticCpFit());
    if (!coefficients) {
        ui::MessageBox(owner, "Cp-Polynom nicht berechenbar !", "Thermochemie", ui::Icon::Error);
        return;
    }
    ui::MessageBox(owner, TransformMessage(*coefficients), "Polynom a1+b1*T+c1*T*T", ui::Icon::Information);
    ThermoDatabase& database = state.thermoPool;
    if (!database.Empty()) {
        database.firstVisible = database.currentRecord;
        ShowDatabaseChange(state);
        const ui::Answer take =
            ui::MessageBox(owner, "Cp-Koeffizienten in aktives Feld eintragen ?",
                           "Übernahme in THC-Datenbank", ui::Icon::Question, ui::Buttons::YesNo);
        if (take == ui::Answer::Yes) {
            const RecordCoefficients rounded = RoundedToTwoDecimals(*coefficients);
            ThermoRecord& record = database.Current();
            record.a = rounded.a;
            record.b = rounded.b;
            record.c = rounded.c;
        }
    }
    ShowDatabaseChange(state);
    if (owner != nullptr) owner->BringToTop();
}

void ThermoHelpCommand(State& state, ui::Window*) { OpenHelpFile(state, "RTX_HELP/THERMOCH.HLP"); }

void QuickJumpHelpCommand(State&, ui::Window* owner) {
    ui::MessageBox(owner, "Tasten A-Z,0-9 zum Datenbank blättern", "Quickjump per Tastatur", ui::Icon::None);
}

const std::map<int, ThermoCommand>& ThermoCommands() {
    namespace thc = res::thc;
    static const std::map<int, ThermoCommand> commands = [] {
        std::map<int, ThermoCommand> all = {
            {thc::kLoadDatabase, LoadDatabaseCommand},   {thc::kSaveDatabase, SaveDatabaseCommand},
            {thc::kImportAscii, ImportAsciiCommand},     {thc::kExportAscii, ExportAsciiCommand},
            {thc::kLoadEquation, LoadEquationCommand},   {thc::kNewDatabase, NewDatabaseCommand},
            {thc::kEditRecord, EditRecordCommand},       {thc::kNewRecord, NewRecordCommand},
            {thc::kDeleteRecord, DeleteRecordCommand},   {thc::kCpAtTemperature, CpAtTemperatureCommand},
            {thc::kTransformCp, TransformCpCommand},     {thc::kHelp, ThermoHelpCommand},
            {thc::kQuickJumpHelp, QuickJumpHelpCommand},
        };
        all.insert(FormulaCommandHandlers().begin(), FormulaCommandHandlers().end());
        all.insert(ReactionCommandHandlers().begin(), ReactionCommandHandlers().end());
        return all;
    }();
    return commands;
}

}  // namespace rtx
