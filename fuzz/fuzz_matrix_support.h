#pragma once
// What the two matrix file targets share: the round trip through the
// writer and every calculation of the matrix window on what was read.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "matrix/hadamard_condition.h"
#include "matrix/householder.h"
#include "matrix/linear_solve.h"
#include "matrix/lu_decomposition.h"
#include "matrix/matrix_arithmetic.h"
#include "matrix/matrix_cell_format.h"
#include "matrix/matrix_extent.h"
#include "matrix/matrix_file.h"
#include "matrix/matrix_result_format.h"
#include "matrix/matrix_tex.h"
#include "matrix/symmetric_eigenvalues.h"

namespace fuzz {

inline constexpr std::size_t kLargestMatrixInput = 1 << 20;

inline void RequireFinite(bool ok, double value) { Require(!ok || std::isfinite(value)); }

inline void RunEveryCalculation(const rtx::MatrixStore& store) {
    // Every cell in one of the codes (0 and 11 are no codes and count as the default).
    for (int row = 1; row <= rtx::kMatrixSize; ++row)
        for (int column = 1; column <= rtx::kRhsColumn; ++column)
            Require(
                rtx::FormatMatrixValue(rtx::GridCell(store, row, column), (row * 11 + column) % 12).size() <=
                rtx::kMatrixCellChars);

    const rtx::SolveResult solved = rtx::SolveMatrixSystem(store);
    for (int i = 1; i <= solved.size; ++i) RequireFinite(solved.status == rtx::MatrixStatus::Ok, solved.x[i]);
    const rtx::DeterminantResult det = rtx::Determinant(store.matrixA);
    RequireFinite(det.status == rtx::MatrixStatus::Ok, det.value);
    rtx::FormatMatrixResult(det.value);
    const rtx::InverseResult inverse = rtx::InvertMatrix(store.matrixA);
    Require(inverse.status != rtx::MatrixStatus::Ok ||
            rtx::AllFinite(inverse.inverse, rtx::kMatrixSize, rtx::kMatrixSize));
    rtx::HouseholderReduce(store.matrixA);
    const rtx::EigenvalueResult eigen = rtx::SymmetricEigenvalues(store.matrixA, 200, 1e-9);
    for (int k = 1; k <= eigen.count; ++k) RequireFinite(true, eigen.values[k]);
    const rtx::HadamardResult kh = rtx::HadamardCondition(store.matrixA);
    Require(kh.status != rtx::MatrixStatus::Ok || (kh.kh >= 0.0 && kh.kh <= 1.0 + 1e-9));

    rtx::MatrixStore changed = store;
    changed.matrixB = store.matrixA;
    rtx::MultiplyByMatrixB(changed);
    rtx::AddMatrixB(changed);
    rtx::TransposeMatrixA(changed);
    Require(changed.matrixRows >= 1 && changed.matrixRows <= 9 && changed.matrixColumns <= 9);

    if (const std::optional<int> n = rtx::SquareSize(store.matrixA)) {
        rtx::TexMatrix(store, *n, rtx::TexBrackets::SquareBrackets);
        rtx::TexSystem(store, *n, "x");
        if (solved.status == rtx::MatrixStatus::Ok) rtx::TexSolution(store, *n, solved.x, "x");
    }
}

inline void CheckMatrixFile(const std::uint8_t* data, std::size_t size, rtx::MatrixFileKind kind) {
    if (size > kLargestMatrixInput) return;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const rtx::MatrixFileContents read = rtx::ParseMatrixFile(bytes, kind);
    Require(read.matrixRows >= 1 && read.matrixRows <= 9 && read.matrixColumns <= 10);
    if (kind == rtx::MatrixFileKind::System) Require(read.matrixColumns == 10);
    if (read.beyondRange) return;  // refused by the reader

    rtx::MatrixStore store;
    rtx::ApplyMatrixFile(store, read);
    const rtx::MatrixFileContents back = rtx::ParseMatrixFile(rtx::MatrixFileText(store, kind), kind);
    for (int row = 1; row <= rtx::kMatrixSize; ++row) {
        for (int column = 1; column <= rtx::kMatrixSize; ++column)
            Require(std::isfinite(store.matrixA[row][column]) &&
                    back.matrixA[row][column] == store.matrixA[row][column]);
        if (kind == rtx::MatrixFileKind::System)
            Require(std::isfinite(store.rhs[row]) && back.rhs[row] == store.rhs[row]);
    }
    RunEveryCalculation(store);
}

}  // namespace fuzz
