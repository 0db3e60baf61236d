#pragma once
// The pseudo-random numbers that fill the helper columns of the balancing
// matrix. The program seeds them from the clock at every balancing unless
// its state holds a fixed seed (script mode, --seed, tests), so that results
// can be reproduced.

#include <optional>

namespace rtx {

// The fixed seed, or else the current time.
unsigned BalanceSeed(std::optional<unsigned> fixedSeed);

// The run time's classic generator: values 0 to 32767.
class RandomNumbers final {
public:
    explicit RandomNumbers(unsigned seed) : state_(seed) {}
    int Next();

private:
    unsigned state_;
};

}  // namespace rtx
