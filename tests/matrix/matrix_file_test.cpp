#include "matrix/matrix_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "matrix_fixtures.h"

namespace rtx {
namespace {

using testing::CellsOf;
using testing::SystemOf;
using testing::VectorOf;

TEST(MatrixFileTextTest, SystemWritesOneLinePerEquationWithB) {
    const MatrixStore store = SystemOf({{2, 1}, {1, 3}}, {3, 5});
    EXPECT_EQ(MatrixFileText(store, MatrixFileKind::System),
              "2.0000000000000000E+00;1.0000000000000000E+00;3.0000000000000000E+00\r\n"
              "1.0000000000000000E+00;3.0000000000000000E+00;5.0000000000000000E+00\r\n");
    EXPECT_EQ(MatrixFileText(store, MatrixFileKind::Matrix),
              "2.0000000000000000E+00;1.0000000000000000E+00\r\n"
              "1.0000000000000000E+00;3.0000000000000000E+00\r\n");
}

TEST(MatrixFileTextTest, NothingIsLeftOutThatWouldBeLost) {
    // A right-hand side below A's last row, and a single column.
    const MatrixStore store = SystemOf({{1}, {2}}, {0, 0, 4});
    EXPECT_EQ(MatrixFileText(store, MatrixFileKind::System),
              "1.0000000000000000E+00;0.0000000000000000E+00\r\n"
              "2.0000000000000000E+00;0.0000000000000000E+00\r\n"
              "0.0000000000000000E+00;4.0000000000000000E+00\r\n");
    const MatrixFileContents back =
        ParseMatrixFile(MatrixFileText(store, MatrixFileKind::Matrix), MatrixFileKind::Matrix);
    EXPECT_EQ(back.matrixA, store.matrixA);
    EXPECT_EQ(back.matrixColumns, 1);
}

TEST(MatrixFileRoundTripTest, ThreeByThreeSystem) {
    const MatrixStore store = SystemOf({{1.5, -2, 1e-300}, {0, 4, 5}, {7, 8, 0.1}}, {1, 2, 3});
    const std::string text = MatrixFileText(store, MatrixFileKind::System);
    const MatrixFileContents back = ParseMatrixFile(text, MatrixFileKind::System);
    EXPECT_EQ(back.matrixA, store.matrixA);
    EXPECT_EQ(back.rhs, store.rhs);
    EXPECT_EQ(back.matrixColumns, 10);
    EXPECT_EQ(back.matrixRows, 3);
}

struct ParseCase {
    const char* name;
    const char* text;
    MatrixFileKind kind;
    testing::Rows a;
    std::vector<double> b;
    int rows;
    int columns;
};

TEST(ParseMatrixFileTest, RowsFieldsAndTheRightHandSide) {
    const ParseCase cases[] = {
        {"second line one field shorter",
         "1;2;3\n4;5\n",
         MatrixFileKind::System,
         {{1, 2}, {4, 5}},
         {3, 0},
         2,
         10},
        {"lines without ; are skipped",
         "Titel\n1;2\n\n3;4\n",
         MatrixFileKind::System,
         {{1}, {3}},
         {2, 4},
         2,
         10},
        {"decimal comma, CR line ends, BOM",
         "\xEF\xBB\xBF"
         "1,5;2\r3;4,25\r",
         MatrixFileKind::Matrix,
         {{1.5, 2}, {3, 4.25}},
         {},
         2,
         2},
        {"empty field is 0, a last ; adds none", "1;;3;\n", MatrixFileKind::Matrix, {{1, 0, 3}}, {}, 1, 3},
        {"matrix columns from the last line",
         "1;2;3\n4;5\n",
         MatrixFileKind::Matrix,
         {{1, 2, 3}, {4, 5}},
         {},
         2,
         2},
        {"at most ten fields",
         "1;2;3;4;5;6;7;8;9;10;11;12\n",
         MatrixFileKind::System,
         {{1, 2, 3, 4, 5, 6, 7, 8, 9}},
         {10},
         1,
         10},
        {"text is 0", "a;2e;x\n", MatrixFileKind::Matrix, {{0, 2, 0}}, {}, 1, 3},
        {"empty file", "", MatrixFileKind::Matrix, {}, {}, 1, 0},
    };
    for (const ParseCase& c : cases) {
        const MatrixFileContents contents = ParseMatrixFile(c.text, c.kind);
        EXPECT_EQ(contents.matrixA, CellsOf(c.a)) << c.name;
        EXPECT_EQ(contents.rhs, VectorOf(c.b)) << c.name;
        EXPECT_EQ(contents.matrixRows, c.rows) << c.name;
        EXPECT_EQ(contents.matrixColumns, c.columns) << c.name;
    }
}

TEST(ParseMatrixFileTest, ANumberBeyondTheRangeIsFlagged) {
    // Written back it would be "INF", which reads as 0.
    for (const char* text : {"1;1e999;3\n", "-1E400;2\n", "1;2\n3;4;-1e999\n"}) {
        EXPECT_TRUE(ParseMatrixFile(text, MatrixFileKind::System).beyondRange) << text;
        EXPECT_TRUE(ParseMatrixFile(text, MatrixFileKind::Matrix).beyondRange) << text;
    }
    // An underflow is 0, the largest double and fields that are not read are no overflow.
    const MatrixFileContents small =
        ParseMatrixFile("1e-999;1.7976931348623157E+308;3;4;5;6;7;8;9;10;1e999\n", MatrixFileKind::System);
    EXPECT_FALSE(small.beyondRange);
    EXPECT_EQ(small.matrixA[1][1], 0.0);
    EXPECT_EQ(small.matrixA[1][2], 1.7976931348623157E+308);
}

TEST(ParseMatrixFileTest, TakesNineRowsAndCutsLongLines) {
    std::string text;
    for (int i = 1; i <= 12; ++i) text += std::to_string(i) + ";1\n";
    const MatrixFileContents nine = ParseMatrixFile(text, MatrixFileKind::Matrix);
    EXPECT_EQ(nine.matrixRows, 9);
    EXPECT_EQ(nine.matrixA[9][1], 9);

    // Characters after the 299th are not read: the 3 after them is lost.
    const std::string longLine = "1;" + std::string(297, '0') + ";3\n";
    const MatrixFileContents cut = ParseMatrixFile(longLine, MatrixFileKind::Matrix);
    EXPECT_EQ(cut.matrixColumns, 2);
    EXPECT_EQ(cut.matrixA[1][3], 0);
}

class MatrixFileOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("rtx_matrix_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(MatrixFileOnDiskTest, WritesAndReadsBack) {
    const MatrixStore saved = SystemOf({{2, 1}, {1, 3}}, {3, 5});
    ASSERT_EQ(WriteMatrixFile(Path("a.lgs"), MatrixFileKind::System, saved), MatrixFileResult::Done);
    MatrixStore loaded;
    loaded.matrixB[1][1] = 9;
    ASSERT_EQ(ReadMatrixFile(Path("a.lgs"), MatrixFileKind::System, loaded), MatrixFileResult::Done);
    EXPECT_EQ(loaded.matrixA, saved.matrixA);
    EXPECT_EQ(loaded.rhs, saved.rhs);
    EXPECT_EQ(loaded.matrixB[1][1], 9);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1)
        << "no temporary file is left";
}

TEST_F(MatrixFileOnDiskTest, FailuresLeaveStoreAndFile) {
    const MatrixStore store = SystemOf({{1}}, {2});
    MatrixStore unchanged = store;
    EXPECT_EQ(ReadMatrixFile(Path("missing.lgs"), MatrixFileKind::System, unchanged),
              MatrixFileResult::NotOpened);
    EXPECT_EQ(ReadMatrixFile(folder_.string(), MatrixFileKind::System, unchanged),
              MatrixFileResult::NotOpened);
    EXPECT_EQ(unchanged.matrixA, store.matrixA);

    std::ofstream(Path("big.lgs")) << "1e999;2\r\n";
    EXPECT_EQ(ReadMatrixFile(Path("big.lgs"), MatrixFileKind::System, unchanged),
              MatrixFileResult::BeyondRange);
    EXPECT_EQ(unchanged.matrixA, store.matrixA);
    EXPECT_EQ(unchanged.rhs, store.rhs);

    EXPECT_EQ(WriteMatrixFile(Path("no/such/folder.lgs"), MatrixFileKind::System, store),
              MatrixFileResult::NotSaved);
    EXPECT_EQ(WriteMatrixFile(folder_.string(), MatrixFileKind::System, store), MatrixFileResult::NotSaved);
}

}  // namespace
}  // namespace rtx
