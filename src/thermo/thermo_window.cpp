#include "thermo/thermo_window.h"

#include <memory>

#include "platform/ui/keys.h"
#include "resources/thermo_menu.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"
#include "thermo/thermo_commands.h"
#include "thermo/thermo_cursor.h"
#include "thermo/thermo_listing.h"

namespace rtx {

namespace {

constexpr ui::Colour kBlue{0, 0, 255};
constexpr ui::Colour kRed{255, 0, 0};

ui::Window* OpenWindow(State& state) {
    const WindowOpenFlag& flag = state.shell.windowOpenFlags[static_cast<std::size_t>(WorkingWindow::Thermo)];
    return flag.open ? flag.window : nullptr;
}

// The command a key of the window stands for, or 0.
int CommandOfKey(int key) {
    switch (key) {
        case ui::vk::F1:
            return res::thc::kLoadDatabase;
        case ui::vk::F1 + 1:
            return res::thc::kSaveDatabase;
        case ui::vk::F1 + 2:
            return res::thc::kEditRecord;
        case ui::vk::F1 + 3:
            return 134;  // reaction evaluation
        case ui::vk::F1 + 4:
            return res::thc::kLoadEquation;
        case ui::vk::F1 + 5:
            return 119;  // educt side only
        case ui::vk::F1 + 6:
            return 108;  // equilibrium search
        case ui::vk::F1 + 7:
            return 150;  // reaction input
        case ui::vk::F1 + 8:
            return res::thc::kNewDatabase;
        case ui::vk::Insert:
            return res::thc::kNewRecord;
        case ui::vk::Delete:
            return res::thc::kDeleteRecord;
        default:
            return 0;
    }
}

// The character a QuickJump key stands for, or 0.
char QuickJumpCharacter(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return static_cast<char>(key);
    if (key >= ui::vk::Numpad0 && key <= ui::vk::Numpad0 + 9)
        return static_cast<char>('0' + key - ui::vk::Numpad0);
    return 0;
}

class ThermoWindowProcedure final : public ui::WindowProcedure {
public:
    explicit ThermoWindowProcedure(State& state) : state_(state) {}

    void OnCreate(ui::Window& window) override { FollowDatabase(window); }

    void OnCommand(ui::Window& window, int id) override { RunCommand(window, id); }

    void OnKeyDown(ui::Window& window, const ui::KeyEvent& key) override {
        if (const int command = CommandOfKey(key.virtualKey)) {
            RunCommand(window, command);
            return;
        }
        if (const char typed = QuickJumpCharacter(key.virtualKey)) {
            QuickJump(Database(), typed);
            FollowDatabase(window);
            return;
        }
        const int rows = RowsPerPage(window.ClientSize().height);
        switch (key.virtualKey) {
            case ui::vk::Home:
                SelectFirst(Database());
                break;
            case ui::vk::End:
                SelectLast(Database());
                break;
            case ui::vk::PageUp:
                PageUp(Database(), rows);
                break;
            case ui::vk::PageDown:
                PageDown(Database(), rows);
                break;
            case ui::vk::Up:
                StepUp(Database());
                break;
            case ui::vk::Down:
                StepDown(Database(), rows);
                break;
            default:
                return;
        }
        FollowDatabase(window);
    }

    void OnMouse(ui::Window& window, const ui::MouseEvent& mouse) override {
        if (mouse.action != ui::MouseAction::Press && mouse.action != ui::MouseAction::DoubleClick) return;
        window.BringToTop();
        if (mouse.button != ui::MouseButton::Left) return;
        if (!SelectAtHeight(Database(), mouse.position.y, window.ClientSize().height)) return;
        FollowDatabase(window);
        if (mouse.action == ui::MouseAction::DoubleClick) RunCommand(window, res::thc::kEditRecord);
    }

    void OnScroll(ui::Window& window, const ui::ScrollEvent& scroll) override {
        if (scroll.orientation != ui::Orientation::Vertical) return;
        const int rows = RowsPerPage(window.ClientSize().height);
        switch (scroll.action) {
            case ui::ScrollAction::LineUp:
                StepUp(Database());
                break;
            case ui::ScrollAction::LineDown:
                StepDown(Database(), rows);
                break;
            case ui::ScrollAction::PageUp:
                PageUp(Database(), rows);
                break;
            case ui::ScrollAction::PageDown:
                PageDown(Database(), rows);
                break;
            case ui::ScrollAction::ThumbPosition:
                SelectAtTop(Database(), scroll.position);
                break;
        }
        FollowDatabase(window);
    }

    void OnSize(ui::Window& window, ui::Size) override { window.Invalidate(); }

    void OnPaint(ui::Window& window, ui::Painter& painter) override {
        const Listing listing = LayOutListing(Database(), window.ClientSize().height);
        painter.SetFont({"Courier New", 16, 8, ui::Weight::Bold, ui::Pitch::Fixed});
        painter.SetPen({ui::kBlack, 1, ui::PenStyle::Solid});
        for (const ListingRule& rule : listing.rules)
            painter.DrawLine({rule.x1, rule.y1}, {rule.x2, rule.y2});
        for (const ListingText& text : listing.texts) {
            painter.SetTextColour(text.colour == ListingColour::Header   ? kBlue
                                  : text.colour == ListingColour::Number ? kRed
                                                                         : ui::kBlack);
            painter.DrawText({text.x, text.y}, text.text);
        }
        for (const ListingBox& box : listing.inverted)
            painter.InvertRectangle({box.x, box.y, box.width, box.height});
    }

    void OnDestroy(ui::Window&) override { ClearWindowOpenFlag(state_, WorkingWindow::Thermo); }

    // The scroll bar has the range 1..count and stands at the current record.
    static void FollowDatabase(ui::Window& window, const ThermoDatabase& database) {
        window.SetScrollRange(ui::Orientation::Vertical, database.Empty() ? 0 : 1, database.Count());
        window.SetScrollPosition(ui::Orientation::Vertical, database.currentRecord);
        window.Invalidate();
    }

private:
    ThermoDatabase& Database() { return state_.thermoPool; }
    void FollowDatabase(ui::Window& window) { FollowDatabase(window, Database()); }
    void RunCommand(ui::Window& window, int id) {
        const auto command = ThermoCommands().find(id);
        if (command != ThermoCommands().end()) command->second(state_, &window);
    }

    State& state_;
};

}  // namespace

ui::Window* CreateThermoWindow(State& state) {
    const ui::Size screen = state.shell.screenSize;
    ui::WindowSpec spec;
    spec.className = "THC_INFO";
    spec.scriptName = "thermo";
    spec.title = "Thermochemie - Fenster";
    spec.rect = ui::Rect{(screen.width - 600) / 2, 110, 600, screen.height - 138};
    spec.menu = &res::ThchemieMenu();
    spec.scrollBars = ui::ScrollBars::Vertical;
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    return CreateOwnedWindow<ThermoWindowProcedure>(state, spec);
}

void ShowDatabaseChange(State& state) {
    if (ui::Window* window = OpenWindow(state))
        ThermoWindowProcedure::FollowDatabase(*window, state.thermoPool);
}

}  // namespace rtx
