#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "matrix/matrix_messages.h"
#include "matrix/matrix_workpad_lines.h"
#include "matrix_fixtures.h"

namespace rtx {
namespace {

TEST(MatrixWorkpadLinesTest, SolutionEigenvaluesAndCondition) {
    const SolveResult solution = SolveMatrixSystem(testing::SystemOf({{2, 1}, {1, 3}}, {3, 5}));
    const MatrixWorkpadResult solved = SolutionLines(solution);
    EXPECT_EQ(solved.title, " Lösung lineares Gleichungssystem");
    EXPECT_EQ(solved.lines, (std::vector<std::string>{" x[1] = 0.800000000000", " x[2] = 1.400000000000"}));

    EigenvalueResult eigen;
    eigen.count = 2;
    eigen.values[1] = 3;
    eigen.values[2] = 0.005;
    const MatrixWorkpadResult values = EigenvalueLines(eigen);
    EXPECT_EQ(values.title, " Eigenwerte der Matrix");
    EXPECT_EQ(values.lines, (std::vector<std::string>{" Eigenwert[1] = 3.000000000000",
                                                      " Eigenwert[2] = 5.000000000000000104E-03"}));

    const MatrixWorkpadResult condition = HadamardLines({MatrixStatus::Ok, 1.0});
    EXPECT_EQ(condition.title, " Hadamard´sches Konditionsmaß KH");
    EXPECT_EQ(condition.lines, (std::vector<std::string>{" KH = 1.000000000000", " ",
                                                         " KH > 0.1  bedeutet gut kondition. Matrix",
                                                         " 0.01 <= KH <= 0.1  bedeutet keine genaue Aussage",
                                                         " KH < 0.01  bedeutet schlecht kondition. Matrix"}));
}

TEST(MatrixMessagesTest, EachCommandWithItsOwnText) {
    const struct {
        MatrixCommand command;
        MatrixStatus status;
        const char* text;  // nullptr: no message
        const char* title;
        MatrixIcon icon;
    } cases[] = {
        {MatrixCommand::Solve, MatrixStatus::NotSquare, "Matrix nicht quadratisch !", "Fehler",
         MatrixIcon::Stop},
        {MatrixCommand::Hadamard, MatrixStatus::NotSquare, "Matrix nicht quadratrisch !", "Fehler",
         MatrixIcon::Stop},
        {MatrixCommand::TexDeterminant, MatrixStatus::NotSquare, "Matrix nicht quadratrisch !", "Fehler",
         MatrixIcon::Stop},
        {MatrixCommand::TexSystem, MatrixStatus::NotSquare, nullptr, "", MatrixIcon::Stop},
        {MatrixCommand::TexSolution, MatrixStatus::NotSquare, nullptr, "", MatrixIcon::Stop},
        {MatrixCommand::Solve, MatrixStatus::Singular, " Gleichungssystem konnte nicht gelöst werden !",
         "Gleichungssystem", MatrixIcon::Stop},
        {MatrixCommand::TexSolution, MatrixStatus::Singular, "LGS konnte nicht gelöst werden !", "Fehler",
         MatrixIcon::Stop},
        {MatrixCommand::Inverse, MatrixStatus::Singular, "Matrix nicht invertierbar !", "Matrix-Operation",
         MatrixIcon::Stop},
        {MatrixCommand::Eigenvalues, MatrixStatus::NotSymmetric, "Matrix nicht symmetrisch !", "Fehler",
         MatrixIcon::Stop},
        {MatrixCommand::Eigenvalues, MatrixStatus::IterationLimit, "Anzahl der Iterationen zu gering !",
         "Eigenwert-Berechnung", MatrixIcon::Stop},
        {MatrixCommand::Product, MatrixStatus::Incompatible, "Matrizen-Formate inkompatibel !",
         "Matrix-Multiplikation", MatrixIcon::Stop},
        {MatrixCommand::Sum, MatrixStatus::NotRepresentable, "Ergebnis nicht darstellbar", "Matrix-Operation",
         MatrixIcon::Warning},
        {MatrixCommand::Determinant, MatrixStatus::Ok, nullptr, "", MatrixIcon::Stop},
    };
    for (const auto& c : cases) {
        const std::optional<MatrixMessage> message = FailureMessage(c.command, c.status);
        ASSERT_EQ(message.has_value(), c.text != nullptr) << static_cast<int>(c.command);
        if (!message) continue;
        EXPECT_EQ(message->text, c.text);
        EXPECT_EQ(message->title, c.title);
        EXPECT_EQ(message->icon, c.icon);
    }
    EXPECT_EQ(DeterminantMessage(6).text, "det A = 6.000000000000");
    EXPECT_EQ(DeterminantMessage(6).title, "Determinante von Matrix A");
    EXPECT_EQ(CopiedAToBMessage().text, "Matrix A nach Matrix B kopiert !");
    EXPECT_EQ(ClearedBMessage().text, "Matrix B gelöscht !");
}

}  // namespace
}  // namespace rtx
