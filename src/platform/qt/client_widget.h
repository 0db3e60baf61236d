#pragma once
// The client area of a program window. Painting goes through the window
// procedure into a backing image (which the bitmap export reads); mouse,
// keys, the wheel and size changes go to the procedure as its events.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/ui/window.h"

namespace ui::qt {

class AppWindow;

class ClientWidget final : public QWidget {
public:
    ClientWidget(AppWindow& window, QColor background, QWidget* parent);

    // Paints the client area afresh and returns it.
    const QImage& Render();
    // Paints the background and the client area onto any device of its size.
    void PaintOnto(QPainter& painter);
    // Whether some window procedure is painting just now.
    static bool AnyPainting();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab is a key of the window procedures, not a focus move.
    bool focusNextPrevChild(bool next) override;

private:
    void SendMouse(ui::MouseAction action, const QMouseEvent& event);

    AppWindow& window_;
    QColor background_;
    QImage backing_;
    int wheelRemainder_ = 0;
};

}  // namespace ui::qt
