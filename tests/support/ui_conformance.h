#pragma once
// The contracts both ui backends keep, as one table of cases. Each backend's
// test supplies a driver that opens a window and gives it a user's input the
// way that backend receives it (script lines, or Qt events offscreen); the
// cases then check what the window procedure saw. Header only, so that the
// script and the Qt test binaries share it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "platform/ui/window_frame.h"

namespace ui::conformance {

// One input of the user.
struct Gesture {
    enum class Kind { Key, DoubleClick, Drag, Menu };
    Kind kind = Kind::Key;
    KeyEvent key;
    int command = 0;
    Point from;
    Point to;
};

inline Gesture Key(int virtualKey) { return {Gesture::Kind::Key, {virtualKey, Modifier::None}, 0, {}, {}}; }
inline Gesture DoubleClick(Point at) { return {Gesture::Kind::DoubleClick, {}, 0, at, at}; }
inline Gesture Drag(Point from, Point to) { return {Gesture::Kind::Drag, {}, 0, from, to}; }
// The entry of the window's own menu with this command id.
inline Gesture MenuCommand(int id) { return {Gesture::Kind::Menu, {}, id, {}, {}}; }

class Driver {
public:
    virtual ~Driver() = default;
    // Opens the window, lets it be painted, gives it the gestures one by one
    // (everything invalidated is painted before each, as on a screen), lets it
    // settle at the end and closes it.
    virtual void Run(const WindowSpec& spec, WindowProcedure& procedure,
                     const std::vector<Gesture>& gestures) = 0;
};

// A procedure that writes what it receives, one event a line.
class LoggingWindow final : public WindowProcedure {
public:
    std::vector<std::string> log;
    std::function<void(Window&, const KeyEvent&)> onKey;
    std::function<void(Window&, Painter&)> onPaint;
    Size clientSize;
    int paints = 0;
    bool painting = false;

    std::function<void(Window&, int)> onCommand;

    void OnCommand(Window& window, int id) override {
        log.push_back("command " + std::to_string(id));
        if (onCommand) onCommand(window, id);
    }
    void OnKeyDown(Window& window, const KeyEvent& key) override {
        log.push_back("key " + std::to_string(key.virtualKey));
        if (onKey) onKey(window, key);
    }
    void OnChar(Window&, char32_t c) override { log.push_back("char " + std::to_string(c)); }
    void OnMouse(Window&, const MouseEvent& mouse) override {
        static const char* const kActions[] = {"press", "release", "double", "move"};
        log.push_back(std::string("mouse ") + kActions[static_cast<int>(mouse.action)] + " " +
                      std::to_string(mouse.position.x) + " " + std::to_string(mouse.position.y) +
                      (mouse.leftHeld ? " held" : ""));
    }
    void OnSize(Window&, Size size) override { clientSize = size; }
    void OnPaint(Window& window, Painter& painter) override {
        ++paints;
        painting = true;
        if (onPaint) onPaint(window, painter);
        painting = false;
    }
};

struct Case {
    const char* name;
    std::function<void(Driver&)> check;
};

inline unsigned PixelAt(const Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

inline WindowSpec SpecOf(Rect rect, const Menu* menu, ScrollBars bars) {
    WindowSpec spec;
    spec.className = "CONFORMANCE";
    spec.scriptName = "main";
    spec.title = "Konformität";
    spec.rect = rect;
    spec.menu = menu;
    spec.scrollBars = bars;
    spec.background = kWhite;
    return spec;
}

inline const Menu& OneEntryMenu() {
    static const Menu menu{"CONFORMANCE",
                           {Popup("&Datei", {Command("&Ende", 100), Command("&Puffern", 101, true)})}};
    return menu;
}

// Keys that the procedures answer in the cases below.
inline constexpr int kInvalidateKey = 'I';
inline constexpr int kCaptureKey = 'C';

inline std::vector<Case> Cases() {
    return {
        {"the rect is the outer frame; menu bar and scroll bars take their fixed sizes",
         [](Driver& driver) {
             struct Frame {
                 ScrollBars bars;
                 const Menu* menu;
                 Size client;
             };
             const Frame frames[] = {
                 {ScrollBars::Vertical, &OneEntryMenu(), {430 - kScrollBarWidth, 605 - kMenuBarHeight}},
                 {ScrollBars::Horizontal, nullptr, {430, 605 - kScrollBarWidth}},
                 {ScrollBars::None, nullptr, {430, 605}},
             };
             for (const Frame& frame : frames) {
                 LoggingWindow window;
                 Size reported;
                 window.onKey = [&reported](Window& w, const KeyEvent&) { reported = w.ClientSize(); };
                 driver.Run(SpecOf({20, 30, 430, 605}, frame.menu, frame.bars), window, {Key('A')});
                 EXPECT_EQ(reported.width, frame.client.width);
                 EXPECT_EQ(reported.height, frame.client.height);
                 EXPECT_EQ(window.clientSize.width, frame.client.width);
                 EXPECT_EQ(window.clientSize.height, frame.client.height);
             }
         }},
        {"a new window is painted, an invalidated one again before the next input, posted work after the "
         "paint",
         [](Driver& driver) {
             LoggingWindow window;
             int paintsAtKey = -1;
             std::vector<std::string> order;
             window.onKey = [&](Window& w, const KeyEvent& key) {
                 if (key.virtualKey == kInvalidateKey) {
                     w.Invalidate();
                 } else {
                     paintsAtKey = window.paints;
                 }
             };
             window.onPaint = [&](Window& w, Painter&) {
                 order.push_back("paint");
                 w.PostAfterPaint(
                     [&] { order.push_back(window.painting ? "work inside the paint" : "work"); });
             };
             driver.Run(SpecOf({0, 0, 200, 100}, nullptr, ScrollBars::None), window,
                        {Key(kInvalidateKey), Key('A')});
             EXPECT_GE(paintsAtKey, 2);
             ASSERT_GE(order.size(), 4u);
             EXPECT_EQ(order[0], "paint");
             EXPECT_EQ(order[1], "work");
             EXPECT_EQ(order.back(), "work");
         }},
        {"a drag is press, moves with the button held, release and a move with the button up",
         [](Driver& driver) {
             LoggingWindow window;
             driver.Run(SpecOf({0, 0, 200, 100}, nullptr, ScrollBars::None), window,
                        {Drag({10, 20}, {50, 60})});
             ASSERT_GE(window.log.size(), 4u);
             EXPECT_EQ(window.log.front(), "mouse press 10 20 held");
             for (std::size_t i = 1; i + 2 < window.log.size(); ++i) {
                 EXPECT_EQ(window.log[i].rfind("mouse move ", 0), 0u) << window.log[i];
                 EXPECT_NE(window.log[i].find(" held"), std::string::npos) << window.log[i];
             }
             EXPECT_EQ(window.log[window.log.size() - 3], "mouse move 50 60 held");
             EXPECT_EQ(window.log[window.log.size() - 2], "mouse release 50 60");
             EXPECT_EQ(window.log.back(), "mouse move 50 60");
         }},
        {"keys and keypad keys come as key-down and the character they type",
         [](Driver& driver) {
             LoggingWindow window;
             driver.Run(SpecOf({0, 0, 200, 100}, nullptr, ScrollBars::None), window,
                        {Key('M'), Key('7'), Key(vk::Numpad0 + 5), Key(vk::Add), Key(vk::Subtract),
                         Key(vk::Decimal), Key(vk::Plus), Key(vk::Minus), Key(vk::Period), Key(vk::F1 + 4),
                         Key(vk::Enter), Key(vk::Left)});
             const std::vector<std::string> expected = {
                 "key 77",  "char 109", "key 55",  "char 55", "key 101", "char 53", "key 107", "char 43",
                 "key 109", "char 45",  "key 110", "char 46", "key 187", "char 43", "key 189", "char 45",
                 "key 190", "char 46",  "key 116", "key 13",  "char 13", "key 37"};
             EXPECT_EQ(window.log, expected);
         }},
        {"a double click is press, release, double click and release",
         [](Driver& driver) {
             LoggingWindow window;
             driver.Run(SpecOf({0, 0, 200, 100}, nullptr, ScrollBars::None), window, {DoubleClick({30, 40})});
             const std::vector<std::string> expected = {"mouse press 30 40 held", "mouse release 30 40",
                                                        "mouse double 30 40 held", "mouse release 30 40"};
             EXPECT_EQ(window.log, expected);
         }},
        {"the window's own menu sends its commands; its check marks change only when the program says",
         [](Driver& driver) {
             LoggingWindow window;
             std::vector<std::string> checks;
             const auto note = [&checks](Window& w) {
                 checks.push_back(std::to_string(w.IsMenuItemChecked(100)) +
                                  std::to_string(w.IsMenuItemChecked(101)));
             };
             window.onCommand = [&note](Window& w, int id) {
                 note(w);
                 if (id == 100) w.CheckMenuItem(101, false);
                 if (id == 101) w.CheckMenuItem(100, true);
                 note(w);
             };
             driver.Run(SpecOf({0, 0, 300, 200}, &OneEntryMenu(), ScrollBars::None), window,
                        {MenuCommand(101), MenuCommand(100)});
             EXPECT_EQ(window.log, (std::vector<std::string>{"command 101", "command 100"}));
             EXPECT_EQ(checks, (std::vector<std::string>{"01", "11", "11", "10"}));
         }},
        {"text extent in the fixed-pitch font is the font's width a character and its height",
         [](Driver& driver) {
             LoggingWindow window;
             Size extent;
             window.onPaint = [&extent](Window&, Painter& painter) {
                 painter.SetFont({"Courier New", 16, 8, Weight::Bold, Pitch::Fixed});
                 extent = painter.TextExtent("Meßwert 1");
             };
             driver.Run(SpecOf({0, 0, 200, 100}, nullptr, ScrollBars::None), window, {});
             EXPECT_EQ(extent.width, 9 * 8);
             EXPECT_EQ(extent.height, 16);
         }},
        {"the client area captured as 24-bit pixels shows what the window paints",
         [](Driver& driver) {
             LoggingWindow window;
             Image image;
             window.onKey = [&image](Window& w, const KeyEvent&) { image = w.CaptureClient(); };
             window.onPaint = [](Window&, Painter& painter) {
                 painter.FillRectangle({10, 10, 20, 10}, {0xBF, 0xBF, 0xFF});
                 painter.SetPen({{255, 0, 0}, 1, PenStyle::Solid});
                 painter.DrawCrossMarker({100, 50}, 7, 3);
                 painter.SetPen({{0, 0, 255}, 1, PenStyle::Solid});
                 painter.DrawPolylineWithGaps(
                     {Point{10, 70}, Point{40, 70}, std::nullopt, Point{60, 70}, Point{90, 70}});
             };
             driver.Run(SpecOf({0, 0, 200, 100}, &OneEntryMenu(), ScrollBars::None), window,
                        {Key(kCaptureKey)});
             ASSERT_EQ(image.width, 200);
             ASSERT_EQ(image.height, 100 - kMenuBarHeight);
             ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(200 * (100 - kMenuBarHeight)));
             EXPECT_EQ(PixelAt(image, 0, 0), 0xFFFFFFu) << "background";
             EXPECT_EQ(PixelAt(image, 10, 10), 0xBFBFFFu) << "fill, first pixel";
             EXPECT_EQ(PixelAt(image, 29, 19), 0xBFBFFFu) << "fill, last pixel";
             EXPECT_EQ(PixelAt(image, 30, 19), 0xFFFFFFu) << "fill ends before its right edge";
             EXPECT_EQ(PixelAt(image, 100, 43), 0xFF0000u) << "cross, top of the vertical bar";
             EXPECT_EQ(PixelAt(image, 99, 56), 0xFF0000u) << "cross, three pixels thick";
             EXPECT_EQ(PixelAt(image, 100, 57), 0xFFFFFFu) << "cross ends before centre + half size";
             EXPECT_EQ(PixelAt(image, 93, 51), 0xFF0000u) << "cross, horizontal bar";
             EXPECT_EQ(PixelAt(image, 20, 70), 0x0000FFu) << "first piece";
             EXPECT_EQ(PixelAt(image, 50, 70), 0xFFFFFFu) << "the gap";
             EXPECT_EQ(PixelAt(image, 70, 70), 0x0000FFu) << "second piece";
         }},
    };
}

// Every case against one backend's driver.
inline void RunAllCases(Driver& driver) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.check(driver);
    }
}

}  // namespace ui::conformance
