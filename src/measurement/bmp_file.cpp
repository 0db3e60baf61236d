#include "measurement/bmp_file.h"

#include <cstdint>

namespace rtx {

namespace {

constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint32_t kPixelsPerMetre = 2953;

void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string EncodeBmp(int width, int height, std::span<const unsigned int> pixels) {
    const auto columns = static_cast<std::size_t>(width > 0 ? width : 0);
    const auto rows = static_cast<std::size_t>(height > 0 ? height : 0);
    const std::size_t stride = (columns * 3 + 3) / 4 * 4;
    const std::size_t imageBytes = stride * rows;
    std::string out;
    out.reserve(kBmpHeaderBytes + imageBytes);
    out += "BM";
    Put32(out, static_cast<std::uint32_t>(kBmpHeaderBytes + imageBytes));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(kBmpHeaderBytes));
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(columns));
    Put32(out, static_cast<std::uint32_t>(rows));
    Put16(out, 1);
    Put16(out, kBitsPerPixel);
    Put32(out, 0);  // no compression
    Put32(out, static_cast<std::uint32_t>(imageBytes));
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // important colours
    for (std::size_t row = rows; row-- > 0;) {
        for (std::size_t column = 0; column < columns; ++column) {
            const std::size_t index = row * columns + column;
            const unsigned int rgb = index < pixels.size() ? pixels[index] : 0xFFFFFFu;
            out += static_cast<char>(rgb & 0xFF);
            out += static_cast<char>((rgb >> 8) & 0xFF);
            out += static_cast<char>((rgb >> 16) & 0xFF);
        }
        out.append(stride - columns * 3, '\0');
    }
    return out;
}

}  // namespace rtx
