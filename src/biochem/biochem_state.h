#pragma once
// The biochemistry window's part of the state block.

#include <string>

namespace rtx {

struct BiochemState {
    std::string sequence;  // the current biochemical sequence, which the window shows
};

}  // namespace rtx
