#pragma once
// A window of the script backend: keeps what a real window keeps (client
// size, scroll bars, menu check marks, whether it needs painting) and reports
// what the user would see. It remembers its last paint, as a screen shows it.
// After Destroy the object stays valid but dead until the backend frees it
// at the next idle moment, so a procedure may destroy its own window.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/script/recording_painter.h"
#include "platform/script/transcript.h"
#include "platform/ui/window.h"

namespace ui::script {

class ScriptWindow final : public Window {
public:
    // destroyOwned runs first when the window is destroyed: owned windows and rows go with it.
    ScriptWindow(const WindowSpec& spec, WindowProcedure& procedure, Size client, Transcript& transcript,
                 std::function<void(ScriptWindow&)> destroyOwned);

    const WindowSpec& Spec() const override { return spec_; }
    void Invalidate() override { needsPaint_ = true; }
    void ScrollContents(int, int) override { needsPaint_ = true; }
    void SetScrollRange(Orientation orientation, int minimum, int maximum) override;
    void SetScrollPosition(Orientation orientation, int position) override;
    int ScrollPosition(Orientation orientation) const override;
    void BringToTop() override {}
    void Destroy() override;
    void CheckMenuItem(int id, bool checked) override;
    bool IsMenuItemChecked(int id) const override;
    Size ClientSize() const override { return client_; }
    Image CaptureClient() override;
    RenderedPicture RenderClientPicture(PictureFormat format) override;
    void PostAfterPaint(std::function<void()> work) override;

    WindowProcedure& Procedure() { return procedure_; }
    bool IsAlive() const { return alive_; }
    // The name scripts and the transcript use.
    const std::string& Name() const { return name_; }
    // A thumb position the scroll bar can take.
    int ClampedScrollPosition(Orientation orientation, int position) const;
    // The user resized the window: new client size, then OnSize.
    void Resize(Size client);

    bool NeedsPaint() const { return alive_ && needsPaint_; }
    bool IsPainting() const { return painting_; }
    // Paints the client area into a fresh recording, which replaces the last one.
    void Paint();
    const RecordingPainter& LastPaint() const { return lastPaint_; }
    // The oldest posted work, which leaves the queue; nothing once the window is dead.
    std::optional<std::function<void()>> TakePostedWork();

private:
    struct ScrollBar {
        int minimum = 0;
        int maximum = 100;
        int position = 0;
    };

    ScrollBar& BarOf(Orientation orientation);
    const ScrollBar& BarOf(Orientation orientation) const;
    void TakeMenuChecks(const std::vector<MenuItem>& items);

    WindowSpec spec_;
    WindowProcedure& procedure_;
    Size client_;
    Transcript& transcript_;
    std::function<void(ScriptWindow&)> destroyOwned_;
    std::string name_;
    bool alive_ = true;
    bool needsPaint_ = true;  // a new window is painted when it appears
    bool painting_ = false;
    RecordingPainter lastPaint_;
    std::deque<std::function<void()>> posted_;
    ScrollBar vertical_;
    ScrollBar horizontal_;
    std::map<int, bool> menuChecks_;
};

}  // namespace ui::script
