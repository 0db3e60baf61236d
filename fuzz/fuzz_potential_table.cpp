// The standard-potential table on arbitrary bytes: names keep within 70
// characters and the box of each listed name is one line of at most 69.

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "ph/standard_potentials.h"
#include "table_file_support.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::WriteTableFile(data, size);
    const auto names = rtx::PotentialNames(path);
    fuzz::Require(names.has_value());
    for (std::size_t i = 0; i < names->size() && i < 8; ++i) {
        fuzz::Require(utf8::CharCount((*names)[i]) <= rtx::kPotentialNameChars);
        const rtx::PhMessage message = rtx::PotentialMessage(path, (*names)[i]);
        fuzz::Require(utf8::CharCount(message.text) <= rtx::kPhLineChars);
        fuzz::Require((*names)[i].empty() || message.caption == "Standardpotential");
    }
    return 0;
}
