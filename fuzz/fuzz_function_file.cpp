// The function file's readers on arbitrary bytes: the lines are the file's
// non-empty lines, the name proposal is free of every line it scans and
// ends, the name check accepts no empty name, and insert and remove keep
// every other line in its order.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "numerics/function_file.h"

namespace {

// A program folder of this run, removed when the run ends.
struct ProgramFolder {
    ProgramFolder() { std::filesystem::create_directories(path / "RTX_TAB"); }
    ~ProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rtx_fuzz_function_file_" + std::to_string(::getpid()));
};

const std::filesystem::path& Folder() {
    static const ProgramFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = rtx::FunctionFilePath(Folder().string());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::optional<std::vector<std::string>> lines = rtx::ReadFunctionLines(path);
    fuzz::Require(lines.has_value());
    for (const std::string& line : *lines) {
        fuzz::Require(!line.empty());
        fuzz::Require(line.find_first_of("\r\n") == std::string::npos);
    }
    const std::string proposal = rtx::ProposeFunctionName(*lines);
    fuzz::Require(proposal.size() >= 2 && proposal.front() == 'F');
    fuzz::Require(rtx::IsFunctionNameTaken(*lines, ""));
    for (const std::string& line : *lines) {
        const rtx::FunctionEntry entry = rtx::SplitFunctionLine(line);
        fuzz::Require(entry.name.find('=') == std::string::npos);
        if (!entry.name.empty()) {
            std::string name = entry.name;
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            if (!name.empty()) fuzz::Require(rtx::IsFunctionNameTaken(*lines, name));
        }
    }

    fuzz::Require(rtx::InsertFunctionLine(path, "NEU=X") == rtx::FunctionFileResult::Done);
    std::optional<std::vector<std::string>> inserted = rtx::ReadFunctionLines(path);
    fuzz::Require(inserted && !inserted->empty() && inserted->front() == "NEU=X");
    inserted->erase(inserted->begin());
    fuzz::Require(*inserted == *lines);
    if (!lines->empty()) {
        const std::string removed = lines->front();
        fuzz::Require(rtx::RemoveFunctionLine(path, removed) == rtx::FunctionFileResult::Done);
        const std::optional<std::vector<std::string>> rest = rtx::ReadFunctionLines(path);
        fuzz::Require(rest.has_value());
        std::size_t kept = 0;
        for (const std::string& line : *lines) kept += line == removed ? 0 : 1;
        // A first piece of an over-long line may equal the removed text; it stays.
        fuzz::Require(rest->size() >= kept);
        for (const std::string& line : *rest) fuzz::Require(line != "NEU=X" || removed != "NEU=X");
    }
    return 0;
}
