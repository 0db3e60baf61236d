#include "numerics/dgs_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/line_reader.h"
#include "text/little_endian.h"
#include "text/windows1252.h"

namespace rtx {
namespace {

constexpr std::size_t kTextSlot = 70;
constexpr std::size_t kNameSlot = 10;
constexpr std::size_t kRatesAt = 1120;
constexpr std::size_t kNamesAt = 1248;
constexpr std::size_t kStoichiometryAt = 1408;
constexpr const char* kDgsErrorTitle = "DGL-Fehler";

static_assert(kRatesAt == kMaxReactions * kTextSlot);
static_assert(kNamesAt == kRatesAt + kMaxReactions * 8);
static_assert(kStoichiometryAt == kNamesAt + kMaxSpecies * kNameSlot);
static_assert(kDgsFileBytes == kStoichiometryAt + kMaxSpecies * kMaxReactions);

// One byte a character, so that the limits in characters are limits of the slots.
void PutText(std::string& bytes, std::size_t at, std::string_view text, std::size_t slot) {
    const std::string encoded = EncodeWindows1252(text);
    const std::size_t length = encoded.size() < slot ? encoded.size() : slot;
    bytes.replace(at, length, encoded.substr(0, length));
}

// Up to the first NUL, and never more than limit bytes of the slot.
std::string TakeText(std::string_view bytes, std::size_t at, std::size_t limit) {
    const std::string_view slot = bytes.substr(at, limit);
    return DecodeWindows1252(slot.substr(0, slot.find('\0')));
}

void PutDouble(std::string& bytes, std::size_t at, double value) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i, bits >>= 8) bytes[at + i] = static_cast<char>(bits & 0xFF);
}

// A damaged file may hold NaN or infinity, which no rate constant is and
// which the editor refuses: it reads as 0, no value, as in the other binary files.
double TakeRateConstant(std::string_view bytes, std::size_t at) {
    const double k = ReadLittleEndianDouble(bytes.substr(at, kDoubleBytes));
    return std::isfinite(k) ? k : 0.0;
}

DgsLoad Refuse(const char* text) {
    return {std::nullopt, NumericMessage{text, kDgsErrorTitle, MessageIcon::Error}};
}

bool NamesOnlyKnownSpecies(const ReactionSystem& system) {
    const int count = ReactionCount(system);
    for (int j = 0; j < count; ++j) {
        const ReactionSides sides = SplitReaction(system.reactions[static_cast<std::size_t>(j)].text);
        for (const auto* side : {&sides.educts, &sides.products})
            for (std::string_view name : *side)
                if (FindSpecies(system, name) < 0) return false;
    }
    return true;
}

}  // namespace

std::string EncodeReactionSystem(const ReactionSystem& system) {
    std::string bytes(kDgsFileBytes, '\0');
    for (std::size_t j = 0; j < kMaxReactions; ++j) {
        // One byte of each slot stays NUL, the text's terminator.
        PutText(bytes, j * kTextSlot, system.reactions[j].text, kTextSlot - 1);
        PutDouble(bytes, kRatesAt + 8 * j, system.reactions[j].k);
    }
    for (std::size_t i = 0; i < kMaxSpecies; ++i) {
        PutText(bytes, kNamesAt + i * kNameSlot, system.species[i], kNameSlot);
        for (std::size_t j = 0; j < kMaxReactions; ++j)
            bytes[kStoichiometryAt + kMaxReactions * i + j] = static_cast<char>(system.stoichiometry[i][j]);
    }
    return bytes;
}

DgsLoad DecodeReactionSystem(std::string_view bytes) {
    if (bytes.size() < kDgsFileBytes) return Refuse("Datei fehlerhaft: zu kurz");
    ReactionSystem system;
    bool ended = false;
    for (std::size_t j = 0; j < kMaxReactions; ++j) {
        std::string text = TakeText(bytes, j * kTextSlot, kTextSlot - 1);
        ended = ended || text.empty();
        if (!ended) system.reactions[j] = {std::move(text), TakeRateConstant(bytes, kRatesAt + 8 * j)};
    }
    ended = false;
    for (std::size_t i = 0; i < kMaxSpecies; ++i) {
        std::string name = TakeText(bytes, kNamesAt + i * kNameSlot, kNameSlot);
        ended = ended || name.empty();
        if (ended) continue;
        system.species[i] = std::move(name);
        for (std::size_t j = 0; j < kMaxReactions; ++j)
            system.stoichiometry[i][j] =
                static_cast<std::int8_t>(bytes[kStoichiometryAt + kMaxReactions * i + j]);
    }
    if (!NamesOnlyKnownSpecies(system)) return Refuse("Datei fehlerhaft: unbekannte Spezies");
    return {std::move(system), std::nullopt};
}

DgsLoad LoadReactionSystem(const std::string& path) {
    const std::optional<std::string> bytes = ReadFileStart(path, kDgsFileBytes);
    if (!bytes) return Refuse("Datei konnte nicht gelesen werden");
    return DecodeReactionSystem(*bytes);
}

SaveResult SaveReactionSystem(const std::string& path, const ReactionSystem& system) {
    return SaveFile(path, EncodeReactionSystem(system));
}

}  // namespace rtx
