#include "matrix/matrix_tex.h"

#include <gtest/gtest.h>

#include "matrix/linear_solve.h"
#include "matrix_fixtures.h"
#include "support/pdflatex.h"

namespace rtx {
namespace {

using testing::SystemOf;
using testing::VectorOf;

TEST(MatrixTexTest, SystemWithItsUnknowns) {
    MatrixStore store = SystemOf({{2, 1}, {1, 3}}, {3, 5});
    store.cellFormat = 1;
    EXPECT_EQ(TexSystem(store, 2, "c"),
              "\\[ \\left( \\begin{array}{rr}\r\n"
              "2.00 & 1.00\\\\\r\n"
              "1.00 & 3.00\\\\\r\n"
              "\\end{array} \\right)\r\n"
              "\\left( \\begin{array}{c}\r\n"
              "c_1  \\\\c_2  \\end{array} \\right) =\r\n"
              "\\left( \\begin{array}{r}\r\n"
              "3.00 \\\\5.00 \\end{array} \\right) \\]\r\n");
}

TEST(MatrixTexTest, SolutionByTheCellFormat) {
    MatrixStore store;
    store.cellFormat = 10;
    EXPECT_EQ(TexSolution(store, 2, VectorOf({0.8, -1.4}), "x"),
              "\\[ \\begin{array}{rcr}\r\n"
              "x_1  & = & 0 \\\\\r\n"
              "x_2  & = & -1 \\end{array} \\]\r\n");
}

TEST(MatrixTexTest, MatrixInParenthesesAndDeterminantInBrackets) {
    MatrixStore store = SystemOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    store.cellFormat = 10;
    const std::string rows = "1 & 2 & 3\\\\\r\n4 & 5 & 6\\\\\r\n7 & 8 & 10\\\\\r\n";
    EXPECT_EQ(TexMatrix(store, 3, TexBrackets::Parentheses),
              "\\[ \\left( \\begin{array}{rrr}\r\n" + rows + "\\end{array} \\right) \\]\r\n");
    EXPECT_EQ(TexMatrix(store, 3, TexBrackets::SquareBrackets),
              "\\[ \\left[ \\begin{array}{rrr}\r\n" + rows + "\\end{array} \\right] \\]\r\n");
}

// All four exports of one system, one after the other in a file, must
// make a document that TeX compiles.
TEST(MatrixTexTest, ExportsCompileWithPdflatex) {
    if (!testing::PdflatexInstalled()) GTEST_SKIP() << "pdflatex is not installed";
    const MatrixStore store = SystemOf({{2, 1, 0}, {1, 3, -1}, {0, -1, 4}}, {3, 5, -2.5});
    const SolveResult solution = SolveMatrixSystem(store);
    ASSERT_EQ(solution.status, MatrixStatus::Ok);
    const std::string tex = TexSystem(store, 3, "x") + TexSolution(store, 3, solution.x, "y") +
                            TexMatrix(store, 3, TexBrackets::Parentheses) +
                            TexMatrix(store, 3, TexBrackets::SquareBrackets);
    EXPECT_TRUE(testing::CompilesWithPdflatex(tex, "LGS.TEX"));
}

}  // namespace
}  // namespace rtx
