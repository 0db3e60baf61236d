// The matrix window: opened by command 125 and F8; its store starts empty;
// "show matrix" prints A, b and the shown block.

#include "app/area_registrations.h"
#include "matrix/matrix_report.h"
#include "matrix/matrix_window.h"
#include "platform/ui/keys.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {
constexpr int kOpenMatrixWindow = 125;
}  // namespace

void RegisterMatrix(Registry& registry) {
    registry.AddCommand(kOpenMatrixWindow, OpenOrRaiseCommand(WorkingWindow::Matrix));
    registry.AddKey(ui::vk::F1 + 7, kOpenMatrixWindow);
    registry.AddWindowCreator(WorkingWindow::Matrix, CreateMatrixWindow);
    registry.AddStartStep([](State& state) {
        state.matrix = MatrixStore{};
        state.matrixCursor = MatrixCursor{};
    });
    registry.AddScriptView("matrix", [](const State& state) { return MatrixReport(state.matrix); });
}

}  // namespace rtx
