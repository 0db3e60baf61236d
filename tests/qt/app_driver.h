#pragma once
// Driving the whole program on the Qt backend as a user would: steps run
// one after the other from a timer, each until it reports that it is done,
// and the pixels of a captured client area.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/painter.h"

namespace rtx::test {

inline QWidget* ShownDialog(const QString& templateName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == templateName) return widget;
    }
    return nullptr;
}

template <typename T>
inline T* ControlOf(const QWidget& dialog, int id) {
    return dialog.findChild<T*>(QString::number(id));
}

inline unsigned PixelAt(const ui::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)] & 0xFFFFFFu;
}

// Whether any pixel of the box is drawn in a colour the test accepts.
inline bool BoxHolds(const ui::Image& image, int x0, int y0, int x1, int y1, bool (*colour)(unsigned)) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (colour(PixelAt(image, x, y))) return true;
    return false;
}

inline bool Red(unsigned rgb) {
    return (rgb >> 16) > 0xC0 && ((rgb >> 8) & 0xFF) < 0x60 && (rgb & 0xFF) < 0x60;
}

class UserDriver final {
public:
    using Step = std::function<bool()>;
    explicit UserDriver(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (next_ < steps_.size() && steps_[next_]()) ++next_;
        });
        timer_.start(20);
    }
    bool Finished() const { return next_ == steps_.size(); }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

// A run whose steps never finish fails the test instead of hanging it.
class RunDeadline final {
public:
    RunDeadline(const char* what, int milliseconds) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [what] {
            ADD_FAILURE() << what << " did not finish";
            QApplication::exit(1);
        });
        timer_.start(milliseconds);
    }

private:
    QTimer timer_;
};

// The first step of every run: the about box that start-up shows.
inline bool CloseAboutBox() {
    QWidget* about = ShownDialog("DESIGN");
    if (about == nullptr) return false;
    about->findChild<QAbstractButton*>(QStringLiteral("1"))->click();
    return true;
}

}  // namespace rtx::test
