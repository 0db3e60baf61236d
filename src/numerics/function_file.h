#pragma once
// The function file RTX_TAB/FUNKTION.DAT: one function a line, "NAME=EXPRESSION".
// The readers take its non-empty lines; insert and remove build the whole new
// file and replace the old one only when it was written completely.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/safe_save.h"

namespace rtx {

inline constexpr std::size_t kFunctionNameChars = 39;
inline constexpr std::size_t kFunctionTextChars = 199;

// The file's path inside the program folder.
std::string FunctionFilePath(std::string_view programFolder);

// The non-empty lines without their line ends, or nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadFunctionLines(const std::string& path);

// "F" and a number: one above the count of lines, raised while a line begins with it.
std::string ProposeFunctionName(const std::vector<std::string>& lines);

// An empty name, and a name that begins the name part of some line (blanks removed), is taken.
bool IsFunctionNameTaken(const std::vector<std::string>& lines, std::string_view name);

struct FunctionEntry {
    std::string name;  // before the first "="
    std::string text;  // after it
};

// The parts of a line; a line without "=" is all name.
FunctionEntry SplitFunctionLine(std::string_view line);

// False when a part is longer than the current function may be.
bool FitsCurrentFunction(const FunctionEntry& entry);

enum class FunctionFileResult { Done, Missing, SaveFailed };

// The new line first, then every line of the file as it was.
FunctionFileResult InsertFunctionLine(const std::string& path, std::string_view line);

// Every line of the file except those equal to the given one.
FunctionFileResult RemoveFunctionLine(const std::string& path, std::string_view line);

}  // namespace rtx
