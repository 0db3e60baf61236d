// The equation file reader on arbitrary bytes: the equation is the start
// of the decoded text, at most 79 characters, without a line end or NUL.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/text_file.h"
#include "shell/text_routines.h"
#include "stoichiometry/equation_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = rtx::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string equation = rtx::EquationOfFileText(text);
    Require(rtx::CharCount(equation) <= rtx::kEquationFileChars);
    Require(equation.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    Require(text.compare(0, equation.size(), equation) == 0);
    Require(rtx::DecodeText(equation) == equation);
    return 0;
}
