#include "resources/matrix_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;
namespace id = matrix_command;

const ui::Menu& LgsMatrMenu() {
    static const ui::Menu menu{
        "LGS_MATR",
        {
            Popup("&Datei", {Command("&Lade lin. Gleichungssystem (.LGS)", id::kLoadSystem),
                             Command("Lade &Matrix A (.MAT)", id::kLoadMatrix),
                             Command("&Speicher LGS (.LGS)", id::kSaveSystem),
                             Command("Speicher Matrix A  (.MAT)", id::kSaveMatrix),
                             Command("Speicher TeX-LGS (.TEX)", id::kTexSystem),
                             Command("Speicher TeX-LGS Lösung", id::kTexSolution),
                             Command("Speicher TeX-Matrix", id::kTexMatrix),
                             Command("Speicher TeX-Determinante", id::kTexDeterminant)}),
            Popup("&Edit", {Command("&Löschen von Matrix A und LGS", id::kClearSystem),
                            Command("Aktive &Zeile entfernen", id::kRemoveRow),
                            Command("Aktive &Spalte entfernen", id::kRemoveColumn),
                            Command("Rechte Gleichungsseite b[1]  \tEnde", id::kToRightHandSide),
                            Command("Auf Matrix-Element  A[1,1] setzen \tPos1", id::kToFirstElement),
                            Command("&Matrix transponieren", id::kTranspose)}),
            Popup("&Berechnung", {Command("&LGS-Lösung bestimmen", id::kSolve),
                                  Command("&Determinante bestimmen", id::kDeterminant),
                                  Command("&Inverse Matrix von A", id::kInverse),
                                  Command("&Householder -Verfahren", id::kHouseholder),
                                  Command("&Eigenwerte bestimmen", id::kEigenvalues),
                                  Command("&Matrix-Kondition (Hadamard)", id::kHadamard),
                                  Command("Matrizen &addieren A=A+B", id::kAdd),
                                  Command("Matrizen m&ultiplizieren A=A*B", id::kMultiply)}),
            Popup("&Copy", {Command("Matrix &A -> Matrix B \tF1", id::kCopyAToB),
                            Command("Matrix &B -> Matrix A \tF2", id::kCopyBToA),
                            Command("&Vertausche Matrix A und B \tF3", id::kSwapAAndB),
                            Command("&Lösche Matrix B", id::kClearB)}),
            Popup("F&ormat", {Command("&Zellenformat", id::kCellFormat)}),
            Popup("&Hilfe",
                  {Command("&Hilfe LGS-Fenster", id::kHelpWindow), Command("&Tastatur", id::kHelpKeys)}),
        }};
    return menu;
}

}  // namespace rtx::res
