#pragma once
// Message boxes with the program's German button texts, modal to their owner.

#include <QWidget>
#include <string_view>

#include "platform/ui/message_box.h"

namespace ui::qt {

class OwnerModality;

ui::Answer RunMessageBox(OwnerModality& modality, QWidget* owner, std::string_view text,
                         std::string_view caption, ui::Icon icon, ui::Buttons buttons);

}  // namespace ui::qt
