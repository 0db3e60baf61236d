#include "matrix/matrix_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace rtx {

namespace {

// A temporary file is made for its owner alone; the saved file gets the
// permissions a newly created file would have.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

MatrixSaveResult SaveMatrixText(const std::string& path, std::string_view bytes) {
    if (path.empty()) return MatrixSaveResult::Failed;
    const std::filesystem::path target(path);
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) return MatrixSaveResult::Failed;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = (folder / ("." + target.filename().string() + ".rtx-XXXXXX")).string();
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return MatrixSaveResult::Failed;
    bool written = ::fchmod(fd, NewFileMode()) == 0;
    for (std::string_view rest = bytes; written && !rest.empty();) {
        const ssize_t count = ::write(fd, rest.data(), rest.size());
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(pattern.data(), path.c_str()) == 0) return MatrixSaveResult::Saved;
    std::remove(pattern.data());
    return MatrixSaveResult::Failed;
}

}  // namespace rtx
