#include "stoichiometry/conversion_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rtx {
namespace {

struct WithinCase {
    const char* name;
    std::size_t maxChars;
    const char* format;
    double x;
    const char* text;
};

TEST(FormatWithin, KeepsTheFixedFormUnlessItOverrunsItsField) {
    const WithinCase cases[] = {
        {"fits", 40, "Molarität = %10.4f mol/l", 18.0, "Molarität =    18.0000 mol/l"},
        {"exactly fits, counted in characters", 28, "Molarität = %10.4f mol/l", 18.0,
         "Molarität =    18.0000 mol/l"},
        {"one too long", 27, "Molarität = %10.4f mol/l", 18.0, "Molarität = 1.8000E+01 mol/l"},
        {"huge value", kResultTitleChars, "Einwaage in g : %12.5f ", 1e200, "Einwaage in g : 1.00000E+200 "},
        {"infinity is not computable", kMessageTextChars, "Molarität = %10.4f mol/l", HUGE_VAL,
         "Molarität = nicht berechenbar mol/l"},
        {"NaN is not computable, right-aligned in a wide field", kMessageTextChars, "%20.4f %%", std::nan(""),
         "   nicht berechenbar %"},
        {"minus infinity", kMessageTextChars, "Menge = %12.5f", -HUGE_VAL, "Menge = nicht berechenbar"},
    };
    for (const WithinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatWithin(c.maxChars, c.format, c.x), c.text);
    }
}

TEST(FieldNumber, RemovesBlanksBeforeMeasuringTheField) {
    EXPECT_EQ(FieldNumber(10, "%14.5f", 18.0152), "18.01520");
    EXPECT_EQ(FieldNumber(8, "%14.5f", 18.0152), "18.01520");
    EXPECT_EQ(FieldNumber(7, "%14.5f", 18.0152), "1.80152E+01");
    const std::string huge = FieldNumber(59, "%14.3f", 1e100);
    EXPECT_EQ(huge, "1.000E+100");
    EXPECT_EQ(FieldNumber(59, "%14.3f", HUGE_VAL), "nicht berechenbar");
    EXPECT_EQ(ResultNumber("%12.5f", std::nan("")), "nicht berechenbar");
}

}  // namespace
}  // namespace rtx
