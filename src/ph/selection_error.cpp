#include "ph/selection_error.h"

#include <string>

namespace rtx {

PhMessage SelectionMessage(std::string_view text) {
    return {std::string(text), std::string(kSelectionCaption), MessageIcon::Error};
}

PhMessage SelectionErrorMessage(SelectionError error, std::string_view table) {
    switch (error) {
        case SelectionError::MissingTable:
            return SelectionMessage(PhLine("Tabelle " + std::string(table) + " fehlt"));
        case SelectionError::NothingSelected:
            return SelectionMessage("Keine Auswahl getroffen");
        case SelectionError::NotFound:
            return SelectionMessage("Eintrag nicht gefunden");
        case SelectionError::NoValues:
            break;
    }
    return SelectionMessage("Eintrag ohne Werte");
}

}  // namespace rtx
