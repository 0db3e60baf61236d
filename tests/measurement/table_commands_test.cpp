// The table window's commands on the script backend where the plotter
// matters: its redraws and the message about missing pairs, which only an
// open plotter gets.

#include "measurement/table_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "measurement/table_window.h"
#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"

namespace rtx {
namespace {

constexpr const char* kNoPairs = "message error \"Meßwertfenster\" \"Keine Meßwertpaare X,Y vorhanden\"";

class TableRun final {
public:
    TableRun() : backend_(ui::script::ReadScript(""), transcript_) {
        ui::InstallBackend(&backend_);
        for (int row = 1; row <= 3; ++row) {
            state.measurement.x[static_cast<std::size_t>(row)] = row;
            state.measurement.y[static_cast<std::size_t>(row)] = 10 * row;
        }
        state.measurement.count = 3;
        state.measurement.hasY = true;
        window = CreateTableWindow(state);
    }
    ~TableRun() { ui::InstallBackend(nullptr); }
    void OpenPlotter() {
        state.tableHooks.repaintPlotter = [this] { ++plotterPaints; };
    }
    std::size_t Count(const std::string& line) const {
        const std::string text = transcript_.str();
        std::size_t found = 0;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++found;
        return found;
    }

    State state;
    ui::Window* window = nullptr;
    int plotterPaints = 0;

private:
    std::ostringstream transcript_;
    ui::script::ScriptBackend backend_;
};

TEST(TableCommands, ClearTellsAnOpenPlotterThatNoPairsAreLeft) {
    TableRun closed;
    ASSERT_NE(closed.window, nullptr);
    EXPECT_TRUE(RunTableCommand(closed.state, *closed.window, 101));
    EXPECT_EQ(closed.Count(kNoPairs), 0u);

    TableRun open;
    open.OpenPlotter();
    open.state.measurement.fitValid = true;
    RunTableCommand(open.state, *open.window, 101);
    EXPECT_EQ(open.Count(kNoPairs), 1u);
    EXPECT_EQ(open.plotterPaints, 1);
    EXPECT_EQ(open.state.measurement.count, 0);
    EXPECT_FALSE(open.state.measurement.fitValid);
}

TEST(TableCommands, RemoveWarnsOnlyWhenFewerThanTwoPairsRemain) {
    TableRun run;
    run.OpenPlotter();
    run.state.tableWindow.currentRow = 3;
    RunTableCommand(run.state, *run.window, 115);
    EXPECT_EQ(run.state.measurement.count, 3);  // row 3 keeps its Y value
    EXPECT_EQ(run.Count(kNoPairs), 0u);
    run.state.tableWindow.currentColumn = Column::Y;
    RunTableCommand(run.state, *run.window, 115);
    run.state.tableWindow.currentRow = 1;
    RunTableCommand(run.state, *run.window, 115);
    RunTableCommand(run.state, *run.window, 115);
    run.state.tableWindow.currentColumn = Column::X;
    RunTableCommand(run.state, *run.window, 115);
    EXPECT_EQ(run.state.measurement.count, 1);
    EXPECT_EQ(run.Count(kNoPairs), 1u);
    EXPECT_EQ(run.plotterPaints, 5);
}

TEST(TableCommands, EveryChangeRedrawsTheOpenPlotterAndRecomputesTheRanges) {
    TableRun run;
    run.OpenPlotter();
    run.state.measurement.fitComputed = true;
    RunTableCommand(run.state, *run.window, 106);  // swap
    EXPECT_EQ(run.state.measurement.xMax, 30.0);
    EXPECT_EQ(run.state.plotView.view.yMax, 3.0);
    EXPECT_FALSE(run.state.measurement.fitComputed);
    RunTableCommand(run.state, *run.window, 114);  // insert
    EXPECT_EQ(run.state.measurement.count, 4);
    EXPECT_EQ(run.state.measurement.xMin, 0.0);
    EXPECT_EQ(run.plotterPaints, 2);
    EXPECT_FALSE(RunTableCommand(run.state, *run.window, 905));  // no command of the menu
}

}  // namespace
}  // namespace rtx
