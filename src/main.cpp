// Retortix Kolbenstand: picks the backend (Qt windows, or a script with its
// transcript) and runs the program on it.

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/retortix.h"
#include "platform/script/script_backend.h"
#include "shell/program_folder.h"
#include "shell/startup.h"
#include "shell/state.h"
#ifdef RTX_WITH_QT
#include "platform/qt/qt_backend.h"
#endif

namespace {

struct Options {
    std::string script;
    std::string transcript;
    std::string home;
    std::string screenshot;
    std::string seed;
};

void PrintUsage() {
    std::fprintf(stderr,
                 "Aufruf: retortix [--home ORDNER] [--seed N] [--script DATEI|- [--transcript DATEI]]"
#ifdef RTX_WITH_QT
                 " [--screenshot DATEI.png]"
#endif
                 "\n");
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        bool ok = false;
        if (std::strcmp(argv[i], "--script") == 0) {
            ok = value(options.script);
        } else if (std::strcmp(argv[i], "--transcript") == 0) {
            ok = value(options.transcript);
        } else if (std::strcmp(argv[i], "--home") == 0) {
            ok = value(options.home);
        } else if (std::strcmp(argv[i], "--screenshot") == 0) {
            ok = value(options.screenshot);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            ok = value(options.seed) && !options.seed.empty() &&
                 options.seed.find_first_not_of("0123456789") == std::string::npos &&
                 options.seed.size() <= 9;
        }
        if (!ok) return false;
    }
    return true;
}

int RunScript(const Options& options, rtx::State& state) {
    auto backend = ui::script::MakeScriptBackend({options.script, options.transcript});
    if (!backend) return 2;
    rtx::Registry registry;
    rtx::RegisterAreas(registry);
    for (const auto& [name, view] : registry.ScriptViews()) {
        backend->AddStateView(name, [&state, &view] { return view(state); });
    }
    ui::InstallBackend(backend.get());
    rtx::RunProgram(state, registry);
    ui::InstallBackend(nullptr);
    return backend->ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    auto state = std::make_unique<rtx::State>();
    const char* environmentHome = std::getenv("RTX_HOME");
    state->shell.programFolder = rtx::FindProgramFolder(!options.home.empty() ? options.home
                                                        : environmentHome     ? environmentHome
                                                                              : "");
    // Script runs must repeat exactly, so the balancing's random fill and
    // the formula exerciser's tasks get a fixed seed there unless one is given.
    std::optional<unsigned> seed;
    if (!options.seed.empty()) {
        seed = static_cast<unsigned>(std::stoul(options.seed));
    } else if (!options.script.empty()) {
        seed = 1;
    }
    if (seed) {
        state->stoich.balanceSeed = *seed;
        state->periodic.exerciseRandom.FixSeed(*seed);
    }
    if (!options.script.empty()) return RunScript(options, *state);
#ifdef RTX_WITH_QT
    auto backend = ui::qt::MakeQtBackend(argc, argv, {options.screenshot});
    ui::InstallBackend(backend.get());
    const int status = rtx::RunRetortix(*state);
    ui::InstallBackend(nullptr);
    return status;
#else
    std::fprintf(stderr, "Diese Ausgabe des Programms kennt nur den Skriptmodus (--script).\n");
    return 2;
#endif
}
