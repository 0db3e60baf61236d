// The matrix window: opened by command 125 and F8; its store starts empty;
// "show matrix" prints A, b and the shown block.

#include "app/area_registrations.h"
#include "matrix/matrix_cell_format.h"
#include "matrix/matrix_window.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr int kOpenMatrixWindow = 125;

// One line per row of the shown block, the cells without blanks, b after "|".
std::vector<std::string> MatrixView(const State& state) {
    const MatrixStore& store = state.matrix;
    std::vector<std::string> lines;
    lines.push_back(
        Format("rows %d columns %d format %d", store.matrixRows, store.matrixColumns, store.cellFormat));
    for (int row = 1; row <= store.matrixRows; ++row) {
        std::string line;
        for (int column = 1; column <= std::min<int>(store.matrixColumns, kMatrixSize); ++column)
            line += (column > 1 ? " " : "") + StrippedMatrixCell(store, column, row);
        if (store.matrixColumns == kRhsColumn) line += " | " + StrippedMatrixCell(store, kRhsColumn, row);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

void RegisterMatrix(Registry& registry) {
    registry.AddCommand(kOpenMatrixWindow, OpenOrRaiseCommand(WorkingWindow::Matrix));
    registry.AddKey(ui::vk::F1 + 7, kOpenMatrixWindow);
    registry.AddWindowCreator(WorkingWindow::Matrix, CreateMatrixWindow);
    registry.AddStartStep([](State& state) {
        state.matrix = MatrixStore{};
        state.matrixCursor = MatrixCursor{};
    });
    registry.AddScriptView("matrix", MatrixView);
}

}  // namespace rtx
