#include "stoichiometry/state_code.h"

#include <array>

namespace rtx {

namespace {

constexpr std::array<std::string_view, kLastStateCode + 1> kStateTexts = {
    "",
    " 1. Zeichen fehlerhaft ! ",
    " Leere Eingabe ? ",
    " Kristallwasser-Anteil fehlt !",
    " Klammerung fehlerhaft ! ",
    " Gleichungssystem konnte nicht gelöst werden !",
    " Element muß mit Großbuchstaben beginnen !",
    " Unbekanntes Zeichen entdeckt !",
    " Unbekanntes Element entdeckt !",
    " Nach Probiermethode lösen ?",
    " Vermisse das Gleichheitszeichen ! ",
    " Elemente ungleich (Edukt-/Produktseite) !",
    " Max. 9 verschiedene Elemente erlaubt ! ",
    " Ganzzahlige Lösung konnte nicht erzeugt werden ! ",
    " Anzahl zu groß ! ",
    " Max. 15 Formeln in einer Gleichung erlaubt ! ",
    " Formel zu lang (max. 59 Zeichen) ! ",
    "Die Gleichung hat mehrere unabhängige Lösungen.",
};

}  // namespace

std::string_view StateText(StateCode code) { return code <= kLastStateCode ? kStateTexts[code] : ""; }

void StateMessage(StateCode code, std::string& messageBuffer) {
    if (code <= kLastStateCode) messageBuffer = StateText(code);
}

}  // namespace rtx
