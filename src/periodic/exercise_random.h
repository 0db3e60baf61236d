#pragma once
// The formula exerciser's own pseudo-random numbers, apart from those of the
// balancing. The exerciser seeds them from the clock at fixed points; a
// generator started with a fixed seed (script mode, --seed) keeps its one
// sequence instead, so that runs repeat.

namespace rtx {

inline constexpr int kExerciseRandomRange = 32768;  // numbers 0..32767

class ExerciseRandom {
public:
    virtual ~ExerciseRandom() = default;
    // A seed taken from the clock.
    virtual void SeedFromClock(unsigned seed) = 0;
    virtual int Next() = 0;
};

// The run time's classic linear congruential generator.
class ExerciseGenerator final : public ExerciseRandom {
public:
    // From now on clock seeds are ignored: the sequence starts from `seed`.
    void FixSeed(unsigned seed);
    void SeedFromClock(unsigned seed) override;
    int Next() override;

private:
    unsigned state_ = 1;
    bool fixed_ = false;
};

}  // namespace rtx
