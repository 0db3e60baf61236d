#include "numerics/statistics_series.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "text/line_reader.h"

namespace rtx {
namespace {

class StatisticsSeriesFiles : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rtx_statistics_series_" + std::to_string(::getpid()));
};

TEST_F(StatisticsSeriesFiles, ReadsCompletePairsOfXAndY) {
    const std::string path = Write("A.MSW", "1.5\n0\n -2.25E+00 \r\n0.0\nkein Wert\n0\n7\n");
    const std::optional<StatisticsSeries> series = ReadStatisticsSeries(path);
    ASSERT_TRUE(series);
    // The unpaired last line is dropped, a line that is no number reads 0.
    EXPECT_EQ(series->x, (std::vector<double>{1.5, -2.25, 0.0}));
    EXPECT_EQ(series->y, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_FALSE(series->hasY);

    const std::optional<StatisticsSeries> withY = ReadStatisticsSeries(Write("B.MSW", "1\n0\n2\n4.5\n"));
    ASSERT_TRUE(withY);
    EXPECT_TRUE(withY->hasY);
    EXPECT_EQ(withY->y, (std::vector<double>{0.0, 4.5}));

    const std::optional<StatisticsSeries> empty = ReadStatisticsSeries(Write("C.MSW", ""));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->x.empty());
}

TEST_F(StatisticsSeriesFiles, StopsAtTheTablesSizeAndCountsALongLineOnce) {
    std::string text;
    for (int i = 1; i <= 600; ++i) text += std::to_string(i) + "\n0\n";
    const std::optional<StatisticsSeries> many = ReadStatisticsSeries(Write("MANY.MSW", text));
    ASSERT_TRUE(many);
    EXPECT_EQ(many->x.size(), kMaxStatisticsPairs);
    EXPECT_EQ(many->x.back(), 500.0);

    const std::string longLine = "3" + std::string(2 * kMaxLineBytes + 10, ' ');
    const std::optional<StatisticsSeries> wide =
        ReadStatisticsSeries(Write("WIDE.MSW", longLine + "\n1\n2\n0\n"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->x, (std::vector<double>{3.0, 2.0}));
    EXPECT_EQ(wide->y, (std::vector<double>{1.0, 0.0}));
}

TEST_F(StatisticsSeriesFiles, ReportsAFileThatCannotBeOpened) {
    EXPECT_FALSE(ReadStatisticsSeries((folder / "MISSING.MSW").string()));
    EXPECT_FALSE(ReadStatisticsSeries(folder.string()));
}

TEST_F(StatisticsSeriesFiles, ReadsANumberedSetUntilAFileIsMissing) {
    const std::string first = Write("SET.MS0", "1\n0\n");
    Write("SET.MS1", "2\n0\n3\n0\n");
    Write("SET.MS3", "9\n0\n");  // after the gap: not part of the set
    const std::vector<StatisticsSeries> set = ReadStatisticsSeriesSet(first);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].x, (std::vector<double>{1.0}));
    EXPECT_EQ(set[1].x, (std::vector<double>{2.0, 3.0}));

    for (char digit = '0'; digit <= '9'; ++digit) Write(std::string("TEN.ms") + digit, "1\n0\n");
    Write("TEN.ms:", "1\n0\n");  // the character after '9' is never tried
    EXPECT_EQ(ReadStatisticsSeriesSet((folder / "TEN.ms0").string()).size(), kMaxStatisticsSeries);

    // A chosen name of another ending is read itself, the rest numbered after it.
    Write("ODD.MSX", "5\n0\n");
    Write("ODD.MS1", "6\n0\n");
    const std::vector<StatisticsSeries> odd = ReadStatisticsSeriesSet((folder / "ODD.MSX").string());
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[0].x, (std::vector<double>{5.0}));

    EXPECT_TRUE(ReadStatisticsSeriesSet((folder / "NONE.MS0").string()).empty());
    EXPECT_TRUE(ReadStatisticsSeriesSet("").empty());
}

}  // namespace
}  // namespace rtx
