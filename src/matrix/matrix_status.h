#pragma once
// How a matrix calculation ended; the commands turn a failure into the
// message of their own command.

namespace rtx {

enum class MatrixStatus {
    Ok,
    NotSquare,         // A's extent is not n x n
    NotSymmetric,      // Householder and eigenvalues: not square, n = 1 or a_ij != a_ji
    Singular,          // a pivot counts as zero
    IterationLimit,    // the eigenvalue iteration did not finish in the allowed passes
    Incompatible,      // product: columns of A differ from rows of B
    NotRepresentable,  // an input or the result is not finite
};

}  // namespace rtx
