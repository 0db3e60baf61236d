#pragma once
// The shape of the workpad, the result pad every calculation writes to: the
// computation of every area sizes its result lines to it.

#include <cstddef>

namespace rtx {

inline constexpr int kWorkpadLines = 20;
inline constexpr std::size_t kWorkpadLineChars = 69;

}  // namespace rtx
