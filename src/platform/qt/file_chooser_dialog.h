#pragma once
// The open and save dialogs. The filter and typed names match without regard
// to case (h2o.equ passes *.EQU and is found as H2O), the name field starts
// with the pattern, a typed pattern filters instead of naming a file, and
// replacing a file is asked in German. The current directory stays as it is.

#include <QWidget>
#include <optional>
#include <string>

#include "platform/ui/file_chooser.h"

namespace ui::qt {

class OwnerModality;

std::optional<ui::ChosenFile> RunFileChooser(OwnerModality& modality, QWidget* owner,
                                             const ui::FileRequest& request);

}  // namespace ui::qt
