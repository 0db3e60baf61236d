// Every dialog template built by the Qt backend with the fonts it really
// uses: each fixed text must fit its control, so that nothing is cut at the
// right edge or wrapped out of sight, and no control covers another or the
// frame of the group box around it.

#include <gtest/gtest.h>

#include <QFrame>
#include <QGroupBox>
#include <functional>
#include <string>

#include "platform/qt/control_access.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/template_dialog.h"
#include "qt/text_fit.h"
#include "resources/dialog_catalogue.h"

namespace ui::qt {
namespace {

// Builds each template of the catalogue in turn, with its name as the trace.
void ForEachDialog(const std::function<void(const TemplateDialog&)>& check) {
    OwnerModality modality;
    for (const ui::DialogTemplate* dialogTemplate : rtx::res::AllDialogTemplates()) {
        SCOPED_TRACE(dialogTemplate->name);
        SilentProcedure procedure;
        const TemplateDialog dialog(*dialogTemplate, procedure, DialogKind::Modal, modality, nullptr);
        check(dialog);
    }
}

std::vector<const QWidget*> Controls(const TemplateDialog& dialog) {
    const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

std::string Describe(const QWidget& control) {
    return "control " + control.objectName().toStdString() + " \"" + ControlText(control).toStdString() +
           "\"";
}

// Group boxes and shades are drawn behind the controls they frame.
bool IsFrame(const QWidget& control) {
    return qobject_cast<const QGroupBox*>(&control) != nullptr ||
           control.metaObject() == &QFrame::staticMetaObject;
}

TEST(TemplateFit, EveryFixedTextFitsItsControl) {
    ForEachDialog([](const TemplateDialog& dialog) {
        for (const QWidget* control : Controls(dialog)) EXPECT_EQ(Misfit(*control), "") << Describe(*control);
    });
}

TEST(TemplateFit, ControlsKeepClearOfEachOther) {
    ForEachDialog([](const TemplateDialog& dialog) {
        const std::vector<const QWidget*> controls = Controls(dialog);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (IsFrame(*controls[i])) continue;
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (IsFrame(*controls[j])) continue;
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << Describe(*controls[i]) << " overlaps " << Describe(*controls[j]);
            }
        }
    });
}

// A control in a group box stays inside its contents, below the line the
// title breaks, so that the frame never runs through it.
TEST(TemplateFit, GroupedControlsStayInsideTheFrame) {
    ForEachDialog([](const TemplateDialog& dialog) {
        const std::vector<const QWidget*> controls = Controls(dialog);
        for (const QWidget* control : controls) {
            const auto* group = qobject_cast<const QGroupBox*>(control);
            if (group == nullptr) continue;
            const QRect contents = group->contentsRect().translated(group->pos());
            for (const QWidget* other : controls) {
                if (IsFrame(*other) || !other->geometry().intersects(group->geometry())) continue;
                EXPECT_TRUE(contents.contains(other->geometry()))
                    << Describe(*other) << " crosses the frame of group box \""
                    << group->title().toStdString() << "\"";
            }
        }
    });
}

}  // namespace
}  // namespace ui::qt
