#include "measurement/table_file_commands.h"

#include <filesystem>
#include <functional>
#include <string>

#include "measurement/measurement_export.h"
#include "measurement/measurement_import.h"
#include "measurement/table_commands.h"
#include "measurement/table_dialogs.h"
#include "platform/ui/message_box.h"
#include "shell/save_failure.h"
#include "shell/shared_dialogs.h"
#include "text/safe_save.h"

namespace rtx {

namespace {

enum class ImportKind { Standard, Comma, Semicolon, Dbase };

struct FileKind {
    int id;
    const char* pattern;
    const char* filterText;
};

struct ImportCommand {
    FileKind file;
    ImportKind kind;
};
constexpr ImportCommand kImports[] = {
    {{900, "*.MSW", "Meßwerte (*.MSW)"}, ImportKind::Standard},
    {{901, "*.DEL", "Meßwerte (*.DEL)"}, ImportKind::Comma},
    {{902, "*.CSV", "Meßwerte (*.CSV)"}, ImportKind::Semicolon},
    {{120, "*.DBF", "Meßwerte (*.DBF)"}, ImportKind::Dbase},
};

using ExportText = std::function<std::string(const MeasurementTable&)>;
struct ExportCommand {
    FileKind file;
    ExportText text;  // empty for the TeX table, whose labels come from its dialog
};
const ExportCommand kExports[] = {
    {{903, "*.MSW", "Meßwerte (*.MSW)"}, StandardFileText},
    {{904, "*.DEL", "Meßwerte (*.DEL)"}, CommaFileText},
    {{906, "*.CSV", "Meßwerte (*.CSV)"}, SemicolonFileText},
    {{113, "*.DIF", "Meßwerte (*.DIF)"}, DifFileText},
    {{907, "*.SLK", "Meßwerte (*.SLK)"}, SylkFileText},
    {{112, "*.TEX", "TeX-Ausgabe (*.TEX)"}, nullptr},
    {{116, "*.TXT", "ASCII-Datei (*.TXT)"}, PlainTextFileText},
};

constexpr const char* kWrongInput = "Falsche Eingabe";

// The chosen path, or nothing when the dialog was cancelled.
std::optional<std::string> ChoosePath(State& state, ui::Window& window, FileDialogMode mode,
                                      const FileKind& file) {
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, mode, file.pattern, file.filterText, &window);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    return state.dialogs.fileName;
}

// A file can be made at the path: its folder exists and the path is no folder.
// Whether the writing itself succeeds only the save can tell.
bool CanBeCreated(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) return false;
    return !std::filesystem::is_directory(target, error);
}

ImportResult Import(ImportKind kind, const std::string& path) {
    switch (kind) {
        case ImportKind::Standard:
            return ImportTextFile(TextFormat::Standard, path);
        case ImportKind::Comma:
            return ImportTextFile(TextFormat::Comma, path);
        case ImportKind::Semicolon:
            return ImportTextFile(TextFormat::Semicolon, path);
        case ImportKind::Dbase:
            break;
    }
    return ImportDbaseFile(path);
}

void ReportRefusal(ui::Window& window, const ImportResult& result) {
    if (const std::optional<NumericMessage> message = ImportRefusalMessage(result))
        ui::MessageBox(&window, message->text, message->title, ui::Icon::Error);
}

void RunImport(State& state, ui::Window& window, const ImportCommand& command) {
    const std::optional<std::string> path = ChoosePath(state, window, FileDialogMode::Open, command.file);
    if (!path) return;
    const ImportResult result = Import(command.kind, *path);
    if (!IsLoaded(result)) {
        ReportRefusal(window, result);
        return;
    }
    state.measurement.functionPlotMode = false;
    ReplaceTable(TableContextOf(state), result.contents);
    if (result.status == ImportStatus::LoadedFirst500) {
        ui::MessageBox(&window, "Mehr als 500 Meßwerte nicht zugelassen !", "Meßwertanzahl überschritten !",
                       ui::Icon::Error);
    }
}

void RunExport(State& state, ui::Window& window, const ExportCommand& command) {
    const MeasurementTable& table = state.measurement;
    if (table.count <= 0) {
        ui::MessageBox(&window, "Keine Meßwerte vorhanden !", "Datei-Meßwertfehler", ui::Icon::Error);
        return;
    }
    const std::optional<std::string> path = ChoosePath(state, window, FileDialogMode::Save, command.file);
    if (!path) return;
    if (!CanBeCreated(*path)) {
        ui::MessageBox(&window, "Fehler bei Dateiauswahl", kWrongInput, ui::Icon::Error);
        return;
    }
    std::string text;
    if (command.text) {
        text = command.text(table);
    } else {
        const std::optional<TexTableLabels> labels = RunTexTableDialog(state, &window);
        if (!labels) return;
        text = TexTableText(table, *labels);
    }
    if (SaveFile(*path, text) == SaveResult::Failed) ShowSaveFailure(&window);
}

}  // namespace

bool RunTableFileCommand(State& state, ui::Window& window, int id) {
    for (const ImportCommand& command : kImports) {
        if (command.file.id != id) continue;
        RunImport(state, window, command);
        return true;
    }
    for (const ExportCommand& command : kExports) {
        if (command.file.id != id) continue;
        RunExport(state, window, command);
        return true;
    }
    return false;
}

}  // namespace rtx
