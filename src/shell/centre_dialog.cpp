#include "shell/centre_dialog.h"

namespace rtx {

namespace {
int CentredCoordinate(int screen, int extent) { return extent >= screen ? 0 : (screen - extent) / 2; }
}  // namespace

ui::Point CentredPosition(ui::Size screen, ui::BaseUnits units, int width, int height) {
    const int pixelWidth = width * units.horizontal / 4;
    const int pixelHeight = height * units.vertical / 8;
    return {CentredCoordinate(screen.width, pixelWidth), CentredCoordinate(screen.height, pixelHeight)};
}

void CentreDialog(ui::DialogHandle& dialog, ui::Size screen, int width, int height) {
    dialog.Move(CentredPosition(screen, dialog.DialogBaseUnits(), width, height));
}

void CentreDialog(ui::DialogHandle& dialog, ui::Size screen) {
    const ui::Size size = dialog.Template().size;
    CentreDialog(dialog, screen, size.width, size.height);
}

}  // namespace rtx
