// The line splitter on arbitrary bytes and caps: every piece fits its cap,
// holds no line end, never splits a UTF-8 character, always makes progress,
// and the pieces with their line ends give back the whole input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "text/line_reader.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t cap = 4 + data[0] % 61;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string_view rest = input;
    std::size_t consumed = 0;
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        const rtx::TextLine line = rtx::TakeLine(rest, cap);
        fuzz::Require(rest.size() < before);
        fuzz::Require(line.text.size() <= cap);
        fuzz::Require(line.text.find_first_of("\r\n") == std::string_view::npos);
        fuzz::Require(input.substr(consumed, line.text.size()) == line.text);
        consumed += line.text.size();
        const std::size_t ending = before - rest.size() - line.text.size();
        if (line.cut) {
            fuzz::Require(ending == 0);
            // The cut is at a character boundary: what follows is no continuation of a valid character.
            const std::size_t start = line.text.size() >= 3 ? line.text.size() - 3 : 0;
            for (std::size_t i = start; i < line.text.size(); ++i) {
                fuzz::Require(utf8::ValidSequenceLength(input.substr(consumed - line.text.size() + i)) <=
                              line.text.size() - i);
            }
        } else {
            fuzz::Require(ending <= 2);
        }
        consumed += ending;
    }
    fuzz::Require(consumed == input.size());
    return 0;
}
