#include "numerics/statistics_commands.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "measurement/statistics_series.h"
#include "measurement/table_writer.h"
#include "numerics/function_commands.h"
#include "numerics/function_dialogs.h"
#include "numerics/statistical_tests.h"
#include "platform/ui/message_box.h"
#include "resources/function_dialogs.h"
#include "shell/choice_dialog.h"
#include "shell/shared_dialogs.h"
#include "shell/workpad.h"

namespace rtx {

namespace {

constexpr std::array kConfidences = {Confidence::P90, Confidence::P95, Confidence::P99};
constexpr std::array kBartlettConfidences = {BartlettConfidence::P900, BartlettConfidence::P950,
                                             BartlettConfidence::P975, BartlettConfidence::P990,
                                             BartlettConfidence::P999};
static_assert(kConfidences.size() == res::kConfidenceChoices);
static_assert(kBartlettConfidences.size() == res::kBartlettConfidenceChoices);

constexpr const char* kValueNumberPrompt = "Bitte Nummer des zu prüfenden X-Werts eingeben : ";

void Tell(ui::Window* owner, const char* text, const char* title) {
    ui::MessageBox(owner, text, title, ui::Icon::Information);
}

TableContext Table(State& state) {
    return {state.measurement, state.tableWindow, state.plotView, state.tableHooks};
}

enum class SeriesFiles { Single, NumberedSet };

// ChooseStatisticsFile: a .MSW series or the .MS0 file of a set; nothing
// when the user cancelled or the file cannot be opened (the file dialog
// has said so).
std::optional<std::string> ChooseStatisticsFile(State& state, ui::Window* owner, SeriesFiles files) {
    const bool set = files == SeriesFiles::NumberedSet;
    state.dialogs.cancelFlag = false;
    RunFileDialog(state, FileDialogMode::Open, set ? "*.MS0" : "*.MSW",
                  set ? "Statistik-Meßwerte (*.MS0)" : "Statistik-Meßwerte (*.MSW)", owner);
    if (state.dialogs.cancelFlag || state.dialogs.fileName.empty()) return std::nullopt;
    return state.dialogs.fileName;
}

// A file the reader refused says why; one that cannot be read any more
// (it could be opened a moment ago) is not loaded without a word.
void ReportRefusal(ui::Window* owner, const ImportResult& result) {
    if (result.status == ImportStatus::Unreadable) return;
    if (const std::optional<NumericMessage> message = ImportRefusalMessage(result))
        ShowNumericMessage(owner, *message);
}

// LoadStatisticsSeries: the series replaces the table, which is the tests'
// working area; nothing when it was not loaded.
std::optional<TableContents> LoadStatisticsSeries(State& state, ui::Window* owner, const std::string& path) {
    ImportResult result = ReadStatisticsSeries(path);
    if (!IsLoaded(result)) {
        ReportRefusal(owner, result);
        return std::nullopt;
    }
    ReplaceTable(Table(state), result.contents);
    return std::move(result.contents);
}

std::optional<TableContents> ChooseAndLoad(State& state, ui::Window* owner) {
    const std::optional<std::string> path = ChooseStatisticsFile(state, owner, SeriesFiles::Single);
    if (!path) return std::nullopt;
    return LoadStatisticsSeries(state, owner, *path);
}

// The set's X values; the table holds the last series loaded, as each one
// replaces the one before. Nothing when no series was loaded or a file of
// the set was refused.
std::optional<std::vector<std::vector<double>>> LoadSeriesSet(State& state, ui::Window* owner,
                                                              const std::string& firstPath) {
    StatisticsSeriesSet set = ReadStatisticsSeriesSet(firstPath);
    if (!set.series.empty()) ReplaceTable(Table(state), set.series.back());
    if (!IsLoaded(set.refusal)) {
        ReportRefusal(owner, set.refusal);
        return std::nullopt;
    }
    if (set.series.empty()) return std::nullopt;
    std::vector<std::vector<double>> values;
    for (TableContents& series : set.series) values.push_back(std::move(series.x));
    return values;
}

// VERTFTEST_DIALOG (138): 90, 95 or 99 %.
std::optional<Confidence> AskConfidence(State& state, ui::Window* owner) {
    const std::optional<int> chosen =
        RunChoiceDialog(state, {"VERTFTEST_DIALOG", res::TestConfidence(), res::kConfidenceFirstChoice,
                                res::kConfidenceChoices, owner});
    if (!chosen) return std::nullopt;
    return kConfidences[static_cast<std::size_t>(*chosen)];
}

// BARTLETT_DIALOG (139): 90, 95, 97.5, 99 or 99.9 %.
std::optional<BartlettConfidence> AskBartlettConfidence(State& state, ui::Window* owner) {
    const std::optional<int> chosen =
        RunChoiceDialog(state, {"BARTLETT_DIALOG", res::BartlettConfidence(), res::kConfidenceFirstChoice,
                                res::kBartlettConfidenceChoices, owner});
    if (!chosen) return std::nullopt;
    return kBartlettConfidences[static_cast<std::size_t>(*chosen)];
}

// A refusal keeps the loaded series; a result goes to the workpad, and the
// table is emptied once it has been shown.
void Conclude(State& state, ui::Window* owner, const StatisticsReport& report) {
    if (report.refusal) {
        ShowNumericMessage(owner, *report.refusal);
        return;
    }
    WriteWorkpadResult(state.workpad, report.title, report.lines);
    ShowFunctionWorkpad(state, owner);
    ReplaceTable(Table(state), {});
}

// The tests of two series: the first one, the prompt for the second, the
// second one, and the test on both X columns.
template <typename Test>
void RunTwoSeriesTest(State& state, ui::Window* owner, const char* title, Test test) {
    const std::optional<std::string> firstPath = ChooseStatisticsFile(state, owner, SeriesFiles::Single);
    if (!firstPath) return;
    const std::optional<Confidence> confidence = AskConfidence(state, owner);
    if (!confidence) return;
    const std::optional<TableContents> first = LoadStatisticsSeries(state, owner, *firstPath);
    if (!first) return;
    Tell(owner, "2. Meßreihe laden", title);
    const std::optional<TableContents> second = ChooseAndLoad(state, owner);
    if (!second) return;
    Conclude(state, owner, test(first->x, second->x, *confidence));
}

// The tests on a numbered set of series files: the set's first file, the
// confidence level, the whole set, and the test on its series.
template <typename AskLevel, typename Test>
void RunSeriesSetTest(State& state, ui::Window* owner, AskLevel askLevel, Test test) {
    const std::optional<std::string> path = ChooseStatisticsFile(state, owner, SeriesFiles::NumberedSet);
    if (!path) return;
    const auto confidence = askLevel(state, owner);
    if (!confidence) return;
    const std::optional<std::vector<std::vector<double>>> series = LoadSeriesSet(state, owner, *path);
    if (!series) return;
    Conclude(state, owner, test(*series, *confidence));
}

}  // namespace

void QTestCommand(State& state, ui::Window* owner) {
    const std::optional<std::string> path = ChooseStatisticsFile(state, owner, SeriesFiles::Single);
    if (!path) return;
    const std::optional<Confidence> confidence = AskConfidence(state, owner);
    if (!confidence) return;
    const std::optional<TableContents> series = LoadStatisticsSeries(state, owner, *path);
    if (!series) return;
    if (const std::optional<NumericMessage> refusal = CheckQTestCount(series->x.size())) {
        ShowNumericMessage(owner, *refusal);
        return;
    }
    const std::optional<double> number = ReadFunctionValue(state, owner, kValueNumberPrompt);
    if (!number) return;
    Conclude(state, owner, QTest(series->x, *number, *confidence));
}

void OutlierTestCommand(State& state, ui::Window* owner) {
    const std::optional<TableContents> series = ChooseAndLoad(state, owner);
    if (!series) return;
    if (const std::optional<NumericMessage> refusal = CheckOutlierTestCount(series->x.size())) {
        ShowNumericMessage(owner, *refusal);
        return;
    }
    const std::optional<double> number = ReadFunctionValue(state, owner, kValueNumberPrompt);
    if (!number) return;
    Conclude(state, owner, OutlierTest(series->x, *number));
}

void TTestCommand(State& state, ui::Window* owner) { RunTwoSeriesTest(state, owner, "t-Test", TTest); }

void FTestCommand(State& state, ui::Window* owner) { RunTwoSeriesTest(state, owner, "F-Test", FTest); }

void BartlettTestCommand(State& state, ui::Window* owner) {
    RunSeriesSetTest(state, owner, AskBartlettConfidence, BartlettTest);
}

void AnalysisOfVarianceCommand(State& state, ui::Window* owner) {
    RunSeriesSetTest(state, owner, AskConfidence, AnalysisOfVariance);
}

void CorrelationCommand(State& state, ui::Window* owner) {
    const std::optional<TableContents> series = ChooseAndLoad(state, owner);
    if (!series) return;
    Conclude(state, owner, CorrelationCoefficient(series->x, series->y, series->hasY));
}

void DetectionLimitCommand(State& state, ui::Window* owner) {
    Tell(owner, "1. Blindwerte laden", "Nachweisgrenze");
    const std::optional<TableContents> blanks = ChooseAndLoad(state, owner);
    if (!blanks) return;
    if (const std::optional<NumericMessage> refusal = CheckBlankValues(blanks->x.size())) {
        ShowNumericMessage(owner, *refusal);
        return;
    }
    DialogBuffers& dialogs = state.dialogs;
    dialogs.dialogTitle = "Nachweisgrenze bestimmen";
    dialogs.firstLabel = "Parallelbestimmungen np :";
    dialogs.secondLabel = "Empfindlichkeit b :";
    dialogs.textBuffer.clear();
    dialogs.cancelFlag = false;
    RunTwoValueDialog(state,
                      {.name = "ZWEIERF_DIALOG", .lowerPreset = LowerPreset::TextBuffer, .owner = owner});
    if (dialogs.cancelFlag) return;
    Conclude(state, owner, DetectionLimit(blanks->x, dialogs.thirdValue, dialogs.secondValue));
}

}  // namespace rtx
