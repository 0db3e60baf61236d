// The shell's dispatch through what the areas registered, and open-or-raise
// by the registered window creators.

#include "shell/registry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"

namespace rtx {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() { state.shell.registry = &registry; }

    Handler Record(int what) {
        return [this, what](State&) { ran.push_back(what); };
    }

    Registry registry;
    State state;
    std::vector<int> ran;
};

TEST_F(RegistryTest, KeysRunTheCommandTheyStandForAndPlotButtonsTheirOwn) {
    registry.AddCommand(102, Record(102));
    registry.AddKey('M', 102);
    registry.AddPlotButton(700, Record(700));

    RunMainCommand(state, 102);
    RunSurfaceId(state, {Surface::Key, 'M'});
    RunSurfaceId(state, {Surface::ElementPlot, 700});
    EXPECT_EQ(ran, (std::vector<int>{102, 102, 700}));
    EXPECT_EQ(registry.CommandOf({Surface::Key, 'M'}), 102);
    EXPECT_EQ(registry.CommandOf({Surface::MainMenu, 102}), 0);
}

TEST_F(RegistryTest, AnIdWithoutHandlerDoesNothing) {
    registry.AddKey(ui::vk::F1 + 4, 916);  // a key whose command is not registered
    EXPECT_FALSE(registry.Run(state, {Surface::MainMenu, 916}));
    EXPECT_FALSE(registry.Run(state, {Surface::Key, ui::vk::F1 + 4}));
    EXPECT_FALSE(registry.Run(state, {Surface::Key, 'Q'}));
    state.shell.registry = nullptr;
    RunMainCommand(state, 102);
    EXPECT_TRUE(ran.empty());
}

TEST_F(RegistryTest, ASecondRegistrationIsReportedAndTheFirstActs) {
    registry.AddCommand(102, Record(1));
    registry.AddCommand(102, Record(2));
    registry.AddKey('M', 102);
    registry.AddKey('M', 103);
    registry.AddWindowCreator(WorkingWindow::Matrix, [](State&) { return nullptr; });
    registry.AddWindowCreator(WorkingWindow::Matrix, [](State&) { return nullptr; });

    RunSurfaceId(state, {Surface::Key, 'M'});
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(registry.Duplicates(), (std::vector<SurfaceId>{{Surface::MainMenu, 102}, {Surface::Key, 'M'}}));
    EXPECT_EQ(registry.DuplicateCreators(), std::vector<WorkingWindow>{WorkingWindow::Matrix});
}

TEST_F(RegistryTest, StartStepsRunInTheOrderRegistered) {
    registry.AddStartStep(Record(1));
    registry.AddStartStep(Record(2));
    registry.RunStartSteps(state);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

class QuietWindow final : public ui::WindowProcedure {};

TEST_F(RegistryTest, OpenOrRaiseCreatesAWindowOnceUntilItsFlagIsCleared) {
    std::ostringstream transcript;
    ui::script::ScriptBackend backend(ui::script::ReadScript(""), transcript);
    ui::InstallBackend(&backend);
    QuietWindow procedure;
    int created = 0;
    registry.AddWindowCreator(WorkingWindow::Matrix, [&](State&) {
        ++created;
        ui::WindowSpec spec;
        spec.className = "LGSMATRIX";
        spec.scriptName = "matrix";
        return ui::CreateAppWindow(spec, procedure);
    });
    registry.AddCommand(125, OpenOrRaiseCommand(WorkingWindow::Matrix));
    const WindowOpenFlag& flag = state.shell.windowOpenFlags[static_cast<std::size_t>(WorkingWindow::Matrix)];

    RunMainCommand(state, 125);
    ui::Window* first = flag.window;
    RunMainCommand(state, 125);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(flag.open);
    EXPECT_EQ(flag.window, first);

    ClearWindowOpenFlag(state, WorkingWindow::Matrix);
    EXPECT_FALSE(flag.open);
    OpenOrRaise(state, WorkingWindow::Matrix);
    EXPECT_EQ(created, 2);

    OpenOrRaise(state, WorkingWindow::Thermo);  // no creator: stays shut
    EXPECT_FALSE(state.shell.windowOpenFlags[static_cast<std::size_t>(WorkingWindow::Thermo)].open);
    ui::InstallBackend(nullptr);
}

}  // namespace
}  // namespace rtx
