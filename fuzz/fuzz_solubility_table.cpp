// The solubility table on arbitrary bytes: the box of every listed name is
// either a finite, positive solubility of at most 69 characters or an error.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "ph/solubility.h"
#include "table_file_support.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::WriteTableFile(data, size);
    const auto names = rtx::SolubilityNames(path);
    fuzz::Require(names.has_value());
    for (std::size_t i = 0; i < names->size() && i < 8; ++i) {
        const rtx::PhMessage message = rtx::SolubilityMessage(path, (*names)[i]);
        fuzz::Require(utf8::CharCount(message.text) <= rtx::kPhLineChars);
        if (message.caption != "Löslichkeit Cs") continue;
        fuzz::Require(message.text.find("nan") == std::string::npos &&
                      message.text.find("inf") == std::string::npos);
        fuzz::Require(message.text.find("= -") == std::string::npos);
    }
    return 0;
}
