#include "biochem/biochem_window.h"

#include <memory>
#include <string>
#include <utility>

#include "biochem/biochem_commands.h"
#include "platform/ui/keys.h"
#include "platform/ui/painter.h"
#include "resources/biochem_menu.h"
#include "shell/owned_window.h"
#include "shell/working_windows.h"

namespace rtx {

namespace {

constexpr int F(int n) { return ui::vk::F1 + n - 1; }

// The keys and the menu commands they stand for.
constexpr std::pair<int, int> kBioKeys[] = {
    {F(1), 103}, {F(2), 104}, {F(3), 108}, {F(5), 121}, {F(8), 101}, {F(9), 102},
};

// A loaded file may hold line ends and other control characters: they show as blanks.
std::string ShownSequence(const std::string& sequence) {
    if (sequence.empty()) return "-";
    std::string shown = sequence;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return shown;
}

class BioWindowProcedure final : public ui::WindowProcedure {
public:
    explicit BioWindowProcedure(State& state) : state_(state) {}

    void OnCommand(ui::Window& window, int id) override { RunBiochemCommand(state_, id, &window); }

    void OnKeyDown(ui::Window& window, const ui::KeyEvent& key) override {
        for (const auto& [virtualKey, command] : kBioKeys) {
            if (key.virtualKey == virtualKey) RunBiochemCommand(state_, command, &window);
        }
    }

    void OnSize(ui::Window& window, ui::Size) override { window.Invalidate(); }

    void OnPaint(ui::Window&, ui::Painter& painter) override {
        painter.SetFont({"Courier New", 16, 8, ui::Weight::Bold, ui::Pitch::Fixed});
        painter.SetTextColour(ui::kBlack);
        painter.DrawText({10, 10}, "Aktuelle Biochemie-Sequenz :");
        painter.DrawText({240, 10}, ShownSequence(state_.biochem.sequence));
    }

    void OnDestroy(ui::Window&) override { ClearWindowOpenFlag(state_, WorkingWindow::Biochemistry); }

private:
    State& state_;
};

}  // namespace

ui::Rect BioWindowRect(ui::Size screen) {
    return {80, screen.height <= 480 ? 300 : 320, screen.width - 100, 90};
}

ui::Window* CreateBioWindow(State& state) {
    ui::WindowSpec spec;
    spec.className = "BIO_INFO";
    spec.scriptName = "bio";
    spec.title = "Biochemie / Optik / Sonstiges";
    spec.rect = BioWindowRect(state.shell.screenSize);
    spec.menu = &res::BiochemieMenu();
    spec.owner = state.shell.mainWindow;
    spec.background = ui::kWhite;
    return CreateOwnedWindow<BioWindowProcedure>(state, spec);
}

}  // namespace rtx
