#pragma once
// Runs a check in a child whose writes fail beyond limitBytes, as on a disk
// that fills up: write() then fails with EFBIG. The limit needs no
// privileges, so this runs as root in CI as well, where read-only folders
// would not fail.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace rtx::test {

inline void WithFileSizeLimit(rlim_t limitBytes, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    ASSERT_NE(WEXITSTATUS(status), 3) << "the file size limit could not be set";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed in the limited child";
}

}  // namespace rtx::test
