#include "biochem/balancing_atoms.h"

#include "biochem/sequence_parser.h"
#include "stoichiometry/state_code.h"

namespace rtx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t ElementIndex(char letter, SequenceKind kind) {
    const std::array<char, kBioElements> letters = BioElementLetters(kind);
    for (std::size_t i = 0; i < kBioElements; ++i) {
        if (letters[i] == letter) return i;
    }
    return kBioElements;
}

}  // namespace

BalancingAtoms ParseBalancingAtoms(std::string_view text, SequenceKind kind) {
    BalancingAtoms result;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t element = ElementIndex(text[i], kind);
        if (element == kBioElements) return {BalancingStatus::NotAllowed, {}};
        ++i;
        std::int64_t count = 1;
        if (i < text.size() && IsDigit(text[i])) {
            count = 0;
            for (; i < text.size() && IsDigit(text[i]); ++i) {
                if (count <= static_cast<std::int64_t>(kMaxRepeatCount)) count = count * 10 + (text[i] - '0');
            }
            if (count > static_cast<std::int64_t>(kMaxRepeatCount))
                return {BalancingStatus::CountTooLarge, {}};
        }
        result.atoms[element] += count;
    }
    return result;
}

std::string BalancingWarningText(SequenceKind kind, BalancingStatus status) {
    if (status == BalancingStatus::CountTooLarge) return std::string(StateText(state::kCountTooLarge));
    return std::string("Nur C,H,O,N,") + FifthElement(kind) + "-Atome erlaubt, Abbruch !";
}

}  // namespace rtx
