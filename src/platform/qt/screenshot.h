#pragma once
// A picture of the whole screen, for documentation and checks.

#include <QImage>
#include <QString>

namespace ui::qt {

// What the screen shows; where the platform cannot read the screen, the
// program's visible windows drawn at their places.
QImage GrabScreen();

// Once the event loop has run for delayMs (with whatever modal dialog is up),
// saves GrabScreen() as PNG and ends the process: 0 when saved, 1 when not.
void ScheduleScreenshotAndExit(const QString& path, int delayMs);

}  // namespace ui::qt
