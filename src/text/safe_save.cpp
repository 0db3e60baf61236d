#include "text/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace rtx {

namespace {

constexpr mode_t kNewFileMode = 0666;

// Writes all bytes, going on after partial writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

class FileSink final : public SaveSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    bool Write(std::string_view bytes) override {
        ok_ = ok_ && WriteAll(fd_, bytes);
        return ok_;
    }
    bool Ok() const { return ok_; }

private:
    int fd_;
    bool ok_ = true;
};

// A link is saved through: the file it points to gets the new contents.
std::filesystem::path SaveTarget(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path(path) : target;
}

// The permissions the target has, or those a new file would get.
mode_t ModeFor(const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

// A file the user may not write is not replaced: the folder's permission
// would let the rename through, but the file's says it is to be kept.
bool IsWriteProtected(const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) return false;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0;
}

bool SyncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync
    return ::close(fd) == 0 && synced;
}

}  // namespace

SaveResult SaveFile(const std::string& path, std::string_view bytes) {
    return SaveFile(path, [bytes](SaveSink& sink) { return sink.Write(bytes); });
}

SaveResult SaveFile(const std::string& path, const SaveWriter& writer) {
    if (path.empty()) return SaveResult::Failed;
    const std::filesystem::path target = SaveTarget(path);
    std::error_code error;
    if (std::filesystem::is_directory(target, error) || IsWriteProtected(target)) return SaveResult::Failed;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string name = (folder / ("." + target.filename().string() + ".rtx-XXXXXX")).string();
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return SaveResult::Failed;
    const std::string temporary(pattern.data());

    FileSink sink(fd);
    const bool written = writer(sink) && sink.Ok() && ::fchmod(fd, ModeFor(target)) == 0;
    const bool closed = SyncAndClose(fd);
    if (written && closed && ::rename(temporary.c_str(), target.c_str()) == 0) return SaveResult::Saved;
    ::unlink(temporary.c_str());
    return SaveResult::Failed;
}

SaveResult AppendFile(const std::string& path, std::string_view bytes) {
    // Not blocking: a pipe in place of the file would wait for a reader forever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
    if (fd < 0) return SaveResult::Failed;
    struct stat before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
        ::close(fd);
        return SaveResult::Failed;
    }
    const bool written = WriteAll(fd, bytes);
    // A cut that fails too leaves nothing more to try; the failure is reported all the same.
    if (!written) static_cast<void>(::ftruncate(fd, before.st_size) == 0);
    const bool closed = SyncAndClose(fd);
    if (written && closed) return SaveResult::Saved;
    // A close that failed may have lost bytes written before it.
    if (written) static_cast<void>(::truncate(path.c_str(), before.st_size) == 0);
    return SaveResult::Failed;
}

}  // namespace rtx
