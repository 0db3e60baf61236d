// The TeX conversion and the generator on arbitrary bytes: the body holds no
// line end and only the characters the conversion writes, every block ends
// with its trailer, and the generator writes one block per piece it keeps.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "stoichiometry/tex_generator.h"
#include "text/text_file.h"

namespace {

constexpr std::size_t kLargestInput = 4096;
constexpr std::string_view kTrailer = "\\normalsize\r\n\r\n";

bool WrittenCharacter(char c) {
    const std::string_view allowed = "\\;+_{}^()[]- =,";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           allowed.find(c) != std::string_view::npos;
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

rtx::TexSettings SettingsOf(std::uint8_t byte) {
    const rtx::TexSize sizes[] = {rtx::TexSize::Normal, rtx::TexSize::Large, rtx::TexSize::Huge};
    return {sizes[byte % 3], (byte & 4) != 0 ? rtx::TexFrame::Framed : rtx::TexFrame::None};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > kLargestInput) return 0;
    const rtx::TexSettings settings = SettingsOf(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string body = rtx::TexBody(text);
    for (char c : body) fuzz::Require(WrittenCharacter(c));
    rtx::TexBracketsBalanced(text);
    const std::string block = rtx::TexBlock(text, settings);
    fuzz::Require(block.size() >= kTrailer.size() && block.ends_with(kTrailer));
    fuzz::Require(block.find(body) != std::string::npos);

    const std::string decoded = rtx::DecodeText(text);
    const rtx::GeneratorResult result = rtx::GenerateTex(decoded, settings);
    std::size_t kept = 0;
    for (const std::string& piece : rtx::GeneratorLines(decoded)) {
        fuzz::Require(piece.find('\n') == std::string::npos);
        if (!piece.empty() && piece.front() != '\r') ++kept;
    }
    fuzz::Require(Count(result.tex, kTrailer) == kept);
    return 0;
}
