// The acid/base table on arbitrary bytes: every listed name keeps within 69
// characters, each one looks up again to an entry of its kind with finite
// values, and a selection is either an entry with values or an error.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "ph/ph_table.h"
#include "table_file_support.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::WriteTableFile(data, size);
    for (rtx::PhKind kind : {rtx::PhKind::Acid, rtx::PhKind::Base, rtx::PhKind::Ampholyte}) {
        const auto names = rtx::PhTableNames(path, kind);
        fuzz::Require(names.has_value());
        for (std::size_t i = 0; i < names->size() && i < 8; ++i) {
            const std::string& name = (*names)[i];
            fuzz::Require(utf8::CharCount(name) <= rtx::kPhNameChars);
            const rtx::PhLookup lookup = rtx::LookupPhEntry(path, kind, name);
            fuzz::Require(!lookup.error && lookup.entry.kind == kind && lookup.entry.name == name);
            for (double value : lookup.entry.values) fuzz::Require(std::isfinite(value));
            const rtx::PhLookup chosen = rtx::SelectPhEntry(path, kind, name);
            fuzz::Require(chosen.error.has_value() != (chosen.entry.HasValues() && !name.empty()));
        }
    }
    return 0;
}
