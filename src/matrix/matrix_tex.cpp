#include "matrix/matrix_tex.h"

#include "matrix/matrix_cell_format.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string ArrayHead(const char* opening, int n) {
    return opening + std::string(static_cast<std::size_t>(n), 'r') + "}";
}

// The rows of A, cells joined by " & ", each ended by "\\".
std::string MatrixRows(const MatrixStore& store, int n) {
    std::string text;
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            if (column > 1) text += " & ";
            text += StrippedMatrixCell(store, column, row);
        }
        text += "\\\\";
        text += kLineEnd;
    }
    return text;
}

std::string Unknown(std::string_view name, int i) {
    return std::string(name) + Format("_%1u ", static_cast<unsigned>(i));
}

std::string Stripped(std::string text) {
    RemoveBlanks(text);
    return text;
}

}  // namespace

std::string TexMatrix(const MatrixStore& store, int n, TexBrackets brackets) {
    const bool square = brackets == TexBrackets::SquareBrackets;
    std::string text = ArrayHead(square ? "\\[ \\left[ \\begin{array}{" : "\\[ \\left( \\begin{array}{", n);
    text += kLineEnd;
    text += MatrixRows(store, n);
    text += square ? "\\end{array} \\right] \\]" : "\\end{array} \\right) \\]";
    text += kLineEnd;
    return text;
}

std::string TexSystem(const MatrixStore& store, int n, std::string_view name) {
    std::string text = ArrayHead("\\[ \\left( \\begin{array}{", n) + kLineEnd;
    text += MatrixRows(store, n);
    text += "\\end{array} \\right)";
    text += kLineEnd;
    text += "\\left( \\begin{array}{c}";
    text += kLineEnd;
    for (int i = 1; i <= n; ++i) {
        text += Unknown(name, i);
        if (i < n) text += " \\\\";
    }
    text += " \\end{array} \\right) =";
    text += kLineEnd;
    text += "\\left( \\begin{array}{r}";
    text += kLineEnd;
    for (int i = 1; i <= n; ++i) {
        text += StrippedMatrixCell(store, kRhsColumn, i);
        if (i < n) text += " \\\\";
    }
    text += " \\end{array} \\right) \\]";
    text += kLineEnd;
    return text;
}

std::string TexSolution(const MatrixStore& store, int n, const ColumnVector& x, std::string_view name) {
    std::string text = "\\[ \\begin{array}{rcr}";
    text += kLineEnd;
    for (int i = 1; i <= n; ++i) {
        text += Unknown(name, i) + " & = & " + Stripped(FormatMatrixValue(x[i], store.cellFormat));
        if (i < n) {
            text += " \\\\";
            text += kLineEnd;
        }
    }
    text += " \\end{array} \\]";
    text += kLineEnd;
    return text;
}

}  // namespace rtx
