#pragma once
// The one-byte status shared by the formula and equation parsers, the balancing
// and the linear solvers, with one German message text per code.

#include <cstdint>
#include <string>
#include <string_view>

namespace rtx {

using StateCode = std::uint8_t;  // 0 = success

namespace state {
inline constexpr StateCode kOk = 0, kFirstCharacter = 1, kEmpty = 2, kWaterMissing = 3, kBrackets = 4,
                           kNotSolvable = 5, kCapitalExpected = 6, kUnknownCharacter = 7, kUnknownElement = 8,
                           kTrialMethod = 9, kNoEqualsSign = 10, kElementsUnequal = 11, kTooManyElements = 12,
                           kNoIntegerSolution = 13, kCountTooLarge = 14, kTooManySpecies = 15,
                           kFormulaTooLong = 16, kSeveralSolutions = 17;
}  // namespace state

inline constexpr StateCode kLastStateCode = 17;

// "" for 0 and unknown codes.
std::string_view StateText(StateCode code);

// Copies the text of `code` into messageBuffer; 0 empties it; codes above kLastStateCode leave it.
void StateMessage(StateCode code, std::string& messageBuffer);

}  // namespace rtx
