#pragma once
// The message boxes of the matrix commands: texts, captions and icons.

#include <optional>
#include <string>

#include "matrix/matrix_status.h"

namespace rtx {

enum class MatrixIcon { Information, Warning, Stop };

struct MatrixMessage {
    std::string text;
    std::string title;
    MatrixIcon icon = MatrixIcon::Stop;
};

enum class MatrixCommand {
    Solve,
    Determinant,
    Inverse,
    Householder,
    Eigenvalues,
    Hadamard,
    Sum,
    Product,
    TexSystem,
    TexSolution,
    TexMatrix,
    TexDeterminant,
};

// The message that ends the command; nothing for Ok and for the failures
// that end a command silently (a TeX system or solution of a non-square A).
std::optional<MatrixMessage> FailureMessage(MatrixCommand command, MatrixStatus status);

MatrixMessage DeterminantMessage(double determinant);
MatrixMessage CopiedAToBMessage();
MatrixMessage ClearedBMessage();

}  // namespace rtx
