// Whole-process start-up: the program runs a script that closes the about box
// and ends, as a user's script run would.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

std::filesystem::path WriteScript() {
    const auto folder = std::filesystem::temp_directory_path() / "rtx_startup_bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "start.rtx") << "# close the about box, then end\npress 1\n";
    return folder;
}

int RunProgram(const std::filesystem::path& folder) {
    const std::string script = (folder / "start.rtx").string();
    const std::string transcript = (folder / "transcript.txt").string();
    const char* argv[] = {RTX_BINARY,     "--home",       RTX_HOME,           "--script",
                          script.c_str(), "--transcript", transcript.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, RTX_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartupScript(benchmark::State& state) {
    const auto folder = WriteScript();
    for (auto _ : state) {
        if (RunProgram(folder) != 0) {
            state.SkipWithError("retortix --script did not end with status 0");
            break;
        }
    }
}
BENCHMARK(BM_StartupScript)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
