#pragma once
// The program's Painter on a QPainter. Rectangles keep their outline inside
// their bounds, text hangs from its top left corner and is drawn
// transparently, and the inverting operations XOR so that a second call undoes
// the first.

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

#include "platform/ui/painter.h"

namespace ui::qt {

class QtPainter final : public ui::Painter {
public:
    explicit QtPainter(QPainter& painter);

    void SetPen(const ui::Pen& pen) override;
    void SetBrush(const ui::Brush& brush) override;
    void SetFont(const ui::Font& font) override;
    void SetTextColour(ui::Colour colour) override;
    void DrawText(ui::Point topLeft, std::string_view text) override;
    void DrawLine(ui::Point from, ui::Point to) override;
    void DrawPolyline(const std::vector<ui::Point>& points) override;
    void DrawPolylineWithGaps(const std::vector<std::optional<ui::Point>>& points) override;
    void DrawCrossMarker(ui::Point centre, int halfSize, int thickness) override;
    void DrawRectangle(const ui::Rect& rect) override;
    void FillRectangle(const ui::Rect& rect, ui::Colour colour) override;
    void InvertRectangle(const ui::Rect& rect) override;
    void DrawFocusRectangle(const ui::Rect& rect) override;
    ui::Size TextExtent(std::string_view text) override;

private:
    QPainter& painter_;
    QPen pen_;
    QBrush brush_;
    QColor textColour_;
};

}  // namespace ui::qt
