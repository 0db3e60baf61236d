#include "qt/text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace ui::qt {
namespace {

// The text as painted: without the mnemonic marks.
QString Painted(const QString& text) {
    QString painted = text;
    painted.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    painted.remove(u'&');
    painted.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return painted;
}

std::string NeedsWide(int needed, int has) {
    return "needs " + std::to_string(needed) + " wide, has " + std::to_string(has);
}

// The width a line edit shows its text in without scrolling: its contents
// inside the frame, less the text margins and the fixed two pixels a side
// (and one for the cursor) that QLineEdit keeps clear.
int LineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

}  // namespace

std::string Misfit(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) return {};
        const QRect room = label->contentsRect();
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(room, static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                                               Painted(label->text()));
        if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
        return "needs " + std::to_string(needed.width()) + " x " + std::to_string(needed.height()) +
               ", has " + std::to_string(room.width()) + " x " + std::to_string(room.height());
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        const int room = LineEditRoom(*edit);
        return needed <= room ? std::string() : NeedsWide(needed, room);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty()) return {};
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = QFontMetrics(button->font()).horizontalAdvance(Painted(button->text())) + margin;
        return needed <= button->width() ? std::string() : NeedsWide(needed, button->width());
    }
    if (qobject_cast<const QCheckBox*>(&control) != nullptr ||
        qobject_cast<const QRadioButton*>(&control) != nullptr) {
        const int needed = control.sizeHint().width();
        return needed <= control.width() ? std::string() : NeedsWide(needed, control.width());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        const int indent = 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
        const int needed = QFontMetrics(group->font()).horizontalAdvance(Painted(group->title())) + indent;
        if (needed <= group->width()) return {};
        return "title " + NeedsWide(needed, group->width());
    }
    return {};
}

}  // namespace ui::qt
