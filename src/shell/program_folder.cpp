#include "shell/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The copy gets the user's own permissions: the installed tree is read-only,
// and a copy that kept that could neither be completed nor written.
bool CopyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directory(to, error);
    if (error) return false;
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path target = to / entry->path().filename();
        if (entry->is_directory(error)) {
            if (!CopyTree(entry->path(), target)) return false;
        } else if (entry->is_regular_file(error)) {
            if (!fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing, error))
                return false;
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                            error);
        }
        if (error) return false;
    }
    return !error;
}

// The installed tree is copied beside the per-user folder first and moved
// in only when complete, RTX_HELP last, so an interrupted copy is never
// taken for a complete one. What the user's folder already holds stays.
void MakePerUserCopy(const fs::path& installed, const fs::path& copy) {
    std::error_code error;
    fs::create_directories(copy, error);
    const fs::path partial = copy.parent_path() / (".retortix-copy-" + std::to_string(::getpid()));
    fs::remove_all(partial, error);
    if (CopyTree(installed, partial)) {
        for (const char* folder : {"RTX_SYS", "RTX_TAB", "RTX_HELP"}) {
            if (!fs::exists(copy / folder, error) && fs::exists(partial / folder, error)) {
                fs::rename(partial / folder, copy / folder, error);
            }
        }
    }
    fs::remove_all(partial, error);
}

std::string WritableCopyOf(const fs::path& installed) {
    if (access((installed / "RTX_SYS").c_str(), W_OK) == 0) return installed.string();
    const fs::path copy = PerUserFolder();
    if (!HoldsProgramData(copy)) MakePerUserCopy(installed, copy);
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
