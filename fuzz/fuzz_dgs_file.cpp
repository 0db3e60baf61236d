// The reaction-system file reader on arbitrary bytes: fewer than 1664 bytes
// are refused; an accepted file has texts of at most 69 and names of at most
// 10 characters, names only listed species, writes back to a file that reads the
// same, and lists and integrates without passing the workpad's width.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "numerics/dgs_file.h"
#include "numerics/reaction_report.h"
#include "text/text_routines.h"
#include "text/workpad_format.h"

namespace {

constexpr std::size_t kLargestInput = 2 * rtx::kDgsFileBytes;

void RequireFitsWorkpad(const std::vector<std::string>& lines) {
    fuzz::Require(lines.size() <= rtx::kWorkpadLines - 2);
    for (const std::string& line : lines) fuzz::Require(rtx::CharCount(line) <= rtx::kWorkpadLineChars);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLargestInput) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const rtx::DgsLoad load = rtx::DecodeReactionSystem(bytes);
    fuzz::Require(load.system.has_value() != load.refusal.has_value());
    if (size < rtx::kDgsFileBytes) fuzz::Require(!load.system);
    if (!load.system) return 0;
    const rtx::ReactionSystem& system = *load.system;
    for (const auto& reaction : system.reactions)
        fuzz::Require(rtx::CharCount(reaction.text) <= rtx::kMaxReactionChars);
    for (const std::string& name : system.species)
        fuzz::Require(rtx::CharCount(name) <= rtx::kMaxSpeciesChars);

    const std::string written = rtx::EncodeReactionSystem(system);
    fuzz::Require(written.size() == rtx::kDgsFileBytes);
    const rtx::DgsLoad again = rtx::DecodeReactionSystem(written);
    fuzz::Require(again.system.has_value());
    fuzz::Require(rtx::EncodeReactionSystem(*again.system) == written);

    RequireFitsWorkpad(rtx::RateLawLines(system));
    RequireFitsWorkpad(rtx::SpeciesEquationLines(system));
    rtx::Concentrations c{};
    c.fill(1.0);
    const rtx::Concentrations result = rtx::IntegrateReactionSystem(system, c, 0.0, 1.0);
    fuzz::Require(rtx::ConcentrationLines(system, result).size() ==
                  static_cast<std::size_t>(rtx::SpeciesCount(system)));

    rtx::ReactionSystem derived = system;
    (void)rtx::DeriveSpecies(derived);
    fuzz::Require(rtx::SpeciesCount(derived) <= rtx::kMaxSpecies);
    return 0;
}
