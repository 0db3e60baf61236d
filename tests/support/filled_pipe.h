#pragma once
// A named pipe in place of a file, as when a file is replaced between its
// choice and its loading. The pipe already holds the given bytes and stays
// open at both ends, so a reader that opens it without asking whether it is
// a plain file reads them instead of blocking the test: such a reader shows
// as a wrong result, not as a hang.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace rtx::test {

class FilledPipe final {
public:
    FilledPipe(const std::string& path, std::string_view bytes) : path_(path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(fd_, 0) << std::strerror(errno);
        if (fd_ < 0) return;
        EXPECT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    ~FilledPipe() {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
    }
    FilledPipe(const FilledPipe&) = delete;
    FilledPipe& operator=(const FilledPipe&) = delete;

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace rtx::test
