#include "shell/save_failure.h"

#include "platform/ui/message_box.h"

namespace rtx {

void ShowSaveFailure(ui::Window* owner) {
    ui::MessageBox(owner, "Datei konnte nicht gespeichert werden", "Dateifehler", ui::Icon::Warning);
}

}  // namespace rtx
