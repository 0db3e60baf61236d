#pragma once
// The controls of a dialog template as Qt widgets, placed in dialog units.
// Template order is the tab order; consecutive radio buttons in the same
// group box form one group, and a text with a mnemonic moves the focus to
// the control after it.

#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/dialog.h"

namespace ui::qt {

struct ControlSetup {
    ui::BaseUnits units;
    QFont listFont;
    Qt::FocusPolicy buttonFocus = Qt::StrongFocus;
    std::function<void(int id, ui::Notification notification)> notify;
};

struct PlacedControl {
    int id = 0;
    ui::ControlKind kind = ui::ControlKind::Text;
    QWidget* widget = nullptr;
};

std::vector<PlacedControl> CreateControls(const ui::DialogTemplate& dialogTemplate, const ControlSetup& setup,
                                          QWidget& dialog);

}  // namespace ui::qt
