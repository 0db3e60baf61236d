#include "resources/function_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;
using ui::Separator;

const ui::Menu& FunktionMenu() {
    static const ui::Menu menu{
        "FUNKTION",
        {
            Popup(
                "&Funktion",
                {Command("Lade Funktion \tF1", 102), Command("Neue Funktion eingeben\tF2", 112),
                 Command("Aktuelle Funktion editieren \tF3", 124),
                 Command("Berechne Funktionswert \tF4", 104), Separator(),
                 Command("&In Funktionsdatei einfügen", 101), Command("Funktion aus Datei &entfernen", 103)}),
            Popup("&DGL", {Command("Runge-Kutta 4.Ordnung", 128), Command("Runge-Kutta-&Fehlberg", 131),
                           Command("&Lösung steifer DGL", 129), Separator(),
                           Command("DGL-Reaktionssystem editieren\tF7", 133),
                           Command("DGL-Reaktionssystem aufstellen\tF8", 132),
                           Command("DGL-Reaktionssystem lösen\tF9", 130)}),
            Popup("&Numerik",
                  {Command("&Lineare Regression", 107),
                   Popup("&Polynom-Approximation", {Command("2. Grades", 191), Command("3. Grades", 192),
                                                    Command("4. Grades", 193), Command("5. Grades", 194)}),
                   Popup("&Approximation 2",
                         {Command("Typ: a * e^(b*x)", 108), Command("Typ: a * x^b", 109),
                          Command("Typ: a + b * ln(x)", 110), Command("Typ: a + b * 1/x", 111)}),
                   Separator(), Command("Numerische &Integration", 117), Command("&Romberg-Integration", 127),
                   Separator(), Command("&Nullstellensuche (Newton)", 116)}),
            Popup("&Statistik",
                  {Command("&Q-Test (Ausreißer-Test n <= 10)", 114), Command("&Ausreißer-Test (n>10)", 118),
                   Separator(), Command("&t-Test", 119), Command("&F-Test", 120),
                   Command("&Bartlett-Test", 121), Command("Einfache Varianzanalyse \tF5", 123), Separator(),
                   Command("Korrelationskoeffizient \tF6", 122), Command("&Nachweisgrenze", 125)}),
            Popup("&Hilfe", {Command("&Hilfe Funktion", 106), Command("Hilfe &Funktionsparser", 113),
                             Command("Hilfe &Statistik-Dateien", 115)}),
        }};
    return menu;
}

}  // namespace rtx::res
