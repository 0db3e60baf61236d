#pragma once
// The workpad results of the matrix calculations: a title and the lines from
// the third workpad line on (the workpad dialog puts the blank line between).

#include <string>
#include <vector>

#include "matrix/hadamard_condition.h"
#include "matrix/linear_solve.h"
#include "matrix/symmetric_eigenvalues.h"

namespace rtx {

struct MatrixWorkpadResult {
    std::string title;
    std::vector<std::string> lines;
};

MatrixWorkpadResult SolutionLines(const SolveResult& solution);
MatrixWorkpadResult EigenvalueLines(const EigenvalueResult& eigenvalues);
MatrixWorkpadResult HadamardLines(const HadamardResult& condition);

}  // namespace rtx
