#pragma once
// Table files for the pH tests: small fixtures written to a folder of their
// own, and the tables the program ships.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace rtx::testing {

// A file with the given bytes in a temporary folder, removed with the object.
class TableFixture final {
public:
    explicit TableFixture(std::string_view bytes)
        : folder_(std::filesystem::temp_directory_path() /
                  ("rtx_ph_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++))) {
        std::filesystem::create_directories(folder_);
        std::ofstream(Path(), std::ios::binary) << bytes;
    }
    ~TableFixture() { std::filesystem::remove_all(folder_); }
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    std::string Path() const { return (folder_ / "TABLE.DAT").string(); }
    std::string MissingPath() const { return (folder_ / "MISSING.DAT").string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path folder_;
};

// The program folder of the source tree, which holds the shipped RTX_TAB.
inline std::string ShippedProgramFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "data").lexically_normal().string();
}

}  // namespace rtx::testing
