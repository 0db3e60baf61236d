// The thermochemistry commands and the window's twins of the shared dialogs
// on the script backend: the 600-record limit on every way in, the value
// dialogs' presets and refusals, and a transformation that leaves the
// measured values alone.

#include "thermo/thermo_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"
#include "thermo/thc_file.h"
#include "thermo/thermo_dialogs.h"

namespace rtx {
namespace {

class CommandRun final {
public:
    explicit CommandRun(std::string_view script) : backend_(ui::script::ReadScript(script), transcript_) {
        ui::InstallBackend(&backend_);
    }
    ~CommandRun() { ui::InstallBackend(nullptr); }
    std::string Transcript() const { return transcript_.str(); }
    State state;

private:
    std::ostringstream transcript_;
    ui::script::ScriptBackend backend_;
};

constexpr const char* kLimitMessage =
    "message error \"Aktuelle Datenbank zu groß !\" \"Max. 600 Datensätze pro Datei erlaubt !\"\n";

std::filesystem::path Folder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("rtx_thermo_commands_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void FillDatabase(ThermoDatabase& database, int count) {
    for (int i = 0; i < count; ++i)
        InsertRecord(database, {"S" + std::to_string(1000 + i), 0, 0, 0, 0, 0, 0, 0});
}

TEST(ThermoCommands, ALongFileLoadsItsFirst600RecordsAndSaysSo) {
    const std::string path = (Folder() / "big.THC").string();
    {
        ThermoDatabase big;
        FillDatabase(big, 600);
        std::string bytes = EncodeThcFile(big);
        bytes += bytes.substr(0, 86 * 50);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    CommandRun run("file " + path + "\n");
    LoadDatabaseCommand(run.state, nullptr);
    EXPECT_EQ(run.state.thermoPool.Count(), 600);
    EXPECT_EQ(run.state.thermoPool.currentRecord, 1);
    EXPECT_NE(run.Transcript().find(kLimitMessage), std::string::npos) << run.Transcript();
    std::filesystem::remove_all(Folder());
}

TEST(ThermoCommands, AFullDatabaseTakesNoNewRecordFromTheDialogNorFromAnImport) {
    const std::string path = (Folder() / "more.ASC").string();
    std::ofstream(path) << "AAA,1,2,3,4\n";
    CommandRun run("set 101 AAA\npress 1\nfile " + path + "\nanswer yes\n");
    FillDatabase(run.state.thermoPool, 600);
    NewRecordCommand(run.state, nullptr);
    EXPECT_NE(run.Transcript().find(kLimitMessage), std::string::npos) << run.Transcript();
    ImportAsciiCommand(run.state, nullptr);
    EXPECT_EQ(run.state.thermoPool.Count(), 600);
    EXPECT_EQ(run.state.thermoPool.records.front().name, "S1000");
    EXPECT_EQ(run.Transcript().find("Zeile"), std::string::npos);
    std::filesystem::remove_all(Folder());
}

TEST(ThermoCommands, ValueDialogStartsWithTextBufferOnlyWhenAskedAndRefusesZero) {
    CommandRun run("show dialog\npress 1\nset 104 0\npress 1\nset 104 2,5\npress 1\nshow dialog\npress 2\n");
    run.state.dialogs.textBuffer = "298.15";
    run.state.dialogs.presetMarker = 999;
    run.state.dialogs.dialogTitle = "Reaktionstemperatur in K eingeben :";
    RunThermoValueDialog(run.state, nullptr);
    EXPECT_EQ(run.state.dialogs.presetMarker, 0);
    EXPECT_DOUBLE_EQ(run.state.dialogs.firstValue, 298.15);
    RunThermoValueDialog(run.state, nullptr);
    EXPECT_DOUBLE_EQ(run.state.dialogs.firstValue, 2.5);
    RunThermoValueDialog(run.state, nullptr);
    EXPECT_TRUE(run.state.dialogs.cancelFlag);
    const std::string transcript = run.Transcript();
    EXPECT_NE(transcript.find("104 edit \"298.15\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("104 edit \"\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("\"Eingabe-Fehler !\" \"Ungültige Eingabe\""), std::string::npos);
}

TEST(ThermoCommands, TwoValueDialogNeedsItsSecondField) {
    CommandRun run("set 101 1\npress 1\nset 103 4\npress 1\n");
    RunThermoTwoValueDialog(run.state, nullptr);
    EXPECT_DOUBLE_EQ(run.state.dialogs.thirdValue, 1.0);
    EXPECT_DOUBLE_EQ(run.state.dialogs.secondValue, 4.0);
    EXPECT_NE(run.Transcript().find("2. Eingabe undefiniert"), std::string::npos);
    EXPECT_NE(run.Transcript().find("dialog UMRECHNUNG"), std::string::npos);
}

TEST(ThermoCommands, TransformationLeavesTheMeasuredValuesAlone) {
    CommandRun run("set 111 29.96\nset 114 4.18\nset 116 -1.67\npress 1\n");
    MeasurementTable& table = run.state.measurement;
    table.count = 3;
    table.hasY = true;
    table.x[1] = 7.0;
    table.y[1] = 8.0;
    TransformCpCommand(run.state, nullptr);
    EXPECT_EQ(table.count, 3);
    EXPECT_TRUE(table.hasY);
    EXPECT_EQ(table.x[1], 7.0);
    EXPECT_EQ(table.y[1], 8.0);
    EXPECT_EQ(table.x[4], 0.0);
    EXPECT_EQ(table.x[500], 0.0);
    EXPECT_NE(run.Transcript().find("\"26.45+12.02T+-4.62T*T\""), std::string::npos) << run.Transcript();
}

}  // namespace
}  // namespace rtx
