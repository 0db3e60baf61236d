#include "shell/parameter_file.h"

#include <filesystem>
#include <fstream>

#include "platform/ui/message_box.h"

namespace rtx {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemFolder = "RTX_SYS";
constexpr const char* kFileName = "RETORTIX.PAR";

// At most one record is read, and only from a plain file (a pipe or a
// device in its place would block or never end).
std::string RecordBytes(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    std::ifstream file(path, std::ios::binary);
    std::string bytes(kParameterRecordBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace

std::string ParameterFilePath(const State& state) {
    return (fs::path(state.shell.programFolder) / kSystemFolder / kFileName).string();
}

ParameterRecord CollectParameters(const State& state) {
    const PlotSettings& settings = state.plotSettings;
    const MeasurementTable& table = state.measurement;
    const PlotBounds& view = state.plotView.view;
    ParameterRecord record;
    record.graphType = settings.graphType;
    record.showLabels = settings.showLabels;
    record.autoscaleX = settings.autoscaleX;
    record.autoscaleY = settings.autoscaleY;
    record.showGrid = settings.showGrid;
    record.xMin = table.xMin;
    record.yMin = table.yMin;
    record.xMax = table.xMax;
    record.yMax = table.yMax;
    record.viewXMin = view.xMin;
    record.viewYMin = view.yMin;
    record.viewXMax = view.xMax;
    record.viewYMax = view.yMax;
    record.showPoints = settings.showPoints;
    record.zeroOrigin = settings.zeroOrigin;
    record.xFormat = static_cast<std::uint8_t>(DisplayFormatCode(table.xFormat));
    record.yFormat = static_cast<std::uint8_t>(DisplayFormatCode(table.yFormat));
    record.cellFormat = state.matrix.cellFormat;
    return record;
}

void ApplyParameters(State& state, const ParameterRecord& record) {
    PlotSettings& settings = state.plotSettings;
    MeasurementTable& table = state.measurement;
    settings.graphType = record.graphType;
    settings.showLabels = record.showLabels;
    settings.autoscaleX = record.autoscaleX;
    settings.autoscaleY = record.autoscaleY;
    settings.showGrid = record.showGrid;
    table.xMin = record.xMin;
    table.yMin = record.yMin;
    table.xMax = record.xMax;
    table.yMax = record.yMax;
    SetPlotBounds(state.plotView, {record.viewXMin, record.viewXMax, record.viewYMin, record.viewYMax});
    settings.showPoints = record.showPoints;
    settings.zeroOrigin = record.zeroOrigin;
    table.xFormat = DisplayFormatFromCode(record.xFormat);
    table.yFormat = DisplayFormatFromCode(record.yFormat);
    state.matrix.cellFormat = record.cellFormat;
}

void ReadParameterFile(State& state) {
    ApplyParameters(state, DecodeParameterRecord(RecordBytes(ParameterFilePath(state))));
}

SaveResult WriteParameterFile(const State& state) {
    std::error_code error;
    fs::create_directory(fs::path(state.shell.programFolder) / kSystemFolder, error);
    return SaveFile(ParameterFilePath(state), EncodeParameterRecord(CollectParameters(state)));
}

void SaveParametersCommand(State& state) {
    if (WriteParameterFile(state) == SaveResult::Saved) return;
    ui::MessageBox(state.shell.mainWindow, "Parameter konnten nicht gesichert werden", "Dateifehler",
                   ui::Icon::Warning);
}

}  // namespace rtx
