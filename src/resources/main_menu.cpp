#include "resources/main_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;
using ui::Separator;

const ui::Menu& RetortixMenu() {
    static const ui::Menu menu{
        "RETORTIX",
        {
            Popup("&Datei", {Command("&Lade Gleichung", 105), Command("&Speicher Gleichung", 106),
                             Separator(), Command("&Parameter sichern", 109), Separator(),
                             Command("Program designed by...", 254), Separator(), Command("&Beenden", 108)}),
            Popup("&Gleichung",
                  {Command("Molmasse bestimmen \tStrg+M", 102), Command("Mengenanteile Formel \tF1", 104),
                   Command("Mengenanteile Gleichung \tF2", 103), Separator(),
                   Command("&Empirische Formel \tStrg+E", 112), Command("&Titration auswerten \tStrg+T", 113),
                   Command("&Kjeldahl -Aufschluß \tStrg+K", 140), Separator(),
                   Command("&Reaktionsgleichung aufstellen \tStrg+R", 114), Separator(),
                   Popup("&Formelmakros",
                         {Command("Laden", 115), Command("Speichern", 116), Command("Eingeben/Ändern", 117)}),
                   Popup("TeX-&Ausgabe",
                         {Command("TeX-Gleichung speichern", 110), Command("TeX-Gleichungsgenerator", 111)}),
                   Separator(), Command("Formel&pufferung", kFormulaBufferingCommand, true)}),
            Popup("&Umrech",
                  {Command("Menge in Mol \tStrg+A", 118), Command("Mol in Menge \tStrg+B", 119), Separator(),
                   Command("&Einheiten umrechnen", 121), Separator(),
                   Command("Massenanteil in Molarität", 120), Command("Molarität in Massenanteil", 123),
                   Command("Molarität bestimmen", 160), Command("Molalität bestimmen", 161), Separator(),
                   Command("&Mischungskreuz", 189), Command("Mischphasen-Solver \tStrg+X", 164), Separator(),
                   Command("Maßlösung aus &Urtiter \tStrg+U", 190),
                   Command("&Kristallwasserhalt. Substanz", 162)}),
            Popup("&Meßwert/Funktion",
                  {Command("Meßwert-Arbeitsfenster \tF5", 916), Command("&Lade Meßwerte ", 122),
                   Popup("&Importiere Messwerte",
                         {Command("CSV-Format", 127), Command("EXCEL ASCII-Format", 148),
                          Command("dBase III DBF-Format", 131)}),
                   Separator(), Command("&Meßwertplotter-Fenster \tF6", 128), Separator(),
                   Command("&Numerik-Fenster \tF7", 124), Command("&Statistik-Fenster \tStrg+S", 129),
                   Command("&Funktionsparser-Fenster \tStrg+F", 139), Separator(),
                   Command("LGS-/Matrix-Fenster \tF8", 125)}),
            Popup("Chemie",
                  {Command("&PSE-Fenster \tF4", 132), Separator(), Command("&Thermochemie-Fenster \tF9", 147),
                   Separator(), Command("&pH-Wert - Fenster \tStrg+P", 134),
                   Command("&Reaktionskinetik-Fenster", 133), Command("&Elektrochemie-Fenster", 141),
                   Separator(), Command("&Biochemie-Fenster \tF3", 126),
                   Command("&Optische Methoden \tStrg+O", 136), Command("&Gasgesetze \tStrg+G", 137)}),
            Popup("&Hilfe",
                  {Popup("&RKW-Grundlagen",
                         {Command("&Was ist RKW ?", 155), Command("&Formeln und Gleichungen", 135),
                          Command("RKW-&Workpad", 142), Command("RKW-&Dateien / TeX", 154),
                          Command("&RKW-Fehlerhandling", 156), Command("Literatur-&Hinweise", 158)}),
                   Popup("&Hilfe-Gebiete",
                         {Command("&Biochemie-Fenster", 143), Command("&Elektrochemie", 163),
                          Command("&Funktions-Fenster", 146), Command("&LGS-/Matrix-Fenster", 149),
                          Command("&Meßgraphen-Fenster", 145), Command("Meßwert-&Fenster", 144),
                          Command("&pH-Berechnung", 151), Command("PSE-Fenster", 157),
                          Command("&Reaktionskinetik", 159), Command("&Stöchiometrie", 152),
                          Command("&Thermochemie-Fenster", 150)}),
                   Separator(), Command("RKW-&Schnellübersicht", 138), Command("&Benutzer-Ideen", 167)}),
        }};
    return menu;
}

}  // namespace rtx::res
