#include "platform/qt/client_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/qt/app_window.h"
#include "platform/qt/key_mapping.h"
#include "platform/qt/qt_painter.h"

namespace ui::qt {

namespace {

constexpr int kWheelNotch = 120;
int paintsRunning = 0;

ui::MouseButton ButtonOf(const QMouseEvent& event) {
    return event.button() == Qt::RightButton ? ui::MouseButton::Right : ui::MouseButton::Left;
}

}  // namespace

ClientWidget::ClientWidget(AppWindow& window, QColor background, QWidget* parent)
    : QWidget(parent), window_(window), background_(background) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& ClientWidget::Render() {
    if (backing_.size() != size()) backing_ = QImage(size(), QImage::Format_RGB32);
    if (!backing_.isNull()) {
        QPainter painter(&backing_);
        PaintOnto(painter);
    }
    return backing_;
}

void ClientWidget::PaintOnto(QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), size()), background_);
    if (ui::WindowProcedure* procedure = window_.LiveProcedure()) {
        QtPainter adapter(painter);
        ++paintsRunning;
        procedure->OnPaint(window_, adapter);
        --paintsRunning;
    }
}

bool ClientWidget::AnyPainting() { return paintsRunning > 0; }

void ClientWidget::paintEvent(QPaintEvent*) {
    const QImage& image = Render();
    QPainter(this).drawImage(0, 0, image);
}

void ClientWidget::resizeEvent(QResizeEvent*) {
    if (ui::WindowProcedure* procedure = window_.LiveProcedure()) {
        procedure->OnSize(window_, {width(), height()});
    }
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    SendMouse(ui::MouseAction::Press, *event);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { SendMouse(ui::MouseAction::Release, *event); }

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    SendMouse(ui::MouseAction::DoubleClick, *event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { SendMouse(ui::MouseAction::Move, *event); }

void ClientWidget::SendMouse(ui::MouseAction action, const QMouseEvent& event) {
    ui::WindowProcedure* procedure = window_.LiveProcedure();
    if (procedure == nullptr) return;
    ui::MouseEvent mouse;
    mouse.action = action;
    mouse.button = ButtonOf(event);
    const QPoint position = event.position().toPoint();
    mouse.position = {position.x(), position.y()};
    mouse.leftHeld = (event.buttons() & Qt::LeftButton) != 0;
    procedure->OnMouse(window_, mouse);
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
    const int key = VirtualKey(event->key(), event->modifiers());
    if (key != 0) {
        if (ui::WindowProcedure* procedure = window_.LiveProcedure()) {
            procedure->OnKeyDown(window_, {key, ModifierOf(event->modifiers())});
        }
    }
    // The key-down handler may have destroyed the window, so look again.
    for (const char32_t c : TypedCharacters(event->text(), event->modifiers())) {
        if (ui::WindowProcedure* procedure = window_.LiveProcedure()) procedure->OnChar(window_, c);
    }
}

void ClientWidget::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= kWheelNotch || wheelRemainder_ <= -kWheelNotch) {
        const bool up = wheelRemainder_ > 0;
        wheelRemainder_ += up ? -kWheelNotch : kWheelNotch;
        window_.WheelNotch(up ? ui::ScrollAction::LineUp : ui::ScrollAction::LineDown);
    }
    event->accept();
}

bool ClientWidget::focusNextPrevChild(bool) { return false; }

}  // namespace ui::qt
