#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "text/windows1252.h"
#include "thermo/asc_file.h"
#include "thermo/thc_file.h"

namespace rtx {
namespace {

class ThermoFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("rtx_thermo_files_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const {
        std::ifstream file(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::filesystem::path folder_;
};

ThermoDatabase Sample() {
    ThermoDatabase database;
    InsertRecord(database, {"H2O(g)", 188.8, -241.8, 33.6, -228.6, 0, 0, 0});
    InsertRecord(database, {"CO2", 213.8, -393.5, 37.1, -394.4, 44.22, 8.79, -0.5});
    InsertRecord(database, {EncodeWindows1252("Kohlendioxid-ä"), 1, 2, 3, 4, 5, 6, 7});
    return database;
}

TEST_F(ThermoFiles, ThcRoundTripKeepsRecordsAndOrder) {
    const ThermoDatabase database = Sample();
    ASSERT_EQ(WriteThcFile(Path("a.THC"), database), SaveResult::Saved);
    EXPECT_EQ(Read("a.THC").size(), 3 * 86u);
    const std::optional<ThcContents> contents = ReadThcFile(Path("a.THC"));
    ASSERT_TRUE(contents);
    ThermoDatabase loaded;
    LoadThcContents(loaded, *contents);
    EXPECT_EQ(loaded.records, database.records);
    EXPECT_EQ(loaded.currentRecord, 1);
    EXPECT_EQ(loaded.firstVisible, 1);
}

TEST_F(ThermoFiles, ThcLengthGivesTheRecordCount) {
    const auto one = EncodeThermoRecord({"N2", 191.6, 0, 29.1, 0, 0, 0, 0});
    const std::string record(one.begin(), one.end());
    EXPECT_EQ(DecodeThcFile(record + "x").records.size(), 1u);  // 87 bytes
    EXPECT_EQ(DecodeThcFile(record.substr(0, 85)).records.size(), 0u);
    ThermoDatabase database = Sample();
    LoadThcContents(database, DecodeThcFile(""));
    EXPECT_TRUE(database.Empty());
    EXPECT_EQ(database.currentRecord, 0);
    EXPECT_EQ(database.firstVisible, 0);
}

TEST_F(ThermoFiles, ThcOfMoreThan600RecordsKeepsTheFirst600) {
    std::string bytes;
    for (int i = 0; i < 700; ++i) {
        const auto record = EncodeThermoRecord({"S" + std::to_string(1000 + i), 0, 0, 0, 0, 0, 0, 0});
        bytes.append(record.begin(), record.end());
    }
    Write("big.THC", bytes);
    const std::optional<ThcContents> contents = ReadThcFile(Path("big.THC"));
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->cut);
    ASSERT_EQ(contents->records.size(), 600u);
    EXPECT_EQ(contents->records.back().name, "S1599");
    EXPECT_FALSE(DecodeThcFile(bytes.substr(0, 600 * 86)).cut);
}

TEST_F(ThermoFiles, UnsortedThcIsSortedOnLoad) {
    std::string bytes;
    for (const char* name : {"b", "A", "a"}) {
        const auto record = EncodeThermoRecord({name, 0, 0, 0, 0, 0, 0, 0});
        bytes.append(record.begin(), record.end());
    }
    ThermoDatabase database;
    LoadThcContents(database, DecodeThcFile(bytes));
    EXPECT_EQ(database.records[0].name, "A");
    EXPECT_EQ(database.records[2].name, "b");
}

TEST_F(ThermoFiles, AscLineReadsNumbersInExchangeOrder) {
    const AscLine line = ParseAscLine("H2O(g),-241.8,-228.6,188.8,33.6");
    ASSERT_EQ(line.kind, AscLineKind::Record);
    EXPECT_EQ(line.record, (ThermoRecord{"H2O(g)", 188.8, -241.8, 33.6, -228.6, 0, 0, 0}));
    EXPECT_EQ(AscLineOf(line.record), "H2O(g),-241.8,-228.6,188.8,33.6\r\n");
}

TEST_F(ThermoFiles, AscLinesAndTheirVerdicts) {
    struct Case {
        const char* line;
        AscLineKind kind;
        ThermoRecord record;
    };
    const Case cases[] = {
        {"", AscLineKind::Empty, {}},
        {"   ", AscLineKind::Empty, {}},
        {"Kohlen dioxid, -393.5 , -394.4,213.8,37.1",
         AscLineKind::Record,
         {"Kohlendioxid", 213.8, -393.5, 37.1, -394.4, 0, 0, 0}},
        {"X,1,2,3,4,5", AscLineKind::Record, {"X", 3, 1, 4, 2, 5, 0, 0}},
        {"X,1,2,3,4,5,6", AscLineKind::Record, {"X", 3, 1, 4, 2, 5, 6, 0}},
        {"X,1,2,3,4,5,6,7", AscLineKind::Record, {"X", 3, 1, 4, 2, 5, 6, 7}},
        {"X,,,,", AscLineKind::Record, {"X", 0, 0, 0, 0, 0, 0, 0}},
        {"X,1e3,2E-2,3,4", AscLineKind::Record, {"X", 3, 1000, 4, 0.02, 0, 0, 0}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ,1,2,3,4",
         AscLineKind::Record,
         {"ABCDEFGHIJKLMNOPQRST", 3, 1, 4, 2, 0, 0, 0}},
        {"X,1,2,3", AscLineKind::Invalid, {}},
        {"X,1,2a,3,4", AscLineKind::Invalid, {}},
        {"no comma", AscLineKind::Invalid, {}},
        {"X,1,2,3,4,5,6,7,8", AscLineKind::Invalid, {}},
        {"X,inf,2,3,4", AscLineKind::Invalid, {}},
        {"X,0x10,2,3,4", AscLineKind::Invalid, {}},
        {"X,1e999,2,3,4", AscLineKind::Invalid, {}},
    };
    for (const Case& c : cases) {
        const AscLine line = ParseAscLine(c.line);
        EXPECT_EQ(line.kind, c.kind) << c.line;
        if (c.kind == AscLineKind::Record) {
            EXPECT_EQ(line.record, c.record) << c.line;
        }
    }
}

TEST_F(ThermoFiles, ImportStopsAtTheFaultyLineAndKeepsWhatCameBefore) {
    ThermoDatabase database;
    const ImportOutcome outcome =
        ImportAsciiText(database, "A,1,2,3,4\r\n\r\nB,1,2,3,4\nC,1,2,3\nD,1,2,3,4\n");
    EXPECT_EQ(outcome.status, ImportStatus::BadLine);
    EXPECT_EQ(outcome.line, 4u);
    EXPECT_EQ(database.Count(), 2);
    EXPECT_EQ(database.currentRecord, 2);  // the last record inserted
    EXPECT_EQ(BadLineMessage(4), "Zeile :    4 nicht zulässig");
    EXPECT_EQ(BadLineMessage(12345), "Zeile : 12345 nicht zulässig");
}

TEST_F(ThermoFiles, ImportReadsALastLineWithoutEndAndDropsRecordsBeyond600) {
    ThermoDatabase database;
    std::string text;
    for (int i = 0; i < 605; ++i) text += "S" + std::to_string(1000 + i) + ",1,2,3,4\n";
    text += "Z,1,2,3,4";
    EXPECT_EQ(ImportAsciiText(database, text).status, ImportStatus::Done);
    EXPECT_EQ(database.Count(), 600);
    ThermoDatabase small;
    EXPECT_EQ(ImportAsciiText(small, "Z,1,2,3,4").status, ImportStatus::Done);
    EXPECT_EQ(small.Count(), 1);
}

TEST_F(ThermoFiles, ImportTakesWindows1252AndUtf8NamesAlike) {
    Write("names.ASC", "K\xE4se,1,2,3,4\r\nK\xC3\xA4se2,1,2,3,4\r\n");
    ThermoDatabase database;
    ASSERT_EQ(ImportAsciiFile(database, Path("names.ASC")).status, ImportStatus::Done);
    EXPECT_EQ(database.records[0].name, "K\xE4se");
    EXPECT_EQ(database.records[1].name, "K\xE4se2");
    EXPECT_EQ(ImportAsciiFile(database, Path("missing.ASC")).status, ImportStatus::CannotOpen);
}

TEST_F(ThermoFiles, ImportRefusesALineLongerThanTheReaderTakes) {
    ThermoDatabase database;
    const std::string line = "X,1,2,3," + std::string(70 * 1024, '4') + "\n";
    const ImportOutcome outcome = ImportAsciiText(database, "A,1,2,3,4\n" + line);
    EXPECT_EQ(outcome.status, ImportStatus::BadLine);
    EXPECT_EQ(outcome.line, 2u);
    EXPECT_EQ(database.Count(), 1);
}

TEST_F(ThermoFiles, AscRoundTripThroughTheFile) {
    const ThermoDatabase database = Sample();
    ASSERT_EQ(WriteAscFile(Path("a.ASC"), database), SaveResult::Saved);
    EXPECT_EQ(Read("a.ASC").substr(0, 46), "CO2,-393.5,-394.4,213.8,37.1,44.22,8.79,-0.5\r\n");
    EXPECT_NE(Read("a.ASC").find("Kohlendioxid-\xC3\xA4,2,4,1,3,5,6,7\r\n"), std::string::npos);  // UTF-8
    ThermoDatabase again;
    ASSERT_EQ(ImportAsciiFile(again, Path("a.ASC")).status, ImportStatus::Done);
    EXPECT_EQ(again.records, database.records);
}

}  // namespace
}  // namespace rtx
