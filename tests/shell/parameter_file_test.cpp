// The parameter file: its byte layout, the round trip through a fresh State,
// the defaults for a missing, short or damaged file, and a failed save.

#include "shell/parameter_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "support/file_size_limit.h"
#include "support/script_run.h"

namespace rtx {
namespace {

namespace fs = std::filesystem;

// A program folder of its own for each test, removed afterwards.
class ParameterFileTest : public ::testing::Test {
protected:
    ParameterFileTest() {
        fs::remove_all(home_);
        fs::create_directories(home_ / "RTX_SYS");
    }
    ~ParameterFileTest() override { fs::remove_all(home_); }

    std::string Home() const { return home_.string(); }
    fs::path File() const { return home_ / "RTX_SYS" / "RETORTIX.PAR"; }

    void WriteBytes(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    std::string FileBytes() const {
        std::ifstream file(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // A fresh State that reads the folder's file at start-up.
    ParameterRecord ReadBack() const {
        auto state = std::make_unique<State>();
        state->shell.programFolder = Home();
        ReadParameterFile(*state);
        return CollectParameters(*state);
    }

private:
    fs::path home_ = fs::temp_directory_path() / ("rtx_parameter_test_" + std::to_string(::getpid()));
};

// Settings that differ from every default.
ParameterRecord Changed() {
    ParameterRecord record;
    record.graphType = 13;
    record.showLabels = record.autoscaleX = record.autoscaleY = record.showGrid = false;
    record.xMin = -1.5;
    record.yMin = 2.25;
    record.xMax = 1e300;
    record.yMax = 3.0;
    record.viewXMin = -0.125;
    record.viewYMin = -7.0;
    record.viewXMax = 0.1;
    record.viewYMax = 12345.678;
    record.showPoints = false;
    record.zeroOrigin = true;
    record.xFormat = 10;
    record.yFormat = 9;
    record.cellFormat = 1;
    return record;
}

double DoubleAt(const std::string& bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(ParameterRecord, LaysOutSeventySixLittleEndianBytesWithZeroReservedBytes) {
    const std::string bytes = EncodeParameterRecord(Changed());
    ASSERT_EQ(bytes.size(), 76u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x0d\x00\x00\x00\x00\x00", 6));
    // -1.5 is 0xBFF8000000000000: the sign and exponent byte comes last.
    EXPECT_EQ(bytes.substr(6, 8), std::string("\x00\x00\x00\x00\x00\x00\xf8\xbf", 8));
    const struct {
        std::size_t offset;
        double value;
    } doubles[] = {{6, -1.5},    {14, 2.25}, {22, 1e300}, {30, 3.0},
                   {38, -0.125}, {46, -7.0}, {54, 0.1},   {62, 12345.678}};
    for (const auto& d : doubles) EXPECT_EQ(DoubleAt(bytes, d.offset), d.value) << "offset " << d.offset;
    EXPECT_EQ(bytes.substr(70), std::string("\x00\x01\x0a\x09\x01\x00", 6));
}

TEST_F(ParameterFileTest, AWrittenFileRestoresEverySettingInAFreshState) {
    auto state = std::make_unique<State>();
    state->shell.programFolder = Home();
    ApplyParameters(*state, Changed());
    ASSERT_EQ(WriteParameterFile(*state), SaveResult::Saved);
    EXPECT_EQ(fs::file_size(File()), 76u);
    EXPECT_EQ(ReadBack(), Changed());

    auto restored = std::make_unique<State>();
    restored->shell.programFolder = Home();
    ReadParameterFile(*restored);
    EXPECT_EQ(restored->plotView.frame.xMax, 0.1);  // the paint's copy of the view follows
    EXPECT_EQ(restored->measurement.yFormat, DisplayFormat::Exponent);
    EXPECT_EQ(restored->matrix.cellFormat, 1);
}

TEST_F(ParameterFileTest, WithoutAFileEverySettingTakesItsDefault) {
    auto state = std::make_unique<State>();
    state->shell.programFolder = Home();
    ApplyParameters(*state, Changed());
    ReadParameterFile(*state);
    const PlotBounds& view = state->plotView.view;
    EXPECT_EQ(view.xMin, -10.0);
    EXPECT_EQ(view.xMax, 10.0);
    EXPECT_EQ(view.yMin, -10.0);
    EXPECT_EQ(view.yMax, 10.0);
    const PlotSettings& settings = state->plotSettings;
    EXPECT_EQ(settings.graphType, 1);
    EXPECT_TRUE(settings.autoscaleX && settings.autoscaleY && settings.showGrid && settings.showLabels);
    EXPECT_TRUE(settings.showPoints);
    EXPECT_FALSE(settings.zeroOrigin);
    EXPECT_EQ(state->measurement.xFormat, DisplayFormat::Fixed2);
    EXPECT_EQ(state->measurement.yFormat, DisplayFormat::Fixed2);
    EXPECT_EQ(state->measurement.xMax, 0.0);
    EXPECT_EQ(state->matrix.cellFormat, 3);
}

// A pipe in place of the file would block the start until someone wrote to it.
TEST_F(ParameterFileTest, APipeInPlaceOfTheFileIsNotRead) {
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0) << std::strerror(errno);
    auto state = std::make_unique<State>();
    state->shell.programFolder = Home();
    ApplyParameters(*state, Changed());
    ReadParameterFile(*state);
    EXPECT_EQ(state->plotSettings.graphType, 1);
    EXPECT_EQ(state->plotView.view.xMin, -10.0);
}

TEST_F(ParameterFileTest, AShortFileFillsOnlyTheFieldsItHoldsCompletely) {
    const std::string full = EncodeParameterRecord(Changed());
    const ParameterRecord defaults;
    const struct {
        std::size_t length;
        bool graphType, viewXMin, viewXMax, zeroOrigin, cellFormat;
    } cases[] = {
        {0, false, false, false, false, false}, {1, true, false, false, false, false},
        {45, true, false, false, false, false},  // one byte of the view's X minimum missing
        {46, true, true, false, false, false},  {62, true, true, true, false, false},
        {72, true, true, true, true, false},    {75, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        WriteBytes(full.substr(0, c.length));
        const ParameterRecord read = ReadBack();
        EXPECT_EQ(read.graphType, c.graphType ? 13 : defaults.graphType);
        EXPECT_EQ(read.viewXMin, c.viewXMin ? -0.125 : defaults.viewXMin);
        EXPECT_EQ(read.viewXMax, c.viewXMax ? 0.1 : defaults.viewXMax);
        EXPECT_EQ(read.zeroOrigin, c.zeroOrigin);
        EXPECT_EQ(read.cellFormat, c.cellFormat ? 1 : defaults.cellFormat);
    }
    WriteBytes(full + "trailing bytes");
    EXPECT_EQ(ReadBack(), Changed());
}

// Each damage leaves the other fields as written.
TEST_F(ParameterFileTest, AFieldOutOfItsRangeTakesItsDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ParameterRecord defaults;
    const struct {
        const char* name;
        void (*damage)(ParameterRecord&);
        void (*expect)(ParameterRecord&, const ParameterRecord&);
    } cases[] = {
        {"graph type 14", [](ParameterRecord& r) { r.graphType = 14; },
         [](ParameterRecord& r, const ParameterRecord& d) { r.graphType = d.graphType; }},
        {"graph type 255", [](ParameterRecord& r) { r.graphType = 255; },
         [](ParameterRecord& r, const ParameterRecord& d) { r.graphType = d.graphType; }},
        {"format 0", [](ParameterRecord& r) { r.xFormat = 0; },
         [](ParameterRecord& r, const ParameterRecord& d) { r.xFormat = d.xFormat; }},
        {"format 11", [](ParameterRecord& r) { r.yFormat = 11; },
         [](ParameterRecord& r, const ParameterRecord& d) { r.yFormat = d.yFormat; }},
        {"cell format 200", [](ParameterRecord& r) { r.cellFormat = 200; },
         [](ParameterRecord& r, const ParameterRecord& d) { r.cellFormat = d.cellFormat; }},
        {"reversed view", [](ParameterRecord& r) { std::swap(r.viewYMin, r.viewYMax); },
         [](ParameterRecord& r, const ParameterRecord& d) {
             r.viewYMin = d.viewYMin;
             r.viewYMax = d.viewYMax;
         }},
        {"empty view", [](ParameterRecord& r) { r.viewXMin = r.viewXMax; },
         [](ParameterRecord& r, const ParameterRecord& d) {
             r.viewXMin = d.viewXMin;
             r.viewXMax = d.viewXMax;
         }},
        {"reversed data range", [](ParameterRecord& r) { r.yMin = 5.0; },
         [](ParameterRecord& r, const ParameterRecord& d) {
             r.yMin = d.yMin;
             r.yMax = d.yMax;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterRecord damaged = Changed();
        c.damage(damaged);
        WriteBytes(EncodeParameterRecord(damaged));
        ParameterRecord expected = Changed();
        c.expect(expected, defaults);
        EXPECT_EQ(ReadBack(), expected);
    }

    const struct {
        const char* name;
        std::size_t offset;
        char byte;
    } flags[] = {{"labels 2", 1, 2}, {"grid 255", 4, '\xff'}, {"points 7", 70, 7}, {"zero origin 2", 71, 2}};
    for (const auto& f : flags) {
        SCOPED_TRACE(f.name);
        std::string bytes = EncodeParameterRecord(Changed());
        bytes[f.offset] = f.byte;
        WriteBytes(bytes);
        const ParameterRecord read = ReadBack();
        EXPECT_EQ(read.showLabels, f.offset == 1 ? defaults.showLabels : false);
        EXPECT_EQ(read.showGrid, f.offset == 4 ? defaults.showGrid : false);
        EXPECT_EQ(read.showPoints, f.offset == 70 ? defaults.showPoints : false);
        EXPECT_EQ(read.zeroOrigin, f.offset == 71 ? defaults.zeroOrigin : true);
    }

    // A value that is not finite takes its own default; the pair check follows.
    for (const double bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        ParameterRecord damaged = Changed();
        damaged.xMin = bad;      // 0 is still below the maximum: the maximum stays
        damaged.yMax = bad;      // 0 is below the minimum 2.25: both defaults
        damaged.viewYMax = bad;  // 10 is still above -7
        WriteBytes(EncodeParameterRecord(damaged));
        ParameterRecord expected = Changed();
        expected.xMin = 0.0;
        expected.yMin = expected.yMax = 0.0;
        expected.viewYMax = 10.0;
        EXPECT_EQ(ReadBack(), expected);
    }
}

TEST_F(ParameterFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    fs::remove_all(fs::path(Home()) / "RTX_SYS");
    std::ofstream(fs::path(Home()) / "RTX_SYS") << "no folder";
    rtx::testing::ScriptRun run("");
    run.state.shell.programFolder = Home();
    SaveParametersCommand(run.state);
    EXPECT_EQ(run.Transcript(),
              "message warning \"Dateifehler\" \"Parameter konnten nicht gesichert werden\"\n");

    fs::remove(fs::path(Home()) / "RTX_SYS");
    const std::string old = EncodeParameterRecord(ParameterRecord{});
    test::WithFileSizeLimit(40, [&] {
        fs::create_directories(fs::path(Home()) / "RTX_SYS");
        WriteBytes(old.substr(0, 30));
        auto state = std::make_unique<State>();
        state->shell.programFolder = Home();
        ApplyParameters(*state, Changed());
        return WriteParameterFile(*state) == SaveResult::Failed && FileBytes() == old.substr(0, 30);
    });
}

TEST_F(ParameterFileTest, AProgramFolderWithoutItsSystemFolderGetsOne) {
    fs::remove_all(fs::path(Home()) / "RTX_SYS");
    auto state = std::make_unique<State>();
    state->shell.programFolder = Home();
    EXPECT_EQ(WriteParameterFile(*state), SaveResult::Saved);
    EXPECT_EQ(FileBytes(), EncodeParameterRecord(ParameterRecord{}));
}

}  // namespace
}  // namespace rtx
