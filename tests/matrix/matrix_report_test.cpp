#include "matrix/matrix_report.h"

#include <gtest/gtest.h>

#include "matrix_fixtures.h"

namespace rtx {
namespace {

TEST(MatrixReportTest, ShownBlockWithBAndTheRowsOfB) {
    MatrixStore store = testing::SystemOf({{1.5, -2}, {0.1, 4}}, {3, 1e300});
    store.matrixRows = 2;
    store.matrixColumns = 10;
    store.matrixB = testing::CellsOf({{7}});
    EXPECT_EQ(MatrixReport(store),
              (std::vector<std::string>{"rows 2 columns 10 format 3", "1 1.5 -2 0 0 0 0 0 0 0 | 3",
                                        "2 0.1 4 0 0 0 0 0 0 0 | 1e+300", "B 1 7"}));
}

}  // namespace
}  // namespace rtx
