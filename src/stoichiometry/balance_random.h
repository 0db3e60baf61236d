#pragma once
// The pseudo-random numbers that fill the helper columns of the balancing
// matrix. The generator is seeded from the clock at every balancing, unless
// a fixed seed was set (script mode and tests), so that results can be
// reproduced.

namespace rtx {

// From now on every balancing starts the generator with this seed.
void SetTrialRandomSeed(unsigned seed);

// The run time's classic generator: values 0 to 32767.
class RandomNumbers final {
public:
    // Seeded with the fixed seed, or else with the current time.
    RandomNumbers();
    int Next();

private:
    unsigned state_;
};

}  // namespace rtx
