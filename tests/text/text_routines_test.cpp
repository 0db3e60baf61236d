#include "text/text_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "support/double_compare.h"

namespace rtx {
namespace {

struct ParseCase {
    const char* name;
    const char* text;
    double value;
    std::size_t stop;
};

TEST(ParseNumber, ReadsDecimalFormsAndStopsWhereTheyEnd) {
    const ParseCase cases[] = {
        {"integer", "42", 42.0, 2},
        {"point", "2.5", 2.5, 3},
        {"comma as point", "2,5", 2.5, 3},
        {"second comma stops", "2,5,1", 2.5, 3},
        {"exponent", "-1.5e3", -1500.0, 6},
        {"leading blanks and plus", "  +7", 7.0, 4},
        {"point first", ".5", 0.5, 2},
        {"bare exponent letter is not taken", "3e", 3.0, 1},
        {"trailing text", "12abc", 12.0, 2},
        {"letters only", "abc", 0.0, 0},
        {"empty", "", 0.0, 0},
        {"hexadecimal is not a form", "0x1A", 0.0, 1},
        {"infinity text is not a form", "INF", 0.0, 0},
        {"nan text is not a form", "nan", 0.0, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedNumber number = ParseNumber(c.text);
        EXPECT_DOUBLE_NEAR(number.value, c.value);
        EXPECT_EQ(number.stop, c.stop);
    }
}

TEST(ParseNumber, OutOfRangeBehavesLikeTheRunTime) {
    EXPECT_TRUE(std::isinf(ParseNumber("1e999").value));
    EXPECT_EQ(ParseNumber("1e-999").value, 0.0);
}

struct FormatCase {
    const char* name;
    double x;
    const char* formatted;
    const char* stripped;
};

TEST(FormatNumber, ChoosesTheFormByMagnitudeAndStripZerosShortens) {
    const FormatCase cases[] = {
        {"zero", 0.0, "0", "0"},
        {"small", 0.005, "5.00000000000000E-03", "5.00000000000000E-03"},
        {"twelve and a half", 12.5, "12.500000000", "12.5"},
        {"hundred keeps its zeros before the point", 100.0, "100.000000000", "100"},
        {"two and a half million", 2500000.0, "2.5000E+06", "2.5000E+06"},
        {"minus five million stays fixed", -5000000.0, "-5000000.000000000", "-5000000"},
        {"negative small", -0.001, "-1.00000000000000E-03", "-1.00000000000000E-03"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = FormatNumber(c.x);
        EXPECT_EQ(text, c.formatted);
        StripZeros(text, c.x);
        EXPECT_EQ(text, c.stripped);
    }
}

TEST(FormatNumber, HugeNegativeValueFitsTheTextBuffer) {
    const std::string text = FormatNumber(-1e300);
    EXPECT_LE(text.size(), 254u);
    EXPECT_EQ(text, "-1.0000E+300");
}

TEST(ExactNumber, ReadsBackAsTheSameDoubleAtEveryMagnitude) {
    for (const double x : {0.1, -0.0, 1.0 / 3.0, -1.7976931348623157e308, 4.9406564584124654e-324, 1e21}) {
        SCOPED_TRACE(x);
        const std::string text = ExactNumber(x);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), x);
        EXPECT_EQ(std::signbit(std::strtod(text.c_str(), nullptr)), std::signbit(x));
    }
    EXPECT_EQ(ExactNumber(0.1), "0.1");
    EXPECT_EQ(ExactNumber(-2.5e-7), "-2.5e-07");
}

TEST(TextRoutines, RemoveBlanksAndCharacterLimits) {
    std::string text = " a b  c ";
    RemoveBlanks(text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(CutToChars("Größe", 3), "Grö");
    EXPECT_EQ(CharCount("Größe"), 5u);
    EXPECT_EQ(CutToChars("abc", 10), "abc");
}

}  // namespace
}  // namespace rtx
