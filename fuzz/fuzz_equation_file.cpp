// The equation file reader on arbitrary bytes: the equation is the start
// of the decoded text, at most 79 characters, without a line end or NUL.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "stoichiometry/equation_file.h"
#include "text/text_file.h"
#include "text/text_routines.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = rtx::DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string equation = rtx::EquationOfFileText(text);
    fuzz::Require(rtx::CharCount(equation) <= rtx::kEquationFileChars);
    fuzz::Require(equation.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    fuzz::Require(text.compare(0, equation.size(), equation) == 0);
    fuzz::Require(rtx::DecodeText(equation) == equation);
    return 0;
}
