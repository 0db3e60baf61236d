#include "platform/qt/screenshot.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ui::qt {

namespace {

// Main windows below tool windows below dialogs; owned windows above their owners.
std::pair<int, int> StackingKey(const QWidget& window) {
    int rank = 0;
    if (window.windowType() == Qt::Tool) rank = 1;
    if (window.windowType() == Qt::Dialog) rank = 2;
    int depth = 0;
    for (const QWidget* owner = window.parentWidget(); owner != nullptr; owner = owner->parentWidget())
        ++depth;
    return {rank, depth};
}

QImage ComposeWindows(QScreen& screen) {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->isMinimized()) windows.push_back(widget);
    }
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return StackingKey(*a) < StackingKey(*b); });
    QImage image(screen.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QWidget* window : windows) painter.drawPixmap(window->geometry().topLeft(), window->grab());
    return image;
}

// Platforms without a real screen hand back an empty or black picture.
bool CanReadScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

QImage GrabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    if (CanReadScreen()) {
        const QImage grabbed = screen->grabWindow(0).toImage();
        if (!grabbed.isNull()) return grabbed;
    }
    return ComposeWindows(*screen);
}

void ScheduleScreenshotAndExit(const QString& path, int delayMs) {
    // The zero timer fires once an event loop runs; the delay counts from there.
    QTimer::singleShot(0, qApp, [path, delayMs] {
        QTimer::singleShot(delayMs, qApp, [path] {
            const bool saved = GrabScreen().save(path, "PNG");
            if (!saved)
                std::fprintf(stderr, "retortix: Das Bildschirmfoto konnte nicht gespeichert werden.\n");
            std::fflush(nullptr);
            // Straight out, wherever the program stands (a modal dialog may be up).
            std::_Exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
        });
    });
}

}  // namespace ui::qt
