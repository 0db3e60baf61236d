#pragma once
// The menu LGS_MATR of the matrix window, with the ids its commands use.

#include "platform/ui/menu.h"

namespace rtx::res {

namespace matrix_command {
inline constexpr int kLoadSystem = 900, kLoadMatrix = 114, kSaveSystem = 113, kSaveMatrix = 119;
inline constexpr int kTexSystem = 120, kTexSolution = 121, kTexMatrix = 122, kTexDeterminant = 123;
inline constexpr int kClearSystem = 105, kRemoveRow = 106, kRemoveColumn = 101, kToRightHandSide = 103,
                     kToFirstElement = 102, kTranspose = 112;
inline constexpr int kSolve = 108, kDeterminant = 109, kInverse = 111, kHouseholder = 126, kEigenvalues = 110,
                     kHadamard = 104, kAdd = 116, kMultiply = 117;
inline constexpr int kCopyAToB = 115, kCopyBToA = 118, kSwapAAndB = 125, kClearB = 124;
inline constexpr int kCellFormat = 918;
inline constexpr int kHelpWindow = 130, kHelpKeys = 107;
}  // namespace matrix_command

const ui::Menu& LgsMatrMenu();

}  // namespace rtx::res
