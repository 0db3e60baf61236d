#include "matrix/matrix_window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "matrix/matrix_cell_format.h"
#include "matrix/matrix_commands.h"
#include "matrix/matrix_edit.h"
#include "matrix/matrix_extent.h"
#include "measurement/table_dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "resources/matrix_menu.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"
#include "text/edit_line.h"

namespace rtx {

namespace {

namespace id = res::matrix_command;

constexpr ui::Colour kNumberColour{255, 0, 0};
constexpr ui::Colour kCellColour{0, 0, 0x60};

constexpr int kGridBottom = kGridTop + kRowHeight * 10;  // ten rules, nine rows
constexpr int kRulesRight = 1975;                        // minus 175 per column scrolled away

int ColumnLeft(const MatrixCursor& cursor, int column) {
    return (column - cursor.firstColumn) * kColumnWidth + kGridLeft;
}

int RowTop(int row) { return kGridTop + kRowHeight * row; }

// The last column that is at least partly in view.
int LastColumnShown(const MatrixCursor& cursor) {
    return std::min(kGridColumns, cursor.firstColumn + cursor.visibleColumns);
}

void PaintRules(ui::Painter& painter, const MatrixCursor& cursor) {
    painter.SetPen({ui::kBlack, 1, ui::PenStyle::Solid});
    for (int k = cursor.firstColumn; k <= cursor.firstColumn + cursor.visibleColumns; ++k) {
        const int x = ColumnLeft(cursor, k);
        painter.DrawLine({x, kGridTop}, {x, kGridBottom});
    }
    const int right = kRulesRight - kColumnWidth * cursor.firstColumn;
    for (int k = 0; k <= 10; ++k) painter.DrawLine({0, RowTop(k)}, {right, RowTop(k)});
}

void PaintNumbers(ui::Painter& painter, const MatrixCursor& cursor) {
    painter.SetTextColour(kNumberColour);
    for (int k = cursor.firstColumn; k <= LastColumnShown(cursor) && k < kRhsColumn; ++k)
        painter.DrawText({ColumnLeft(cursor, k) + 85, 50}, std::string(1, static_cast<char>('0' + k)));
    if (LastColumnShown(cursor) == kRhsColumn)
        painter.DrawText({ColumnLeft(cursor, kRhsColumn) + 50, 50}, "--- b ---");
    for (int r = 1; r <= kGridRows; ++r)
        painter.DrawText({22, RowTop(r) + 4}, std::string(1, static_cast<char>('0' + r)));
}

void PaintCells(ui::Painter& painter, const MatrixStore& store, const MatrixCursor& cursor) {
    painter.SetTextColour(kCellColour);
    const int lastColumn = std::min<int>(LastColumnShown(cursor), store.matrixColumns);
    for (int k = cursor.firstColumn; k <= lastColumn; ++k)
        for (int r = 1; r <= store.matrixRows; ++r)
            painter.DrawText({ColumnLeft(cursor, k) + 6, RowTop(r) + 4}, FormatMatrixCell(store, k, r));
}

// The input line, the grid with its numbers, the cells of the shown block
// and the inverted current cell.
void PaintMatrixGrid(ui::Painter& painter, const MatrixStore& store, const MatrixCursor& cursor,
                     std::string_view editLine) {
    painter.SetFont({"Courier New", 16, 8, ui::Weight::Bold, ui::Pitch::Fixed});
    painter.SetTextColour(ui::kBlack);
    painter.DrawText({10, 14}, "Eingabe :");
    painter.DrawText({84, 14}, editLine);
    PaintRules(painter, cursor);
    PaintNumbers(painter, cursor);
    PaintCells(painter, store, cursor);
    painter.InvertRectangle(
        {ColumnLeft(cursor, cursor.cursorColumn) + 2, RowTop(cursor.cursorRow) + 2, 172, 17});
}

int CommandOfKey(int key) {
    switch (key) {
        case ui::vk::F1:
            return id::kCopyAToB;
        case ui::vk::F1 + 1:
            return id::kCopyBToA;
        case ui::vk::F1 + 2:
            return id::kSwapAAndB;
        default:
            return 0;
    }
}

bool IsCommitKey(int key) {
    return key == ui::vk::Enter || key == ui::vk::Down || key == ui::vk::Up || key == ui::vk::Left ||
           key == ui::vk::Right || key == ui::vk::End;
}

class MatrixWindowProcedure final : public ui::WindowProcedure {
public:
    explicit MatrixWindowProcedure(State& state) : state_(state) {}

    void OnCreate(ui::Window& window) override {
        window_ = &window;
        // The view stays where it was when the window was closed.
        Cursor().visibleColumns = VisibleColumns(window.ClientSize().width);
        window.SetScrollRange(ui::Orientation::Horizontal, 1, kGridColumns);
        Refresh();
    }

    void OnDestroy(ui::Window&) override { ClearWindowOpenFlag(state_, WorkingWindow::Matrix); }

    void OnSize(ui::Window& window, ui::Size size) override {
        ResizeGrid(Cursor(), size.width);
        window.Invalidate();
    }

    void OnPaint(ui::Window&, ui::Painter& painter) override {
        // A paint shows the current cell's own text: what was typed and not
        // committed is given up, unless the paint only shows the typing.
        if (!keepTyping_) RefillFromCell();
        keepTyping_ = false;
        PaintMatrixGrid(painter, state_.matrix, Cursor(), editLine_);
    }

    void OnCommand(ui::Window&, int command) override {
        RunMatrixCommand(state_, window_, command);
        Refresh();
    }

    void OnKeyDown(ui::Window&, const ui::KeyEvent& event) override {
        const int key = event.virtualKey;
        if (const int command = CommandOfKey(key)) {
            OnCommand(*window_, command);
        } else if (IsCommitKey(key)) {
            CommitAndMove(key);
        } else if (key == ui::vk::PageUp) {
            Move([](MatrixCursor& cursor) { PageUp(cursor); });
        } else if (key == ui::vk::PageDown) {
            Move([](MatrixCursor& cursor) { PageDown(cursor); });
        } else if (key == ui::vk::Home) {
            Move([](MatrixCursor& cursor) { ResetCursor(cursor); });
        } else if (key == ui::vk::Back) {
            Type([](std::string& line) { EraseEditCharacter(line); });
        } else if (key == ui::vk::Escape) {
            Type([](std::string& line) { ClearEditLine(line); });
        }
    }

    // Digits, signs and the point from the main keys and the keypad; the
    // exponent letters in upper case.
    void OnChar(ui::Window&, char32_t character) override {
        if (character >= 0x80) return;
        const char c = static_cast<char>(character == U'e' || character == U'd' ? character - 32 : character);
        if (IsEditCharacter(c)) Type([c](std::string& line) { TypeEditCharacter(line, c); });
    }

    void OnMouse(ui::Window&, const ui::MouseEvent& event) override {
        if (event.button != ui::MouseButton::Left) return;
        if (event.action != ui::MouseAction::Press && event.action != ui::MouseAction::DoubleClick) return;
        if (!ClickCell(Cursor(), event.position.x, event.position.y)) return;
        Refresh();
        if (event.action == ui::MouseAction::DoubleClick) EditValue();
    }

    void OnScroll(ui::Window&, const ui::ScrollEvent& event) override {
        if (event.orientation != ui::Orientation::Horizontal) return;
        switch (event.action) {
            case ui::ScrollAction::LineUp:
                Move([](MatrixCursor& cursor) { MoveLeft(cursor); });
                break;
            case ui::ScrollAction::LineDown:
                Move([](MatrixCursor& cursor) { MoveRight(cursor); });
                break;
            case ui::ScrollAction::ThumbPosition:
                Move([&event](MatrixCursor& cursor) { ScrollToColumn(cursor, event.position); });
                break;
            case ui::ScrollAction::PageUp:
            case ui::ScrollAction::PageDown:
                break;
        }
    }

private:
    MatrixCursor& Cursor() { return state_.matrixCursor; }

    void RefillFromCell() {
        typed_ = false;
        const MatrixCursor& cursor = Cursor();
        RefillEditLine(editLine_, GridCell(state_.matrix, cursor.cursorRow, cursor.cursorColumn),
                       FormatMatrixCell(state_.matrix, cursor.cursorColumn, cursor.cursorRow));
    }

    // The current cell changed (or its value): the edit line shows it anew.
    void Refresh() {
        RefillFromCell();
        keepTyping_ = false;
        window_->SetScrollPosition(ui::Orientation::Horizontal, Cursor().cursorColumn);
        window_->Invalidate();
    }

    template <typename Change>
    void Move(Change change) {
        change(Cursor());
        Refresh();
    }

    template <typename Edit>
    void Type(Edit edit) {
        edit(editLine_);
        typed_ = true;
        keepTyping_ = true;
        window_->Invalidate();
    }

    void CommitAndMove(int key) {
        MatrixCursor& cursor = Cursor();
        const std::optional<double> value =
            CommittedValue(editLine_, typed_, GridCell(state_.matrix, cursor.cursorRow, cursor.cursorColumn));
        if (!value) {
            ui::MessageBox(window_, "Fehlerhaftes Zahlenformat", "Falsche Eingabe", ui::Icon::Error);
            return;
        }
        StoreGridValue(state_.matrix, cursor.cursorRow, cursor.cursorColumn, *value);
        if (key == ui::vk::Enter || key == ui::vk::Down) MoveDown(cursor);
        if (key == ui::vk::Up) MoveUp(cursor);
        if (key == ui::vk::Left) MoveLeft(cursor);
        if (key == ui::vk::Right) MoveRight(cursor);
        if (key == ui::vk::End) GoToRightHandSide(cursor);
        Refresh();
    }

    // "Wert editieren" with the cell's text; the shown block then follows A's extent.
    void EditValue() {
        const MatrixCursor& cursor = Cursor();
        const double current = GridCell(state_.matrix, cursor.cursorRow, cursor.cursorColumn);
        const std::string shown =
            current == 0.0 ? "" : StrippedMatrixCell(state_.matrix, cursor.cursorColumn, cursor.cursorRow);
        const std::optional<double> value = RunEditValueDialog(state_, window_, shown);
        if (!value) return;
        GridCell(state_.matrix, cursor.cursorRow, cursor.cursorColumn) = EditedValue(*value, shown, current);
        ShowExtentOfA(state_.matrix);
        Refresh();
    }

    State& state_;
    ui::Window* window_ = nullptr;
    std::string editLine_ = std::string(1, kEditMark);
    bool keepTyping_ = false;
    bool typed_ = false;  // the edit line was changed since it showed the current cell
};

}  // namespace

ui::Window* CreateMatrixWindow(State& state) {
    const ui::Size screen = state.shell.screenSize;
    ui::WindowSpec spec;
    spec.className = "LGSMATRIX";
    spec.scriptName = "matrix";
    spec.title = "LGS- / Matrix-Bearbeitung";
    spec.rect = ui::Rect{20, 120, screen.width - 50, 336};
    spec.menu = &res::LgsMatrMenu();
    spec.scrollBars = ui::ScrollBars::Horizontal;
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    return CreateOwnedWindow<MatrixWindowProcedure>(state, spec);
}

}  // namespace rtx
