#include "periodic/periodic_window.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "periodic/element_record.h"
#include "periodic/periodic_commands.h"
#include "periodic/periodic_dialogs.h"
#include "periodic/table_drawing.h"
#include "platform/ui/screen.h"
#include "resources/periodic_menu.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {

constexpr int kExerciserCommand = 930;
constexpr int kIdentifierCommand = 931;
constexpr int kGroupInfoCommand = 932;
constexpr int kAnionInfoCommand = 933;
constexpr int kCationInfoCommand = 934;
constexpr int kHelpCommand = 112;

std::int16_t ClientExtent(int pixels) {
    return static_cast<std::int16_t>(
        std::clamp(pixels, 0, static_cast<int>(std::numeric_limits<std::int16_t>::max())));
}

ui::Colour ToColour(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

ui::Rect ToRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class PeriodicWindow final : public ui::WindowProcedure {
public:
    explicit PeriodicWindow(State& state) : state_(state) {}

    void OnCommand(ui::Window& window, int id) override {
        switch (id) {
            case kGroupInfoCommand:
                GroupInfoCommand(state_, &window);
                break;
            case kCationInfoCommand:
                CationInfoCommand(state_, &window);
                break;
            case kAnionInfoCommand:
                AnionInfoCommand(state_, &window);
                break;
            case kExerciserCommand:
                FormulaExerciserCommand(state_, &window);
                break;
            case kIdentifierCommand:
                FormulaIdentifierCommand(state_, &window);
                break;
            case kHelpCommand:
                PeriodicHelpCommand(state_);
                break;
            default:
                ReferenceTableCommand(state_, id, &window);
                break;
        }
    }

    void OnKeyDown(ui::Window& window, const ui::KeyEvent& key) override {
        if (key.virtualKey == ui::vk::F1) OnCommand(window, kExerciserCommand);
        if (key.virtualKey == ui::vk::F1 + 1) OnCommand(window, kIdentifierCommand);
    }

    void OnMouse(ui::Window& window, const ui::MouseEvent& mouse) override {
        if (mouse.action != ui::MouseAction::Press || mouse.button != ui::MouseButton::Left) return;
        CellPosition cell;
        if (!CellAt(Cells(), mouse.position.x, mouse.position.y, cell)) return;
        std::uint8_t& selected = state_.periodic.selectedElement;
        selected = TableLayout[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
        if (selected != 0) RunElementDialog(state_, &window);
    }

    // The cells follow the window's size, so all of it is drawn anew.
    void OnSize(ui::Window& window, ui::Size size) override {
        TakeClientSize(size);
        window.Invalidate();
    }

    void OnPaint(ui::Window&, ui::Painter& painter) override {
        const CellSize cells = Cells();
        painter.SetPen(ui::Pen{});
        for (const TableBlock& block : TableBlocks()) {
            painter.SetBrush(ui::Brush{ToColour(block.colour)});
            painter.DrawRectangle(ToRect(BlockRect(cells, block)));
        }
        if (SymbolsLegible(state_.periodic.clientWidth, state_.periodic.clientHeight))
            PaintSymbols(painter, cells);
        for (const Segment& segment : GridSegments(cells))
            painter.DrawLine({segment.from.x, segment.from.y}, {segment.to.x, segment.to.y});
    }

    void OnDestroy(ui::Window&) override { ClearWindowOpenFlag(state_, WorkingWindow::PeriodicTable); }

    void TakeClientSize(ui::Size size) {
        state_.periodic.clientWidth = ClientExtent(size.width);
        state_.periodic.clientHeight = ClientExtent(size.height);
    }

private:
    CellSize Cells() const { return CellSizeFor(state_.periodic.clientWidth, state_.periodic.clientHeight); }

    void PaintSymbols(ui::Painter& painter, const CellSize& cells) {
        ui::Font font;
        font.face = "MS Sans Serif";
        font.height = SymbolFontHeight(cells);
        font.weight = ui::Weight::Bold;
        painter.SetFont(font);
        painter.SetTextColour(ui::kBlack);
        for (int row = 0; row < kLayoutRows; ++row) {
            for (int column = 0; column < kLayoutColumns; ++column) {
                const int z = TableLayout[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                if (z == 0) continue;
                const PixelPoint origin = SymbolOrigin(cells, row, column);
                painter.DrawText({origin.x, origin.y}, WrittenSymbol(state_.stoich.elements, z));
            }
        }
    }

    State& state_;
};

}  // namespace

ui::Window* CreatePeriodicWindow(State& state) {
    // The procedure outlives its window; a new window gets a new one.
    static std::unique_ptr<PeriodicWindow> procedure;
    procedure = std::make_unique<PeriodicWindow>(state);
    const ui::Size screen = ui::ScreenSize();
    ui::WindowSpec spec;
    spec.className = "PSE_INFO";
    spec.scriptName = "pse";
    spec.title = "Periodensystem der Elemente";
    spec.rect = ui::Rect{20, 120, screen.width - 40, screen.height - 160};
    spec.menu = &res::PseMenu();
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    ui::Window* window = ui::CreateAppWindow(spec, *procedure);
    if (window == nullptr) return nullptr;
    procedure->TakeClientSize(window->ClientSize());
    window->Invalidate();
    return window;
}

}  // namespace rtx
