#include "matrix/matrix_workpad_lines.h"

#include "matrix/matrix_result_format.h"
#include "text/text_routines.h"

namespace rtx {

MatrixWorkpadResult SolutionLines(const SolveResult& solution) {
    MatrixWorkpadResult result{" Lösung lineares Gleichungssystem", {}};
    for (int i = 1; i <= solution.size; ++i)
        result.lines.push_back(Format(" x[%1u] = ", static_cast<unsigned>(i)) +
                               FormatMatrixResult(solution.x[i]));
    return result;
}

MatrixWorkpadResult EigenvalueLines(const EigenvalueResult& eigenvalues) {
    MatrixWorkpadResult result{" Eigenwerte der Matrix", {}};
    for (int k = 1; k <= eigenvalues.count; ++k)
        result.lines.push_back(" Eigenwert[" + Format("%1u] = ", static_cast<unsigned>(k)) +
                               FormatMatrixResult(eigenvalues.values[k]));
    return result;
}

MatrixWorkpadResult HadamardLines(const HadamardResult& condition) {
    return {" Hadamard´sches Konditionsmaß KH",
            {" KH = " + FormatMatrixResult(condition.kh), " ", " KH > 0.1  bedeutet gut kondition. Matrix",
             " 0.01 <= KH <= 0.1  bedeutet keine genaue Aussage",
             " KH < 0.01  bedeutet schlecht kondition. Matrix"}};
}

}  // namespace rtx
