#pragma once
// The system file (.LGS: per equation a_i1;...;a_im;b_i) and the matrix
// file (.MAT: a_i1;...;a_im), text with one row a line, each number by
// "%30.16E" without blanks.
//
// Reading takes up to 9 rows from lines that contain ";", each line cut to
// its first 299 characters; a field is the text between ";" (an empty one is
// 0, one after a last ";" does not count) and at most ten fields are taken.
// A field is read as far as it is a number (a decimal comma counts); a
// number beyond the range of a double makes the whole file refused, as it
// could be neither computed with nor written back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "matrix/matrix_store.h"

namespace rtx {

enum class MatrixFileKind { System, Matrix };

inline constexpr std::size_t kMatrixLineChars = 299;
inline constexpr int kMatrixLineFields = 10;

// What a file gives: A and b in full and the block to show.
struct MatrixFileContents {
    MatrixCells matrixA{};
    ColumnVector rhs{};
    std::uint8_t matrixRows = 1;
    std::uint8_t matrixColumns = 0;
    bool beyondRange = false;  // a field overflowed: the file is not to be taken
};

MatrixFileContents ParseMatrixFile(std::string_view text, MatrixFileKind kind);

// The file's text with CR LF line ends. Rows: A's row extent, and for a
// system also every row with a b_i != 0; columns: A's column extent, at
// least one.
std::string MatrixFileText(const MatrixStore& store, MatrixFileKind kind);

// A, b and the shown block replaced by the file's.
void ApplyMatrixFile(MatrixStore& store, const MatrixFileContents& contents);

enum class MatrixFileResult { Done, NotOpened, BeyondRange, NotSaved };

// Reads the whole file before the store changes: a failed or refused read
// leaves it.
MatrixFileResult ReadMatrixFile(const std::string& path, MatrixFileKind kind, MatrixStore& store);
MatrixFileResult WriteMatrixFile(const std::string& path, MatrixFileKind kind, const MatrixStore& store);

}  // namespace rtx
