#pragma once
// Top-level windows: made from a WindowSpec, driven by a WindowProcedure.
// The backend owns every Window; a procedure's OnDestroy is the last event,
// after which the Window must no longer be used.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/geometry.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/painter.h"

namespace ui {

class Window;

enum class ShowState { Normal, Maximised };

// Picture files the window backend draws the client area into.
enum class PictureFormat { Png, Svg, Pdf };
enum class RenderOutcome { Rendered, WindowModeOnly, Failed };
struct RenderedPicture {
    RenderOutcome outcome = RenderOutcome::Failed;
    std::string bytes;  // the whole file, when rendered
};
enum class Orientation { Horizontal, Vertical };
enum class ScrollBars { None, Vertical, Horizontal, Both };

struct WindowSpec {
    std::string className;
    std::string scriptName;  // the name scripts use in "window NAME"
    std::string title;
    std::optional<Rect> rect;  // the outer frame in pixels; empty = the system's default
    const Menu* menu = nullptr;
    ScrollBars scrollBars = ScrollBars::None;
    Window* owner = nullptr;
    ShowState show = ShowState::Normal;
    Colour background = kLightGrey;
};

enum class MouseButton { Left, Right };
enum class MouseAction { Press, Release, DoubleClick, Move };

struct MouseEvent {
    MouseAction action = MouseAction::Press;
    MouseButton button = MouseButton::Left;
    Point position;
    bool leftHeld = false;
};

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, ThumbPosition };

struct ScrollEvent {
    Orientation orientation = Orientation::Vertical;
    ScrollAction action = ScrollAction::LineDown;
    int position = 0;  // for ThumbPosition
};

class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    virtual void OnCreate(Window&) {}
    virtual void OnCommand(Window&, int /*id*/) {}
    virtual void OnKeyDown(Window&, const KeyEvent&) {}
    virtual void OnChar(Window&, char32_t) {}
    virtual void OnMouse(Window&, const MouseEvent&) {}
    virtual void OnScroll(Window&, const ScrollEvent&) {}
    virtual void OnSize(Window&, Size) {}
    // Paints the whole client area from the window's state, drag rectangles
    // and highlights included. An invalidated window is painted before the
    // program takes its next input. A paint opens no modal box (the script
    // backend fails a script that tries): it posts such work with PostAfterPaint.
    virtual void OnPaint(Window&, Painter&) {}
    // The user asked to close (system menu, title bar). The default destroys.
    virtual void OnClose(Window& window);
    virtual void OnDestroy(Window&) {}
};

class Window {
public:
    virtual ~Window() = default;
    virtual const WindowSpec& Spec() const = 0;
    // The client area is painted afresh before the next input.
    virtual void Invalidate() = 0;
    // Moves the painted contents by dx, dy pixels; what is uncovered is painted afresh.
    virtual void ScrollContents(int dx, int dy) = 0;
    virtual void SetScrollRange(Orientation orientation, int minimum, int maximum) = 0;
    virtual void SetScrollPosition(Orientation orientation, int position) = 0;
    virtual int ScrollPosition(Orientation orientation) const = 0;
    virtual void BringToTop() = 0;
    virtual void Destroy() = 0;
    virtual void CheckMenuItem(int id, bool checked) = 0;
    virtual bool IsMenuItemChecked(int id) const = 0;
    virtual Size ClientSize() const = 0;
    // Paints the client area afresh onto its background and returns its pixels.
    virtual Image CaptureClient() = 0;
    // Paints the client area afresh into a picture file in memory.
    virtual RenderedPicture RenderClientPicture(PictureFormat format) = 0;
    // Runs work once the paint in progress (or the next idle moment) is over;
    // the work may open modal boxes. Work posted while earlier work runs waits
    // until that has returned; work of a destroyed window is dropped.
    virtual void PostAfterPaint(std::function<void()> work) = 0;
};

// Creates and shows the window; OnCreate runs before this returns.
Window* CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure);

// Runs until Quit; returns its exit code.
int RunEventLoop();
void Quit(int exitCode);

}  // namespace ui
