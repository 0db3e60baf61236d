#pragma once
// A program window: a QMainWindow with the menu bar, the client area and its
// scroll bars, driven by the window procedure. Destroy tells the procedure and
// hides the window; the object itself goes once no modal loop runs, so that
// procedures still on the stack keep a valid (if dead) window.

#include <QMainWindow>
#include <QPoint>
#include <QScrollBar>
#include <deque>
#include <functional>

#include "platform/qt/menu_bar.h"
#include "platform/ui/window.h"

namespace ui::qt {

class ClientWidget;
class OwnerModality;

class AppWindow final : public QMainWindow, public ui::Window {
public:
    AppWindow(const ui::WindowSpec& spec, ui::WindowProcedure& procedure, OwnerModality& modality,
              QWidget* owner);

    // Maximised, at the WindowSpec's rectangle, or at the system's default place.
    void ShowAsSpecified();

    const ui::WindowSpec& Spec() const override;
    void Invalidate() override;
    void ScrollContents(int dx, int dy) override;
    void SetScrollRange(ui::Orientation orientation, int minimum, int maximum) override;
    void SetScrollPosition(ui::Orientation orientation, int position) override;
    int ScrollPosition(ui::Orientation orientation) const override;
    void BringToTop() override;
    void Destroy() override;
    void CheckMenuItem(int id, bool checked) override;
    bool IsMenuItemChecked(int id) const override;
    ui::Size ClientSize() const override;
    ui::Image CaptureClient() override;
    ui::RenderedPicture RenderClientPicture(ui::PictureFormat format) override;
    void PostAfterPaint(std::function<void()> work) override;

    // The procedure while the window lives; nullptr once it is destroyed.
    ui::WindowProcedure* LiveProcedure();

    // One notch of the mouse wheel over the client area scrolls vertically.
    void WheelNotch(ui::ScrollAction action);

    // A button row inside the window sits in this widget at the client's top left.
    QWidget& ClientFrame();
    QPoint ClientOriginOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QScrollBar& Bar(ui::Orientation orientation) const;
    void ConnectScrollBar(QScrollBar& bar, ui::Orientation orientation);
    void OnScrollAction(QScrollBar& bar, ui::Orientation orientation, int action);
    void RunPostedWork();
    void FitOuterFrameToRect();
    void DestroyOwnedWindows();
    void DestroyButtonRows();

    ui::WindowSpec spec_;
    ui::WindowProcedure& procedure_;
    OwnerModality& modality_;
    QWidget* frame_;
    ClientWidget* client_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    MenuActions menuActions_;
    bool destroyed_ = false;
    std::deque<std::function<void()>> posted_;
    bool runningPostedWork_ = false;
};

}  // namespace ui::qt
