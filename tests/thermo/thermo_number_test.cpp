// Numbers in places of limited room: exponent form only where the usual
// form would not fit.

#include "thermo/thermo_number.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

TEST(FormatStrippedWithin, SwitchesToTheExponentFormOnlyWhenTooLong) {
    const struct {
        std::size_t room;
        double x;
        const char* text;
    } cases[] = {
        {24, -483.6, "-483.6"},
        {24, 2.5e6, "2.5000E+06"},
        {24, -5e6, "-5000000"},
        {24, 0.0, "0"},
        // -1e22 takes 24 characters in fixed point.
        {23, -1e22, "-1.0000E+22"},
        {24, -1e22, "-10000000000000000000000"},
        {30, -1.5e50, "-1.5000E+50"},
        {24, -1e300, "-1.0000E+300"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatStrippedWithin(c.room, c.x), c.text) << c.x;
}

}  // namespace
}  // namespace rtx
