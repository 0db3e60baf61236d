#pragma once
// Doubles in the byte order of the program's binary files: little-endian
// IEEE 754, whatever the machine's own order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr std::size_t kDoubleBytes = 8;

inline void AppendLittleEndianDouble(std::string& bytes, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < kDoubleBytes; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// The double in the first eight bytes; the caller makes sure they exist.
inline double ReadLittleEndianDouble(std::string_view bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kDoubleBytes; ++i) {
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

}  // namespace rtx
