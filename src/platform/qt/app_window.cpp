#include "platform/qt/app_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "platform/qt/client_widget.h"
#include "platform/qt/escape_poll.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/picture_export.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/template_dialog.h"
#include "platform/ui/window_frame.h"

namespace ui::qt {

namespace {

constexpr int kPostedWorkRetryMs = 20;

QColor ToQColor(ui::Colour colour) { return {colour.r, colour.g, colour.b}; }

bool HasVertical(ui::ScrollBars bars) {
    return bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both;
}

bool HasHorizontal(ui::ScrollBars bars) {
    return bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both;
}

std::optional<ui::ScrollAction> ScrollActionOf(int sliderAction, bool sliderDown) {
    switch (sliderAction) {
        case QAbstractSlider::SliderSingleStepSub:
            return ui::ScrollAction::LineUp;
        case QAbstractSlider::SliderSingleStepAdd:
            return ui::ScrollAction::LineDown;
        case QAbstractSlider::SliderPageStepSub:
            return ui::ScrollAction::PageUp;
        case QAbstractSlider::SliderPageStepAdd:
            return ui::ScrollAction::PageDown;
        case QAbstractSlider::SliderMove:
            // Without tracking Qt moves once, when the thumb is let go.
            if (!sliderDown) return ui::ScrollAction::ThumbPosition;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

constexpr int kRestoredPercent = 80;

// Where a window shown maximised goes when the user restores it: 80 % of the
// screen, centred, so that it visibly leaves the maximised state.
QRect RestoredGeometry() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect restored(QPoint(0, 0), available.size() * kRestoredPercent / 100);
    restored.moveCenter(available.center());
    return restored;
}

QScrollBar* MakeScrollBar(Qt::Orientation orientation, bool shown, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    if (orientation == Qt::Vertical) {
        bar->setFixedWidth(ui::kScrollBarWidth);
    } else {
        bar->setFixedHeight(ui::kScrollBarWidth);
    }
    bar->setTracking(false);
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setVisible(shown);
    return bar;
}

// Platforms without a window manager may report frame margins they never draw.
bool PlatformDrawsFrames() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

AppWindow::AppWindow(const ui::WindowSpec& spec, ui::WindowProcedure& procedure, OwnerModality& modality,
                     QWidget* owner)
    : QMainWindow(owner, Qt::Window), spec_(spec), procedure_(procedure), modality_(modality) {
    setWindowTitle(ToQString(spec.title));
    // Only a window with a menu gets a menu bar: an empty one would still take its height.
    if (spec.menu != nullptr) {
        menuBar()->setNativeMenuBar(false);
        menuBar()->setFixedHeight(ui::kMenuBarHeight);
        menuActions_ = BuildMenuBar(*menuBar(), *spec.menu, [this](int id) {
            if (ui::WindowProcedure* live = LiveProcedure()) live->OnCommand(*this, id);
        });
    }
    frame_ = new QWidget(this);
    client_ = new ClientWidget(*this, ToQColor(spec.background), frame_);
    vertical_ = MakeScrollBar(Qt::Vertical, HasVertical(spec.scrollBars), frame_);
    horizontal_ = MakeScrollBar(Qt::Horizontal, HasHorizontal(spec.scrollBars), frame_);
    auto* grid = new QGridLayout(frame_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(client_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    setCentralWidget(frame_);
    ConnectScrollBar(*vertical_, ui::Orientation::Vertical);
    ConnectScrollBar(*horizontal_, ui::Orientation::Horizontal);
    setFocusProxy(client_);
    client_->setFocus();
}

void AppWindow::ShowAsSpecified() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (spec_.show == ui::ShowState::Maximised) {
        // Without a window manager showMaximized alone leaves the window small.
        setGeometry(available);
        showMaximized();
        return;
    }
    if (spec_.rect) {
        move(spec_.rect->x, spec_.rect->y);
        resize(spec_.rect->width, spec_.rect->height);
    } else {
        resize(available.size() * 3 / 4);
    }
    show();
    FitOuterFrameToRect();
}

// The rect is the outer frame; the caption and frame a window manager adds are
// known only once the window is shown.
void AppWindow::FitOuterFrameToRect() {
    if (!spec_.rect || !PlatformDrawsFrames()) return;
    const QSize decoration = frameGeometry().size() - geometry().size();
    if (decoration.width() <= 0 && decoration.height() <= 0) return;
    resize(std::max(spec_.rect->width - decoration.width(), 0),
           std::max(spec_.rect->height - decoration.height(), 0));
}

const ui::WindowSpec& AppWindow::Spec() const { return spec_; }

void AppWindow::Invalidate() { client_->update(); }

// The procedures paint the whole client area, so scrolling repaints it all.
void AppWindow::ScrollContents(int, int) { client_->update(); }

void AppWindow::SetScrollRange(ui::Orientation orientation, int minimum, int maximum) {
    QScrollBar& bar = Bar(orientation);
    bar.setRange(minimum, maximum);
    bar.setEnabled(minimum < maximum);
}

void AppWindow::SetScrollPosition(ui::Orientation orientation, int position) {
    QScrollBar& bar = Bar(orientation);
    bar.setValue(position);
    bar.setSliderPosition(bar.value());
}

int AppWindow::ScrollPosition(ui::Orientation orientation) const { return Bar(orientation).value(); }

void AppWindow::BringToTop() {
    if (destroyed_) return;
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void AppWindow::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    posted_.clear();
    DestroyOwnedWindows();
    hide();
    procedure_.OnDestroy(*this);
    DestroyButtonRows();
    modality_.DeleteWhenIdle(this);
}

void AppWindow::CheckMenuItem(int id, bool checked) {
    if (const auto found = menuActions_.find(id); found != menuActions_.end()) {
        ShowCheckMark(*found->second, checked);
    }
}

bool AppWindow::IsMenuItemChecked(int id) const {
    const auto found = menuActions_.find(id);
    return found != menuActions_.end() && found->second->isChecked();
}

ui::Size AppWindow::ClientSize() const { return {client_->width(), client_->height()}; }

ui::Image AppWindow::CaptureClient() {
    const QImage& rendered = client_->Render();
    ui::Image image;
    image.width = rendered.width();
    image.height = rendered.height();
    image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(line[x] & 0xFFFFFFu);
    }
    return image;
}

ui::RenderedPicture AppWindow::RenderClientPicture(ui::PictureFormat format) {
    const std::optional<QByteArray> bytes = RenderPictureFile(
        format, client_->size(), [this](QPainter& painter) { client_->PaintOnto(painter); });
    if (!bytes) return {ui::RenderOutcome::Failed, {}};
    return {ui::RenderOutcome::Rendered, bytes->toStdString()};
}

void AppWindow::PostAfterPaint(std::function<void()> work) {
    if (destroyed_) return;
    posted_.push_back(std::move(work));
    // Queued, so that it runs once the paint in progress has returned.
    QMetaObject::invokeMethod(
        this, [this] { RunPostedWork(); }, Qt::QueuedConnection);
}

// A modal box opened by the work runs a loop that may deliver the next queued
// call; that call leaves its work to this loop, which runs it afterwards.
void AppWindow::RunPostedWork() {
    if (IsPollingEscape()) {
        // Later, once the computation that polls is over.
        QTimer::singleShot(kPostedWorkRetryMs, this, [this] { RunPostedWork(); });
        return;
    }
    if (runningPostedWork_) return;
    runningPostedWork_ = true;
    while (!posted_.empty() && !destroyed_) {
        const std::function<void()> work = std::move(posted_.front());
        posted_.pop_front();
        work();
    }
    runningPostedWork_ = false;
}

ui::WindowProcedure* AppWindow::LiveProcedure() { return destroyed_ ? nullptr : &procedure_; }

void AppWindow::WheelNotch(ui::ScrollAction action) {
    ui::WindowProcedure* procedure = LiveProcedure();
    if (procedure == nullptr || !HasVertical(spec_.scrollBars)) return;
    procedure->OnScroll(*this, {ui::Orientation::Vertical, action, vertical_->value()});
}

QWidget& AppWindow::ClientFrame() { return *frame_; }

QPoint AppWindow::ClientOriginOnScreen() {
    // Children are placed by the layout only when it runs; run it now.
    layout()->activate();
    frame_->layout()->activate();
    return client_->mapToGlobal(QPoint(0, 0));
}

void AppWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || spec_.show != ui::ShowState::Maximised) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!(change->oldState() & Qt::WindowMaximized) ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        return;
    }
    // After the window system has put back its own idea of the normal size.
    QTimer::singleShot(0, this, [this] {
        if (windowState() == Qt::WindowNoState) setGeometry(RestoredGeometry());
    });
}

void AppWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (destroyed_ || modality_.IsBlocked(this)) return;
    procedure_.OnClose(*this);
}

QScrollBar& AppWindow::Bar(ui::Orientation orientation) const {
    return orientation == ui::Orientation::Vertical ? *vertical_ : *horizontal_;
}

void AppWindow::ConnectScrollBar(QScrollBar& bar, ui::Orientation orientation) {
    connect(&bar, &QAbstractSlider::actionTriggered, this,
            [this, &bar, orientation](int action) { OnScrollAction(bar, orientation, action); });
}

// The position stays where it was: the procedure decides where the bar goes.
void AppWindow::OnScrollAction(QScrollBar& bar, ui::Orientation orientation, int action) {
    const int requested = bar.sliderPosition();
    bar.setSliderPosition(bar.value());
    const std::optional<ui::ScrollAction> scroll = ScrollActionOf(action, bar.isSliderDown());
    ui::WindowProcedure* procedure = LiveProcedure();
    if (!scroll || procedure == nullptr) return;
    procedure->OnScroll(*this, {orientation, *scroll, requested});
}

// Owned windows and dialogs go first, as the window system does it.
void AppWindow::DestroyOwnedWindows() {
    const QObjectList owned = children();  // destroying may add message boxes
    for (QObject* child : owned) {
        if (auto* window = dynamic_cast<AppWindow*>(child)) {
            window->Destroy();
        } else if (auto* dialog = dynamic_cast<TemplateDialog*>(child)) {
            dialog->CloseWithOwner();
        } else if (auto* other = qobject_cast<QDialog*>(child); other != nullptr && other->isVisible()) {
            other->reject();
        }
    }
}

void AppWindow::DestroyButtonRows() {
    const QObjectList rows = frame_->children();
    for (QObject* child : rows) {
        if (auto* row = dynamic_cast<TemplateDialog*>(child)) row->CloseWithOwner();
    }
}

}  // namespace ui::qt
