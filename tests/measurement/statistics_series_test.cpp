#include "measurement/statistics_series.h"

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

TEST_F(StatisticsSeriesFiles, ReadsCompletePairsAsTheTablesReaderDoes) {
    const ImportResult series =
        ReadStatisticsSeries(Write("A.MSW", "1.5\n0\n -2.25E+00 \r\n0.0\nkein Wert\n0\n7\n"));
    ASSERT_EQ(series.status, ImportStatus::Loaded);
    // The unpaired last line is dropped, a line that is no number reads 0.
    EXPECT_EQ(series.contents.x, (std::vector<double>{1.5, -2.25, 0.0}));
    EXPECT_EQ(series.contents.y, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_FALSE(series.contents.hasY);

    // The run time's conversion stops at a comma, as the table's reader does.
    const ImportResult withY = ReadStatisticsSeries(Write("B.MSW", "1\n0\n2,5\n4.5\n"));
    ASSERT_EQ(withY.status, ImportStatus::Loaded);
    EXPECT_TRUE(withY.contents.hasY);
    EXPECT_EQ(withY.contents.x, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(withY.contents.y, (std::vector<double>{0.0, 4.5}));

    const ImportResult empty = ReadStatisticsSeries(Write("C.MSW", ""));
    ASSERT_EQ(empty.status, ImportStatus::Loaded);
    EXPECT_TRUE(empty.contents.x.empty());
}

TEST_F(StatisticsSeriesFiles, StopsAtTheTablesSizeAndRefusesWhatTheTableRefuses) {
    std::string text;
    for (int i = 1; i <= 600; ++i) text += std::to_string(i) + "\n0\n";
    const ImportResult many = ReadStatisticsSeries(Write("MANY.MSW", text));
    ASSERT_TRUE(IsLoaded(many));
    EXPECT_EQ(many.contents.x.size(), 500u);
    EXPECT_EQ(many.contents.x.back(), 500.0);

    const ImportResult huge = ReadStatisticsSeries(Write("HUGE.MSW", "1\n0\n1e999\n0\n"));
    EXPECT_EQ(huge.status, ImportStatus::BadNumber);
    EXPECT_EQ(huge.line, 3);
    EXPECT_EQ(ImportRefusalMessage(huge)->text, "Ungültiger Zahlenwert in Zeile 3");

    const std::string longLine = "3" + std::string(kMaxLineBytes + 10, ' ');
    const ImportResult wide = ReadStatisticsSeries(Write("WIDE.MSW", "1\n" + longLine + "\n"));
    EXPECT_EQ(wide.status, ImportStatus::LineTooLong);
    EXPECT_EQ(wide.line, 2);
}

TEST_F(StatisticsSeriesFiles, ReportsAFileThatCannotBeOpened) {
    EXPECT_EQ(ReadStatisticsSeries((folder / "MISSING.MSW").string()).status, ImportStatus::Unreadable);
    EXPECT_EQ(ReadStatisticsSeries(folder.string()).status, ImportStatus::Unreadable);
}

TEST_F(StatisticsSeriesFiles, ReadsANumberedSetUntilAFileIsMissingOrRefused) {
    const std::string first = Write("SET.MS0", "1\n0\n");
    Write("SET.MS1", "2\n0\n3\n0\n");
    Write("SET.MS3", "9\n0\n");  // after the gap: not part of the set
    const StatisticsSeriesSet set = ReadStatisticsSeriesSet(first);
    EXPECT_EQ(set.refusal.status, ImportStatus::Loaded);
    ASSERT_EQ(set.series.size(), 2u);
    EXPECT_EQ(set.series[0].x, (std::vector<double>{1.0}));
    EXPECT_EQ(set.series[1].x, (std::vector<double>{2.0, 3.0}));

    for (char digit = '0'; digit <= '9'; ++digit) Write(std::string("TEN.ms") + digit, "1\n0\n");
    Write("TEN.ms:", "1\n0\n");  // the character after '9' is never tried
    EXPECT_EQ(ReadStatisticsSeriesSet((folder / "TEN.ms0").string()).series.size(), 10u);
    // A set chosen by a later file goes on after it: no file is read twice.
    const StatisticsSeriesSet later = ReadStatisticsSeriesSet((folder / "TEN.ms7").string());
    EXPECT_EQ(later.series.size(), 3u);
    EXPECT_EQ(ReadStatisticsSeriesSet(first.substr(0, first.size() - 1) + "1").series.size(), 1u);

    // A chosen name of another ending is read itself, the rest numbered after it.
    Write("ODD.MSX", "5\n0\n");
    Write("ODD.MS1", "6\n0\n");
    const StatisticsSeriesSet odd = ReadStatisticsSeriesSet((folder / "ODD.MSX").string());
    ASSERT_EQ(odd.series.size(), 2u);
    EXPECT_EQ(odd.series[0].x, (std::vector<double>{5.0}));

    Write("BAD.MS0", "1\n0\n");
    Write("BAD.MS1", "inf\n0\n");
    const StatisticsSeriesSet bad = ReadStatisticsSeriesSet((folder / "BAD.MS0").string());
    EXPECT_EQ(bad.refusal.status, ImportStatus::BadNumber);
    EXPECT_EQ(bad.refusal.line, 1);

    EXPECT_TRUE(ReadStatisticsSeriesSet((folder / "NONE.MS0").string()).series.empty());
    EXPECT_TRUE(ReadStatisticsSeriesSet("").series.empty());
}

}  // namespace
}  // namespace rtx
