#pragma once
// The plot as a Windows bitmap file: a 24-bit device-independent bitmap,
// rows bottom-up in blue, green, red, each row padded to 4 bytes.

#include <span>
#include <string>

namespace rtx {

inline constexpr std::size_t kBmpHeaderBytes = 54;

// pixels: 0xRRGGBB, rows top to bottom, width · height of them.
std::string EncodeBmp(int width, int height, std::span<const unsigned int> pixels);

}  // namespace rtx
