#pragma once
// Whether a control's text fits it as the Qt backend paints it, measured
// with the control's own font and style.

#include <QWidget>
#include <string>
#include <string_view>

#include "platform/ui/dialog.h"

namespace ui::qt {

// Why the control's text does not fit it, or "" when it does.
std::string Misfit(const QWidget& control);

// A dialog that only shows its template, for checks of how it is laid out.
class SilentProcedure final : public ui::DialogProcedure {
public:
    std::string_view Name() const override { return "CHECK"; }
    void OnInit(ui::DialogHandle&) override {}
    void OnCommand(ui::DialogHandle&, int, ui::Notification) override {}
};

}  // namespace ui::qt
