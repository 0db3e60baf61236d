// Help files as the help commands find them: shown from their start, or
// refused with a message when missing or too large to be a help file.

#include "shell/help_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/script/script_backend.h"
#include "platform/script/script_reader.h"

namespace rtx {
namespace {

TEST(OpenHelpFile, ShowsFilesUpTo4MegabytesAndRefusesLargerOnes) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("rtx_help_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "RTX_HELP");
    const std::filesystem::path file = home / "RTX_HELP" / "FORMEL.HLP";
    const struct {
        const char* name;
        std::uintmax_t size;
        const char* event;
    } cases[] = {
        {"exactly 4 MB", 4u << 20, "help \"RTX_HELP/FORMEL.HLP\"\n"},
        {"one byte more", (4u << 20) + 1,
         "message warning \"Hilfe nicht verfügbar\" \"Die Hilfedatei RTX_HELP/FORMEL.HLP ist zu groß.\"\n"},
        {"3 GB", 3ull << 30,
         "message warning \"Hilfe nicht verfügbar\" \"Die Hilfedatei RTX_HELP/FORMEL.HLP ist zu groß.\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF"
                                                 "Formeln\r";
        std::filesystem::resize_file(file, c.size);  // sparse: costs no disk
        std::ostringstream transcript;
        ui::script::ScriptBackend backend(ui::script::ReadScript(""), transcript);
        ui::InstallBackend(&backend);
        State state;
        state.shell.programFolder = home.string();
        OpenHelpFile(state, "RTX_HELP/FORMEL.HLP");
        ui::InstallBackend(nullptr);
        EXPECT_EQ(transcript.str(), c.event);
    }
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace rtx
