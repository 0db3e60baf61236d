#include "measurement/plot_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "measurement/bmp_file.h"

namespace rtx {
namespace {

constexpr PlotArea kArea{170, 125};  // a plot area of 100 × 100 pixels
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

int Gaps(const PixelLine& line) {
    int gaps = 0;
    for (const auto& point : line) gaps += point ? 0 : 1;
    return gaps;
}

TEST(PlotCurve, OneSamplePerColumnFromMinimumToMaximum) {
    const AxisFrame frame{{0, 10}, {-1, 1}, kArea};
    std::vector<double> xs;
    const PixelLine line = SampleCurve(frame, [&](double x) -> std::optional<double> {
        xs.push_back(x);
        return 0.0;
    });
    ASSERT_EQ(xs.size(), 101u);
    EXPECT_DOUBLE_EQ(xs.front(), 0.0);
    EXPECT_DOUBLE_EQ(xs[50], 5.0);
    EXPECT_DOUBLE_EQ(xs.back(), 10.0);
    ASSERT_EQ(line.size(), 101u);
    EXPECT_EQ(line.front()->x, 60);
    EXPECT_EQ(line.back()->x, 160);
    EXPECT_EQ(line.front()->y, 60);
}

TEST(PlotCurve, SamplesOutsideTheViewOrNotComputedInterruptTheCurve) {
    const AxisFrame frame{{-5, 5}, {-2, 2}, kArea};
    // 1/x: outside the view near 0, not computable at 0; a tangent runs off both ways.
    const PixelLine hyperbola = SampleCurve(frame, [](double x) -> std::optional<double> {
        if (x == 0.0) return std::nullopt;
        return 1.0 / x;
    });
    EXPECT_EQ(Gaps(hyperbola), 1);
    const PixelLine nonFinite = SampleCurve(
        frame, [](double x) -> std::optional<double> { return x < 0 ? kNaN : (x < 2 ? kInf : 1.0); });
    EXPECT_EQ(Gaps(nonFinite), 0);
    EXPECT_EQ(nonFinite.front()->x, 60 + 70);
    const PixelLine nothing =
        SampleCurve(frame, [](double) -> std::optional<double> { return std::nullopt; });
    EXPECT_TRUE(nothing.empty());
    EXPECT_TRUE(SampleCurve({{0, 1}, {0, 1}, {50, 50}}, [](double) { return 0.5; }).empty());
}

TEST(PlotCurve, TheSampledRangeSkipsWhatCannotBeComputed) {
    const auto range = SampledRange({-1, 1}, kArea, [](double x) -> std::optional<double> {
        if (x > 0.5) return std::nullopt;
        return x == 0.0 ? kInf : x * x;
    });
    ASSERT_TRUE(range.has_value());
    EXPECT_NEAR(range->min, 0.0004, 1e-12);  // the column at x = 0 gave no finite value
    EXPECT_DOUBLE_EQ(range->max, 1.0);
    EXPECT_FALSE(SampledRange({-1, 1}, kArea, [](double) { return kNaN; }).has_value());
}

TEST(PlotCurve, TheDataLinePassesOverFarPointsAndBreaksAtNonFiniteOnes) {
    const AxisFrame frame{{0, 10}, {0, 10}, kArea};
    const std::vector<double> x = {0, 1, 2, 1e6, 3, kNaN, 4, 5};
    const std::vector<double> y = {0, 1, 2, 3, 3, 4, kInf, 5};
    const PixelLine line = DataLine(x, y, frame);
    ASSERT_EQ(line.size(), 6u);
    EXPECT_EQ(line[2]->x, 80);
    EXPECT_EQ(line[3]->x, 90);  // 1e6 lies beyond the pixel limit and is passed over
    EXPECT_FALSE(line[4].has_value());
    EXPECT_EQ(line[5]->x, 110);
}

TEST(PlotCurve, MarkersInsideTheFrameWithTheirSize) {
    const AxisFrame frame{{0, 10}, {0, 10}, kArea};
    std::vector<double> x(20, 5.0);
    std::vector<double> y(20, 5.0);
    y[0] = 11;
    x[1] = kNaN;
    const std::vector<Marker> few = DataMarkers(x, y, frame);
    ASSERT_EQ(few.size(), 18u);
    EXPECT_EQ(few[0].halfSize, 7);
    EXPECT_EQ(few[0].thickness, 3);
    x.resize(30, 5.0);
    y.resize(30, 5.0);
    const std::vector<Marker> many = DataMarkers(x, y, frame);
    EXPECT_EQ(many[0].halfSize, 5);
    EXPECT_EQ(many[0].thickness, 1);
}

unsigned Read32(const std::string& bytes, std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(BmpFile, HeaderAndRowsOfA24BitBitmap) {
    std::vector<unsigned> pixels(100 * 50, 0xFFFFFF);
    pixels[0] = 0x112233;             // top left
    pixels[49 * 100 + 1] = 0xA0B0C0;  // bottom row, second column
    const std::string bmp = EncodeBmp(100, 50, pixels);
    ASSERT_EQ(bmp.size(), 15054u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Read32(bmp, 2), 15054u);
    EXPECT_EQ(Read32(bmp, 6), 0u);
    EXPECT_EQ(Read32(bmp, 10), 54u);
    EXPECT_EQ(Read32(bmp, 14), 40u);
    EXPECT_EQ(Read32(bmp, 18), 100u);
    EXPECT_EQ(Read32(bmp, 22), 50u);
    EXPECT_EQ(Read32(bmp, 26), 1u | 24u << 16);  // planes, bits per pixel
    EXPECT_EQ(Read32(bmp, 30), 0u);
    EXPECT_EQ(Read32(bmp, 38), 2953u);
    EXPECT_EQ(Read32(bmp, 42), 2953u);
    EXPECT_EQ(Read32(bmp, 46), 0u);
    // Rows bottom-up, blue first.
    EXPECT_EQ(bmp.substr(54 + 3, 3), "\xC0\xB0\xA0");
    EXPECT_EQ(bmp.substr(54 + 49 * 300, 3), "\x33\x22\x11");

    const std::string odd = EncodeBmp(101, 2, std::vector<unsigned>(202, 0));
    EXPECT_EQ(odd.size(), 54u + 2 * 304u);
    EXPECT_EQ(odd.substr(54 + 303, 1), std::string(1, '\0'));
}

}  // namespace
}  // namespace rtx
