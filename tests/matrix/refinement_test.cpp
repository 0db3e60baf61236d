#include "matrix/refinement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "matrix/linear_solve.h"
#include "matrix/lu_decomposition.h"

namespace rtx {
namespace {

// The Hilbert matrix of order 7 times 360360: integers, stored exactly, with
// a condition number near 5e8. With b the row sums the solution is all ones.
MatrixStore ScaledHilbert7() {
    MatrixStore store;
    for (int r = 1; r <= 7; ++r) {
        for (int c = 1; c <= 7; ++c) {
            store.matrixA[r][c] = 360360.0 / (r + c - 1);
            store.rhs[r] += store.matrixA[r][c];
        }
    }
    return store;
}

TEST(RefinementTest, IllConditionedSystemSolvedToTheLastDigits) {
    const MatrixStore store = ScaledHilbert7();
    const SolveResult result = SolveMatrixSystem(store);
    ASSERT_EQ(result.status, MatrixStatus::Ok);
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(result.x[i], 1.0, 4e-15) << i;

    // The elimination alone loses about eight digits.
    const ColumnVector plain = SolveWithLu(DecomposeLu(store.matrixA, 7), store.rhs);
    double worst = 0;
    for (int i = 1; i <= 7; ++i) worst = std::fmax(worst, std::fabs(plain[i] - 1.0));
    EXPECT_GT(worst, 1e-12);
}

TEST(RefinementTest, DeterminantOfTheIllConditionedMatrix) {
    const DeterminantResult det = Determinant(ScaledHilbert7().matrixA);
    ASSERT_EQ(det.status, MatrixStatus::Ok);
    EXPECT_NEAR(det.value / 381614277072600.0, 1.0, 1e-14);
}

}  // namespace
}  // namespace rtx
