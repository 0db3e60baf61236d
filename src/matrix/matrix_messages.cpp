#include "matrix/matrix_messages.h"

#include "matrix/matrix_result_format.h"

namespace rtx {

namespace {

constexpr const char* kOperationTitle = "Matrix-Operation";

std::optional<MatrixMessage> NotSquareMessage(MatrixCommand command) {
    switch (command) {
        case MatrixCommand::Solve:
        case MatrixCommand::Determinant:
        case MatrixCommand::Inverse:
            return MatrixMessage{"Matrix nicht quadratisch !", "Fehler", MatrixIcon::Stop};
        case MatrixCommand::Hadamard:
        case MatrixCommand::TexMatrix:
        case MatrixCommand::TexDeterminant:
            return MatrixMessage{"Matrix nicht quadratrisch !", "Fehler", MatrixIcon::Stop};
        default:
            return std::nullopt;
    }
}

std::optional<MatrixMessage> SingularMessage(MatrixCommand command) {
    switch (command) {
        case MatrixCommand::Solve:
            return MatrixMessage{" Gleichungssystem konnte nicht gelöst werden !", "Gleichungssystem",
                                 MatrixIcon::Stop};
        case MatrixCommand::TexSolution:
            return MatrixMessage{"LGS konnte nicht gelöst werden !", "Fehler", MatrixIcon::Stop};
        default:
            return MatrixMessage{"Matrix nicht invertierbar !", kOperationTitle, MatrixIcon::Stop};
    }
}

}  // namespace

std::optional<MatrixMessage> FailureMessage(MatrixCommand command, MatrixStatus status) {
    switch (status) {
        case MatrixStatus::Ok:
            return std::nullopt;
        case MatrixStatus::NotSquare:
            return NotSquareMessage(command);
        case MatrixStatus::NotSymmetric:
            return MatrixMessage{"Matrix nicht symmetrisch !", "Fehler", MatrixIcon::Stop};
        case MatrixStatus::Singular:
            return SingularMessage(command);
        case MatrixStatus::IterationLimit:
            return MatrixMessage{"Anzahl der Iterationen zu gering !", "Eigenwert-Berechnung",
                                 MatrixIcon::Stop};
        case MatrixStatus::Incompatible:
            return MatrixMessage{"Matrizen-Formate inkompatibel !", "Matrix-Multiplikation",
                                 MatrixIcon::Stop};
        case MatrixStatus::NotRepresentable:
            return MatrixMessage{"Ergebnis nicht darstellbar", kOperationTitle, MatrixIcon::Warning};
    }
    return std::nullopt;
}

MatrixMessage DeterminantMessage(double determinant) {
    return {"det A = " + FormatMatrixResult(determinant), "Determinante von Matrix A",
            MatrixIcon::Information};
}

MatrixMessage CopiedAToBMessage() {
    return {"Matrix A nach Matrix B kopiert !", kOperationTitle, MatrixIcon::Information};
}

MatrixMessage ClearedBMessage() { return {"Matrix B gelöscht !", kOperationTitle, MatrixIcon::Information}; }

}  // namespace rtx
