#pragma once
// Why a command that takes its constants from a table cannot go on. Each
// reason is shown in an error box captioned "Auswahl-Fehler" and ends the
// command, so that no command computes with values that are not there.

#include <optional>
#include <string_view>

#include "ph/ph_message.h"

namespace rtx {

enum class SelectionError { MissingTable, NothingSelected, NotFound, NoValues };

inline constexpr std::string_view kSelectionCaption = "Auswahl-Fehler";

// table is the table's name as the program folder holds it ("RTX_TAB/PH_LIST.DAT").
PhMessage SelectionErrorMessage(SelectionError error, std::string_view table);

// A message in the "Auswahl-Fehler" box with the error icon.
PhMessage SelectionMessage(std::string_view text);

}  // namespace rtx
