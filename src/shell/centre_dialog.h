#pragma once
// Centring a dialog on the screen from its template size.

#include "platform/ui/dialog.h"
#include "platform/ui/geometry.h"

namespace rtx {

// The top left corner that centres a dialog of width x height dialog units.
// A dialog larger than the screen is placed at 0 instead of off screen.
ui::Point CentredPosition(ui::Size screen, ui::BaseUnits units, int width, int height);

void CentreDialog(ui::DialogHandle& dialog, ui::Size screen, int width, int height);

// Centres a dialog by the size of its own template.
void CentreDialog(ui::DialogHandle& dialog, ui::Size screen);

}  // namespace rtx
