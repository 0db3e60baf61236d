#include "platform/qt/printing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

QFont PrinterFont(const ui::PrintFont& font) {
    QFont result(SubstituteFamily(font.fixedPitch ? "Courier New" : "Arial"));
    result.setFixedPitch(font.fixedPitch);
    result.setStyleHint(font.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    result.setPointSizeF(std::max(1, font.heightTwips) / kTwipsPerPoint);
    return result;
}

int TwipsToDevice(int twips, int resolution) {
    return static_cast<int>(std::lround(twips * static_cast<double>(resolution) / kTwipsPerInch));
}

}  // namespace

std::optional<int> DefaultPrinterLineAdvance(const ui::PrintFont& font) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    return LineAdvanceTwips(printer, font);
}

ui::PrintResult PrintOnDefaultPrinter(const ui::PrintJob& job) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return ui::PrintResult::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintPageOn(printer, job);
}

int LineAdvanceTwips(QPrinter& printer, const ui::PrintFont& font) {
    const QFontMetricsF metrics(PrinterFont(font), &printer);
    return static_cast<int>(std::lround(metrics.lineSpacing() * kTwipsPerInch / printer.resolution()));
}

ui::PrintResult PrintPageOn(QPrinter& printer, const ui::PrintJob& job) {
    printer.setDocName(ToQString(job.name));
    printer.setFullPage(true);  // positions count from the paper's corner
    QPainter painter;
    if (!painter.begin(&printer)) return ui::PrintResult::Failed;
    painter.setFont(PrinterFont(job.font));
    const int resolution = printer.resolution();
    const int ascent = painter.fontMetrics().ascent();
    for (const ui::PrintedText& text : job.texts) {
        painter.drawText(TwipsToDevice(text.positionTwips.x, resolution),
                         TwipsToDevice(text.positionTwips.y, resolution) + ascent, ToQString(text.text));
    }
    return painter.end() ? ui::PrintResult::Printed : ui::PrintResult::Failed;
}

}  // namespace ui::qt
