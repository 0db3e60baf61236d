#include "matrix/matrix_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "matrix/matrix_extent.h"
#include "matrix/matrix_save.h"
#include "shell/text_routines.h"

namespace rtx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadChunk = 64 * 1024;

// Collects the rows of the file line by line.
class RowCollector {
public:
    explicit RowCollector(MatrixFileKind kind) : kind_(kind) {}

    bool Full() const { return rows_ == kMatrixSize; }

    void TakeLine(std::string_view line) {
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
            cells_[rows_][field] = ParseNumber(text).value;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        fields_ = field;
        longest_ = std::max(longest_, field);
    }

    MatrixFileContents Contents() const {
        MatrixFileContents contents;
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
};

// Splits bytes into lines (LF, CR LF or CR end one), keeping the first 299
// characters of each; the bytes may come in pieces.
class LineSplitter {
public:
    explicit LineSplitter(RowCollector& rows) : rows_(rows) {}

    void Feed(std::string_view bytes) {
        if (atStart_) {
            atStart_ = false;
            if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
                bytes.remove_prefix(kByteOrderMark.size());
        }
        for (char c : bytes) {
            if (c == '\n' && afterCr_) {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\n' || c == '\r') {
                EndLine();
            } else if (line_.size() < kMatrixLineChars) {
                line_ += c;
            }
        }
    }

    void Finish() {
        if (!line_.empty()) EndLine();
    }

private:
    void EndLine() {
        rows_.TakeLine(line_);
        line_.clear();
    }

    RowCollector& rows_;
    std::string line_;
    bool atStart_ = true;
    bool afterCr_ = false;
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
    LineSplitter lines(rows);
    lines.Feed(text);
    lines.Finish();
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
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return MatrixFileResult::NotOpened;
    std::ifstream file(path, std::ios::binary);
    if (!file) return MatrixFileResult::NotOpened;
    RowCollector rows(kind);
    LineSplitter lines(rows);
    std::vector<char> chunk(kReadChunk);
    while (!rows.Full() && file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        lines.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount())));
    }
    if (file.bad()) return MatrixFileResult::NotOpened;
    lines.Finish();
    ApplyMatrixFile(store, rows.Contents());
    return MatrixFileResult::Done;
}

MatrixFileResult WriteMatrixFile(const std::string& path, MatrixFileKind kind, const MatrixStore& store) {
    return SaveMatrixText(path, MatrixFileText(store, kind)) == MatrixSaveResult::Saved
               ? MatrixFileResult::Done
               : MatrixFileResult::NotSaved;
}

}  // namespace rtx
