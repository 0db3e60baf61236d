// The solubility table on arbitrary bytes: the box of every listed name is
// one line of at most 69 characters, either an error or the name (cut so
// that the value fits) with a finite, positive solubility.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
        const std::size_t equals = message.text.rfind(" = ");
        fuzz::Require(equals != std::string::npos);
        fuzz::Require((*names)[i].rfind(message.text.substr(0, equals), 0) == 0);
        const double cs = std::strtod(message.text.c_str() + equals + 3, nullptr);
        fuzz::Require(std::isfinite(cs) && cs > 0);
        fuzz::Require(message.text.ends_with(" mol/l"));
    }
    return 0;
}
