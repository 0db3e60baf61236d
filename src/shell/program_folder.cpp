#include "shell/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace rtx {

namespace fs = std::filesystem;

namespace {

bool HoldsProgramData(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "RTX_HELP", error);
}

fs::path PerUserFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return fs::path(data) / "retortix";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "retortix";
}

std::string WritableCopyOf(const fs::path& installed) {
    if (access((installed / "RTX_SYS").c_str(), W_OK) == 0) return installed.string();
    const fs::path copy = PerUserFolder();
    std::error_code error;
    if (!HoldsProgramData(copy)) {
        fs::create_directories(copy, error);
        fs::copy(installed, copy, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
    }
    return HoldsProgramData(copy) ? copy.string() : installed.string();
}

}  // namespace

std::string FindProgramFolder(const std::string& explicitHome) {
    if (!explicitHome.empty()) return explicitHome;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    const fs::path folder = program.parent_path();
    if (HoldsProgramData(folder)) return folder.string();
    const fs::path installed = folder.parent_path() / "share" / "retortix";
    if (HoldsProgramData(installed)) return WritableCopyOf(installed);
    return folder.string();
}

}  // namespace rtx
