#include "platform/qt/picture_export.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace ui::qt {

namespace {

// PDF points at 72 per inch keep one pixel of the window one point on paper.
constexpr int kPdfResolution = 72;

bool PaintOn(QPaintDevice& device, const std::function<void(QPainter&)>& paint) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paint(painter);
    return painter.end();
}

std::optional<QByteArray> Png(QSize size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull() || !PaintOn(image, paint)) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> Svg(QSize size, const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Retortix Kolbenstand"));  // not the toolkit's default title
    if (!PaintOn(generator, paint)) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> Pdf(QSize size, const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        if (!writer.setPageSize(
                QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch)) ||
            !writer.setPageMargins(QMarginsF(0, 0, 0, 0)) || !PaintOn(writer, paint)) {
            return std::nullopt;
        }
    }  // the writer finishes the file when it goes
    if (!bytes.startsWith("%PDF")) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QByteArray> RenderPictureFile(ui::PictureFormat format, QSize size,
                                            const std::function<void(QPainter&)>& paint) {
    if (size.isEmpty()) return std::nullopt;
    switch (format) {
        case ui::PictureFormat::Png:
            return Png(size, paint);
        case ui::PictureFormat::Svg:
            return Svg(size, paint);
        case ui::PictureFormat::Pdf:
            return Pdf(size, paint);
    }
    return std::nullopt;
}

}  // namespace ui::qt
