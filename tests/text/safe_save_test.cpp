#include "text/safe_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "support/file_size_limit.h"

namespace rtx {
namespace {

using test::WithFileSizeLimit;

constexpr uid_t kNobody = 65534;

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Put(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SafeSave : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("rtx_safe_save_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path In(const char* name) const { return folder_ / name; }
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    std::filesystem::path folder_;
};

TEST_F(SafeSave, WritesANewFileAndReplacesAnOldOneLeavingNoTemporaryFile) {
    const auto path = In("H2O.EQU");
    ASSERT_EQ(SaveFile(path.string(), "2H2+O2=2H2O"), SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "2H2+O2=2H2O");
    ASSERT_EQ(SaveFile(path.string(), ""), SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "");
    ASSERT_EQ(SaveFile(path.string(), [](SaveSink& sink) { return sink.Write("a") && sink.Write("b"); }),
              SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "ab");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SafeSave, KeepsThePermissionsAndSavesThroughALink) {
    const auto path = In("MAKRO.FOR");
    Put(path, "alt");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    const auto link = In("LINK.FOR");
    std::filesystem::create_symlink(path, link);
    ASSERT_EQ(SaveFile(link.string(), "neu"), SaveResult::Saved);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Bytes(path), "neu");
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
}

TEST_F(SafeSave, AFailureLeavesTheOldFileAndNoTemporaryFile) {
    const auto path = In("ALT.TEX");
    Put(path, "alt");
    const struct {
        const char* name;
        std::string target;
        SaveWriter writer;
    } cases[] = {
        {"writer gives up", path.string(), [](SaveSink& sink) { return sink.Write("halb") && false; }},
        {"target is a folder", folder_.string(), [](SaveSink& sink) { return sink.Write("x"); }},
        {"folder missing", (folder_ / "fehlt" / "X.TEX").string(),
         [](SaveSink& sink) { return sink.Write("x"); }},
        {"empty name", "", [](SaveSink& sink) { return sink.Write("x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFile(c.target, c.writer), SaveResult::Failed);
        EXPECT_EQ(Bytes(path), "alt");
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(SafeSave, AFullDiskKeepsTheOldFileWholeAndReportsTheFailure) {
    const auto path = In("GLEICH.TXT");
    const std::string old(3000, 'a');
    Put(path, old);
    const std::string longer(5000, 'b');
    // Half of the new contents fit before the disk is full.
    WithFileSizeLimit(2500, [&] {
        return SaveFile(path.string(), longer) == SaveResult::Failed &&
               SaveFile(path.string(), [&](SaveSink& sink) {
                   for (int i = 0; i < 100; ++i) sink.Write(std::string(100, 'c'));
                   return true;
               }) == SaveResult::Failed;
    });
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(FilesInFolder(), 1u);
    // Nothing at all can be written.
    WithFileSizeLimit(0, [&] { return SaveFile(path.string(), "x") == SaveResult::Failed; });
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(FilesInFolder(), 1u);
}

// Root writes whatever the permissions say, so a child run as root saves as
// nobody. Nothing when no process may become nobody, else whether the save failed.
std::optional<bool> SaveFailsAsNobody(const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(4);
        ::_exit(SaveFile(path.string(), "neu") == SaveResult::Failed ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 4)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

TEST_F(SafeSave, AReadOnlyFolderOrFileKeepsTheOldFile) {
    const struct {
        const char* name;
        std::filesystem::perms folder;
        std::filesystem::perms file;
    } cases[] = {
        {"read-only folder", std::filesystem::perms(0555), std::filesystem::perms(0666)},
        {"read-only file in a writable folder", std::filesystem::perms(0777), std::filesystem::perms(0444)},
    };
    const auto path = In("ALT.EQU");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(path, "alt");
        std::filesystem::permissions(path, c.file);
        std::filesystem::permissions(folder_, c.folder);
        const std::optional<bool> failed = SaveFailsAsNobody(path);
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
        std::filesystem::permissions(path, std::filesystem::perms(0644));
        if (!failed) GTEST_SKIP() << "running as root, and this machine lets no process become nobody";
        EXPECT_TRUE(*failed) << "the save did not fail";
        EXPECT_EQ(Bytes(path), "alt");
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(SafeSave, AppendsAddToTheEndAndAFailedOneCutsBackToThePreviousLength) {
    const auto path = In("RTX.TXT");
    ASSERT_EQ(AppendFile(path.string(), "eins\r\n"), SaveResult::Saved);
    ASSERT_EQ(AppendFile(path.string(), "zwei\r\n"), SaveResult::Saved);
    EXPECT_EQ(Bytes(path), "eins\r\nzwei\r\n");
    // Room for part of the next result only: none of it stays.
    WithFileSizeLimit(20,
                      [&] { return AppendFile(path.string(), std::string(100, 'x')) == SaveResult::Failed; });
    EXPECT_EQ(Bytes(path), "eins\r\nzwei\r\n");
    EXPECT_EQ(AppendFile(folder_.string(), "x"), SaveResult::Failed);
    EXPECT_EQ(AppendFile((folder_ / "fehlt" / "RTX.TXT").string(), "x"), SaveResult::Failed);
    // A pipe without a reader in place of the file: no waiting for one.
    const auto pipe = In("PIPE.TXT");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(AppendFile(pipe.string(), "x"), SaveResult::Failed);
}

}  // namespace
}  // namespace rtx
