#include "matrix/matrix_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "matrix/matrix_extent.h"
#include "text/line_reader.h"
#include "text/safe_save.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace rtx {

namespace {

// Collects the rows of the file line by line.
class RowCollector {
public:
    explicit RowCollector(MatrixFileKind kind) : kind_(kind) {}

    bool Full() const { return rows_ == kMatrixSize; }

    // A line cut to its first 299 characters.
    void TakeLine(std::string_view whole) {
        const std::string_view line = utf8::CutToChars(whole, kMatrixLineChars);
        if (Full() || line.find(';') == std::string_view::npos) return;
        ++rows_;
        int field = 0;
        std::size_t start = 0;
        while (field < kMatrixLineFields) {
            const std::size_t end = line.find(';', start);
            const std::string_view text =
                line.substr(start, end == std::string_view::npos ? line.size() - start : end - start);
            if (end == std::string_view::npos && text.empty()) break;  // nothing after the last ";"
            ++field;
            const double value = ParseNumber(text).value;
            beyondRange_ = beyondRange_ || !std::isfinite(value);
            cells_[rows_][field] = value;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        fields_ = field;
        longest_ = std::max(longest_, field);
    }

    MatrixFileContents Contents() const {
        MatrixFileContents contents;
        contents.beyondRange = beyondRange_;
        for (int row = 1; row <= rows_; ++row)
            for (int column = 1; column <= kMatrixSize; ++column)
                contents.matrixA[row][column] = cells_[row][column];
        contents.matrixRows = static_cast<std::uint8_t>(std::max(1, rows_));
        if (kind_ == MatrixFileKind::System) {
            // The last field of the longest line is b, in every row.
            for (int row = 1; row <= rows_; ++row) {
                contents.rhs[row] = cells_[row][longest_];
                if (longest_ <= kMatrixSize) contents.matrixA[row][longest_] = 0.0;
            }
            contents.matrixColumns = kRhsColumn;
        } else {
            for (int row = 1; row <= rows_; ++row) contents.rhs[row] = cells_[row][kRhsColumn];
            contents.matrixColumns = static_cast<std::uint8_t>(fields_);
        }
        return contents;
    }

private:
    MatrixFileKind kind_;
    std::array<std::array<double, kMatrixLineFields + 1>, kMatrixSize + 1> cells_{};
    int rows_ = 0;
    int fields_ = 0;   // of the last row taken
    int longest_ = 0;  // fields of the longest row
    bool beyondRange_ = false;
};

std::string Number(double value) {
    std::string text = Format("%30.16E", value);
    RemoveBlanks(text);
    return text;
}

int LastNonZeroRow(const ColumnVector& v) {
    for (int row = kMatrixSize; row >= 1; --row)
        if (v[row] != 0.0) return row;
    return 0;
}

}  // namespace

MatrixFileContents ParseMatrixFile(std::string_view text, MatrixFileKind kind) {
    RowCollector rows(kind);
    std::string_view rest = WithoutByteOrderMark(text);
    bool continuation = false;  // the pieces after the first of a long line are not read
    while (!rest.empty() && !rows.Full()) {
        const TextLine line = TakeLine(rest);
        if (!continuation) rows.TakeLine(line.text);
        continuation = line.cut;
    }
    return rows.Contents();
}

std::string MatrixFileText(const MatrixStore& store, MatrixFileKind kind) {
    const MatrixExtentSize extent = MatrixExtent(store.matrixA);
    const bool system = kind == MatrixFileKind::System;
    // A row of b alone would be lost, so it is written with A's zeros.
    const int rows = system ? std::max(extent.rows, LastNonZeroRow(store.rhs)) : extent.rows;
    // A line needs a ";" to be read back: a single column is followed by one.
    const int columns = std::max(extent.columns, 1);
    std::string text;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            if (column > 1) text += ';';
            text += Number(store.matrixA[row][column]);
        }
        if (system) {
            text += ';' + Number(store.rhs[row]);
        } else if (columns == 1) {
            text += ';';
        }
        text += "\r\n";
    }
    return text;
}

void ApplyMatrixFile(MatrixStore& store, const MatrixFileContents& contents) {
    store.matrixA = contents.matrixA;
    store.rhs = contents.rhs;
    store.matrixRows = contents.matrixRows;
    store.matrixColumns = contents.matrixColumns;
}

MatrixFileResult ReadMatrixFile(const std::string& path, MatrixFileKind kind, MatrixStore& store) {
    LineReader reader(path);
    if (!reader.IsOpen()) return MatrixFileResult::NotOpened;
    RowCollector rows(kind);
    bool continuation = false;
    while (!rows.Full()) {
        const std::optional<std::string> line = reader.NextLine();
        if (!line) break;
        if (!continuation) rows.TakeLine(*line);
        continuation = reader.LastLineCut();
    }
    if (reader.Failed()) return MatrixFileResult::NotOpened;
    const MatrixFileContents contents = rows.Contents();
    if (contents.beyondRange) return MatrixFileResult::BeyondRange;
    ApplyMatrixFile(store, contents);
    return MatrixFileResult::Done;
}

MatrixFileResult WriteMatrixFile(const std::string& path, MatrixFileKind kind, const MatrixStore& store) {
    return SaveFile(path, MatrixFileText(store, kind)) == SaveResult::Saved ? MatrixFileResult::Done
                                                                            : MatrixFileResult::NotSaved;
}

}  // namespace rtx
