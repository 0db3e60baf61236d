#include "measurement/table_window.h"

#include <memory>

#include "measurement/cell_editor.h"
#include "measurement/cell_format.h"
#include "measurement/table_commands.h"
#include "measurement/table_cursor.h"
#include "measurement/table_dialogs.h"
#include "measurement/table_layout.h"
#include "platform/ui/message_box.h"
#include "resources/measurement_menu.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

constexpr ui::Colour kRowNumberColour{255, 0, 0};
constexpr ui::Colour kValueColour{0, 0, 0x60};
constexpr ui::Colour kBlack{0, 0, 0};
constexpr ui::Colour kWhite{255, 255, 255};

const ui::Font& GridFont() {
    static const ui::Font font{"Courier New", 16, 8, ui::Weight::Bold, ui::Pitch::Fixed};
    return font;
}

ui::Rect ToRect(const LayoutRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

constexpr int F(int n) { return ui::vk::F1 + n - 1; }

// The keys that stand for a menu command.
struct KeyCommand {
    int key;
    int command;
};
constexpr KeyCommand kKeyCommands[] = {
    {F(1), 900},         {F(2), 101},        {F(4), 918},           {F(5), 917},
    {F(6), 108},         {F(7), 109},        {F(8), 110},           {F(9), 111},
    {ui::vk::Home, 102}, {ui::vk::End, 104}, {ui::vk::Insert, 114}, {ui::vk::Delete, 115},
};

int CommandOfKey(int key) {
    for (const KeyCommand& entry : kKeyCommands)
        if (entry.key == key) return entry.command;
    return 0;
}

bool IsCommitKey(int key) {
    return key == ui::vk::Enter || key == ui::vk::Down || key == ui::vk::Up || key == ui::vk::Left ||
           key == ui::vk::Right;
}

class TableWindowProcedure final : public ui::WindowProcedure {
public:
    explicit TableWindowProcedure(State& state) : state_(state) {}

    void OnCreate(ui::Window& window) override {
        window_ = &window;
        Cursor().visibleRows = VisibleRowsFor(window.ClientSize().height);
        window.SetScrollRange(ui::Orientation::Vertical, 1, kMaxMeasuredRows);
        state_.tableHooks.repaintTable = [this](bool fromTop) {
            if (fromTop) window_->SetScrollPosition(ui::Orientation::Vertical, 1);
            Refresh();
        };
        Refresh();
    }

    void OnDestroy(ui::Window&) override {
        state_.tableHooks.repaintTable = nullptr;
        ClearWindowOpenFlag(state_, WorkingWindow::Measurement);
    }

    void OnSize(ui::Window& window, ui::Size size) override {
        Cursor().visibleRows = VisibleRowsFor(size.height);
        window.Invalidate();
    }

    void OnPaint(ui::Window& window, ui::Painter& painter) override {
        // A paint shows the current cell's own text: what was typed and not
        // committed is given up, unless the paint only shows the typing.
        if (!keepTyping_) RefillEditLine(state_.measurement, Cursor());
        keepTyping_ = false;
        PaintInputLine(painter);
        PaintGrid(painter, window.ClientSize());
    }

    void OnCommand(ui::Window& window, int id) override { RunTableCommand(state_, window, id); }

    void OnKeyDown(ui::Window& window, const ui::KeyEvent& event) override {
        const int key = event.virtualKey;
        if (const int command = CommandOfKey(key)) {
            RunTableCommand(state_, window, command);
        } else if (IsCommitKey(key)) {
            CommitAndMove(key);
        } else if (key == ui::vk::PageUp) {
            Show(PageUp(Cursor()));
        } else if (key == ui::vk::PageDown) {
            Show(PageDown(Cursor()));
        } else if (key == ui::vk::Back) {
            Type([](TableWindowState& cursor) { EraseEditCharacter(cursor); });
        } else if (key == ui::vk::Escape) {
            Type([](TableWindowState& cursor) { ClearEditLine(cursor); });
        }
    }

    // Digits, signs and the point come from the main keys and the keypad;
    // the exponent letters are taken in upper case.
    void OnChar(ui::Window&, char32_t character) override {
        if (character >= 0x80) return;
        const char c = static_cast<char>(character == U'e' || character == U'd' ? character - 32 : character);
        if (IsEditCharacter(c)) Type([c](TableWindowState& cursor) { TypeEditCharacter(cursor, c); });
    }

    void OnMouse(ui::Window& window, const ui::MouseEvent& event) override {
        if (event.button != ui::MouseButton::Left) return;
        if (event.action != ui::MouseAction::Press && event.action != ui::MouseAction::DoubleClick) return;
        const ui::Size client = window.ClientSize();
        if (ClickCell(Cursor(), {event.position.x, event.position.y}, client.width, client.height) ==
            CursorChange::None)
            return;
        Show(CursorChange::Highlight);
        if (event.action == ui::MouseAction::DoubleClick) EditValue();
    }

    void OnScroll(ui::Window&, const ui::ScrollEvent& event) override {
        if (event.orientation != ui::Orientation::Vertical) return;
        switch (event.action) {
            case ui::ScrollAction::LineUp:
                Show(MoveRowUp(Cursor()));
                break;
            case ui::ScrollAction::LineDown:
                Show(MoveRowDown(Cursor()));
                break;
            case ui::ScrollAction::ThumbPosition:
                Show(ScrollToRow(Cursor(), event.position));
                break;
            case ui::ScrollAction::PageUp:
            case ui::ScrollAction::PageDown:
                break;
        }
    }

private:
    TableWindowState& Cursor() { return state_.tableWindow; }

    void Refresh() {
        window_->SetScrollPosition(ui::Orientation::Vertical, Cursor().currentRow);
        window_->Invalidate();
    }

    void Show(CursorChange change) {
        if (change != CursorChange::None) Refresh();
    }

    template <typename Edit>
    void Type(Edit edit) {
        edit(Cursor());
        keepTyping_ = true;
        window_->Invalidate();
    }

    void CommitAndMove(int key) {
        MeasurementTable& table = state_.measurement;
        const CommitResult result = CommitEditLine(table, Cursor(), state_.plotView);
        if (result.outcome == CommitOutcome::NotANumber) {
            ui::MessageBox(window_, "Fehlerhaftes Zahlenformat", "Falsche Eingabe", ui::Icon::Error);
            return;
        }
        if (result.outcome == CommitOutcome::BeyondLimit) {
            ui::MessageBox(window_, "Mehr als 500 Meßwerte nicht zugelassen !",
                           "Meßwertanzahl überschritten !", ui::Icon::Error);
        } else if (result.pairComplete && state_.tableHooks.repaintPlotter) {
            state_.tableHooks.repaintPlotter();
        }
        Move(key);
        Refresh();
    }

    void Move(int key) {
        TableWindowState& cursor = Cursor();
        if (key == ui::vk::Enter || key == ui::vk::Down) MoveRowDown(cursor);
        if (key == ui::vk::Up) MoveRowUp(cursor);
        if (key == ui::vk::Left) cursor.currentColumn = Column::X;
        if (key == ui::vk::Right) cursor.currentColumn = Column::Y;
    }

    void EditValue() {
        MeasurementTable& table = state_.measurement;
        std::string shown = FormatCell(table, Cursor().currentRow, Cursor().currentColumn);
        RemoveBlanks(shown);
        const std::optional<double> value = RunEditValueDialog(state_, window_, shown);
        if (!value) return;
        const double current = CurrentCellValue(table, Cursor());
        if (!StoreEditedValue(table, Cursor(), EditedValue(*value, shown, current))) return;
        AnnounceTableChange(TableContextOf(state_), FitChange::Invalid, TableRepaint::TableAndPlotter);
    }

    void PaintInputLine(ui::Painter& painter) {
        painter.SetFont(GridFont());
        painter.SetTextColour(kBlack);
        painter.DrawText({kLabelX, kInputY}, "Eingabe :");
        painter.FillRectangle(ToRect(kEditLineField), kWhite);
        painter.DrawText({kEditLineX, kInputY}, Cursor().editLine);
    }

    void PaintGrid(ui::Painter& painter, ui::Size client) {
        painter.SetPen({kBlack, 1, ui::PenStyle::Solid});
        for (int y : GridRules(client.height)) painter.DrawLine({0, y}, {kGridRightX, y});
        for (int x : kGridColumnRules) painter.DrawLine({x, kGridTopY}, {x, client.height});
        for (const GridLine& line : GridLines(state_.measurement, Cursor(), client.height)) {
            painter.SetTextColour(kRowNumberColour);
            painter.DrawText({kRowNumberX, line.textY}, line.number);
            painter.SetTextColour(kValueColour);
            painter.DrawText({kXTextX, line.textY}, line.xText);
            if (state_.measurement.hasY) painter.DrawText({kYTextX, line.textY}, line.yText);
        }
        painter.InvertRectangle(ToRect(CurrentCellRect(Cursor())));
    }

    State& state_;
    ui::Window* window_ = nullptr;
    bool keepTyping_ = false;
};

}  // namespace

ui::Window* CreateTableWindow(State& state) {
    const ui::Size screen = state.shell.screenSize;
    ui::WindowSpec spec;
    spec.className = "Messwert";
    spec.scriptName = "messwert";
    spec.title = "Meßwert-Bearbeitung";
    spec.rect = ui::Rect{(screen.width - 400) / 2, 125, 430, screen.height - 163};
    spec.menu = &res::MessMenu();
    spec.scrollBars = ui::ScrollBars::Vertical;
    spec.owner = state.shell.mainWindow;
    spec.background = kWhite;
    return CreateOwnedWindow<TableWindowProcedure>(state, spec);
}

}  // namespace rtx
