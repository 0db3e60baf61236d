// The formula macro file reader on arbitrary bytes: fewer than 580 bytes are
// refused; otherwise every name stays within 49 characters, the macros reach
// the element table as finite masses, and writing them back and reading
// again gives the same masses and, from the second writing on, the same file.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "stoichiometry/formula_macro.h"
#include "text/text_routines.h"

namespace {

constexpr std::size_t kLargestInput = 2 * rtx::kMacroFileBytes;

bool SameMass(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<rtx::MacroSet> read = rtx::DecodeMacroFile(bytes);
    fuzz::Require(read.has_value() == (size >= rtx::kMacroFileBytes));
    if (!read) return 0;
    for (const std::string& name : read->names) fuzz::Require(rtx::CharCount(name) <= rtx::kMacroNameChars);

    rtx::ElementTable elements;
    rtx::LoadElementSymbols(elements);
    rtx::InitElementTable(elements);
    rtx::MacroNames names;
    rtx::ApplyMacros(*read, elements, names);
    const rtx::MacroSet applied = rtx::MacrosOf(elements, names);
    for (double mass : applied.masses) fuzz::Require(std::isfinite(mass));
    for (double mass : applied.masses) rtx::MacroMassText(mass);

    const std::string written = rtx::EncodeMacroFile(*read);
    fuzz::Require(written.size() == rtx::kMacroFileBytes);
    const std::optional<rtx::MacroSet> again = rtx::DecodeMacroFile(written);
    fuzz::Require(again.has_value());
    for (int i = 0; i < rtx::kMacroCount; ++i) fuzz::Require(SameMass(again->masses[i], read->masses[i]));
    // Names with bytes the code page leaves unassigned come back with "?":
    // from then on the file stays the same.
    fuzz::Require(rtx::EncodeMacroFile(*again) == written);
    return 0;
}
