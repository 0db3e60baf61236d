// The exact balancer on fuzzed element balances: the first byte chooses the
// number of species (1 to 15), the second the number of rows (0 to 20) and
// whether counts are small or span the whole 16-bit range; the rest are the
// counts. A balance is checked and in its smallest integer form; where a
// full count through the coefficients 1 to 5 is possible, it finds a balance
// exactly when the balancer says there is one within that level, and with
// one solution the same one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>

#include "fuzz_support.h"
#include "stoichiometry/exact_balance.h"
#include "support/trial_odometer.h"

namespace {

constexpr int kMaxRows = 20;
constexpr int kCountedLevel = 5;
constexpr int kLargestCountedSpecies = 5;

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

int CountOf(ByteReader& bytes, bool wide) {
    if (!wide) return static_cast<std::int8_t>(bytes.Next()) / 16;
    const auto raw = static_cast<std::int16_t>(bytes.Next() | (bytes.Next() << 8));
    return std::clamp<int>(raw, -rtx::kMaxCoefficient, rtx::kMaxCoefficient);
}

void CheckBalanced(const rtx::ElementBalances& balances, const rtx::Coefficients& coefficients) {
    fuzz::Require(rtx::IsBalance(balances, coefficients));
    int divisor = 0;
    for (const int c : coefficients) {
        fuzz::Require(c >= 1 && c <= rtx::kMaxCoefficient);
        divisor = std::gcd(divisor, c);
    }
    fuzz::Require(divisor == 1);
}

void CompareWithFullCount(const rtx::ElementBalances& balances, const rtx::ExactBalance& exact) {
    if (balances.speciesCount > kLargestCountedSpecies || balances.elementCount > rtx::kMaxUnknowns) return;
    const std::optional<rtx::Coefficients> counted =
        rtx::OdometerTrialBalance(balances, kCountedLevel, [](int) {});
    switch (exact.outcome) {
        case rtx::ExactOutcome::Balanced: {
            const int largest = *std::max_element(exact.coefficients.begin(), exact.coefficients.end());
            fuzz::Require(largest > kCountedLevel ? !counted : counted == exact.coefficients);
            break;
        }
        case rtx::ExactOutcome::Several:
            fuzz::Require(!counted || rtx::IsBalance(balances, *counted));
            break;
        default:
            fuzz::Require(!counted);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader bytes(data, size);
    rtx::ElementBalances balances;
    balances.speciesCount = 1 + bytes.Next() % rtx::kMaxSpecies;
    const std::uint8_t shape = bytes.Next();
    balances.elementCount = (shape & 0x7F) % (kMaxRows + 1);
    const bool wide = (shape & 0x80) != 0;
    for (int r = 1; r <= balances.elementCount; ++r) {
        for (int s = 1; s <= balances.speciesCount; ++s) balances.counts[r][s] = CountOf(bytes, wide);
    }
    const rtx::ExactBalance exact = rtx::BalanceExactly(balances);
    if (exact.outcome == rtx::ExactOutcome::Balanced) {
        CheckBalanced(balances, exact.coefficients);
    } else {
        fuzz::Require(exact.coefficients.empty());
    }
    CompareWithFullCount(balances, exact);
    return 0;
}
