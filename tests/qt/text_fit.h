#pragma once
// Whether a control's text fits it as the Qt backend paints it, measured
// with the control's own font and style.

#include <QWidget>
#include <string>

namespace ui::qt {

// Why the control's text does not fit it, or "" when it does.
std::string Misfit(const QWidget& control);

}  // namespace ui::qt
