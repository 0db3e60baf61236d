#include "stoichiometry/linear_system.h"

#include <utility>

namespace rtx {

namespace {

struct WorkSystem {
    BalanceMatrix b{};  // rows and columns 1 to 9 used
    std::array<float, kBalanceMatrixSize> rhs{};
};

WorkSystem CopySystem(const BalanceMatrix& matrix, int n) {
    WorkSystem system;
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) system.b[row][column] = matrix[row][column];
        system.rhs[row] = matrix[row][kRightHandSide];
    }
    return system;
}

void ExchangeRows(WorkSystem& system, int q, int l, int n) {
    for (int column = q; column <= n; ++column) std::swap(system.b[q][column], system.b[l][column]);
    std::swap(system.rhs[q], system.rhs[l]);
}

// Exchanges row q with the rows below it in turn until its pivot is not
// zero; each exchange stays in effect.
bool FindPivot(WorkSystem& system, int q, int n) {
    for (int l = q + 1; system.b[q][q] == 0.0f; ++l) {
        if (l > n) return false;
        ExchangeRows(system, q, l, n);
    }
    return true;
}

bool Eliminate(WorkSystem& system, int n) {
    for (int q = 1; q < n; ++q) {
        for (int k = q + 1; k <= n; ++k) {
            if (!FindPivot(system, q, n)) return false;
            const float f = -system.b[k][q] / system.b[q][q];
            for (int j = q; j <= n; ++j) system.b[k][j] += f * system.b[q][j];
            system.rhs[k] += f * system.rhs[q];
        }
    }
    return system.b[n][n] != 0.0f;
}

SolutionVector BackSubstitute(const WorkSystem& system, int n) {
    SolutionVector x{};
    x[n] = static_cast<double>(system.rhs[n]) / system.b[n][n];
    for (int s = n - 1; s >= 1; --s) {
        double sum = system.rhs[s];
        for (int j = s + 1; j <= n; ++j) sum -= static_cast<double>(system.b[s][j]) * x[j];
        x[s] = sum / system.b[s][s];
    }
    return x;
}

}  // namespace

std::optional<SolutionVector> SolveLinearSystem(const BalanceMatrix& matrix, int n) {
    if (n < 1 || n > kMaxUnknowns) return std::nullopt;
    WorkSystem system = CopySystem(matrix, n);
    if (!Eliminate(system, n)) return std::nullopt;
    return BackSubstitute(system, n);
}

}  // namespace rtx
