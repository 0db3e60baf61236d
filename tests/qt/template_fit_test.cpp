// Every dialog template built by the Qt backend with the fonts it really
// uses: each fixed text must fit its control, so that nothing is cut at the
// right edge or wrapped out of sight.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <string>

#include "platform/qt/control_access.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/template_dialog.h"
#include "resources/dialog_catalogue.h"

namespace ui::qt {
namespace {

class SilentProcedure final : public ui::DialogProcedure {
public:
    std::string_view Name() const override { return "CHECK"; }
    void OnInit(ui::DialogHandle&) override {}
    void OnCommand(ui::DialogHandle&, int, ui::Notification) override {}
};

// The text as painted: without the mnemonic marks.
QString Painted(const QString& text) {
    QString painted = text;
    painted.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    painted.remove(u'&');
    painted.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return painted;
}

// Why the control's text does not fit it, or "" when it does.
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
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty()) return {};
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = QFontMetrics(button->font()).horizontalAdvance(Painted(button->text())) + margin;
        if (needed <= button->width()) return {};
        return "needs " + std::to_string(needed) + " wide, has " + std::to_string(button->width());
    }
    if (qobject_cast<const QCheckBox*>(&control) != nullptr ||
        qobject_cast<const QRadioButton*>(&control) != nullptr) {
        const QSize needed = control.sizeHint();
        if (needed.width() <= control.width()) return {};
        return "needs " + std::to_string(needed.width()) + " wide, has " + std::to_string(control.width());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        const int indent = 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
        const int needed = QFontMetrics(group->font()).horizontalAdvance(Painted(group->title())) + indent;
        if (needed <= group->width()) return {};
        return "title needs " + std::to_string(needed) + " wide, has " + std::to_string(group->width());
    }
    return {};
}

TEST(TemplateFit, EveryFixedTextFitsItsControl) {
    OwnerModality modality;
    for (const ui::DialogTemplate* dialogTemplate : rtx::res::AllDialogTemplates()) {
        SCOPED_TRACE(dialogTemplate->name);
        SilentProcedure procedure;
        TemplateDialog dialog(*dialogTemplate, procedure, DialogKind::Modal, modality, nullptr);
        for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_EQ(Misfit(*control), "") << "control " << control->objectName().toStdString() << " \""
                                            << ControlText(*control).toStdString() << "\"";
        }
    }
}

}  // namespace
}  // namespace ui::qt
