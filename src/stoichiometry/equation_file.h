#pragma once
// Equation files (.EQU): one line holding the equation, stored without a
// line end and without blanks.

#include <optional>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr const char* kEquationPattern = "*.EQU";
inline constexpr const char* kEquationFilter = "Gleichung (*.EQU)";
inline constexpr std::size_t kEquationFileChars = 79;

// The equation of a file's text: its first line without the line end, cut
// after 79 characters.
std::string EquationOfFileText(std::string_view text);

// The equation stored in a file, read no further than its first line can
// reach; nothing when the file cannot be read.
std::optional<std::string> ReadEquationFile(const std::string& path);

enum class WriteResult { Written, Failed };
// Writes the equation as it is, without a line end.
WriteResult WriteEquationFile(const std::string& path, std::string_view equation);

}  // namespace rtx
