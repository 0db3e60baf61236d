#include "resources/ph_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;
using ui::Separator;

const ui::Menu& PhMenu() {
    static const ui::Menu menu{
        "PH_MENU",
        {
            Popup("&pH-Wert", {Command("&Starke Säure", 141), Command("Starke &Base", 201),
                               Command("&1-protonige Säure", 103), Command("&2-protonige Säure", 203),
                               Command("1-&wertige Base", 107), Command("2-wertige Base", 108),
                               Command("&Ampholyt", 204)}),
            Popup("pH-&Iteration",
                  {Command("1-prot. Säure iterativ", 206), Command("&n-prot. Säure iterativ", 207),
                   Command("pH-Salzlösung Typ HA/B", 112), Command("pH-Wert n-Säure mit 1-Base", 113)}),
            Popup(
                "&Titration/Puffer",
                {Command("HA mit MOH", 125), Command("H2A mit MOH", 126), Command("H3A mit MOH", 127),
                 Separator(), Command("n-Säure mit 1-wertiger Base", 120),
                 Command("n-Säure mit m-wertiger Base", 121), Separator(),
                 Command("Lineares pH-Diagramm (Datei)", 115), Command("Logarith. pH-Diagramm (Datei)", 116),
                 Separator(), Command("pH von Puffer HA/A-  +  HX", 117),
                 Command("Pufferkapazität ß von HA/A-", 118), Command("Pufferkapazität ß_max", 119)}),
            Popup("&Salze/Elektrochemie", {Command("&Ionenstärke", 110), Command("&Löslichkeit Cs", 111),
                                           Command("Aktivitätskoeffizient (Debye-Hückel)", 142), Separator(),
                                           Command("Standardpotentiale Übersicht", 218),
                                           Command("Masse aus elektrochem. Reaktion", 220)}),
            Popup("&Konstanten", {Command("&pKs-Auskunft", 106), Command("pK&b - Auskunft", 104),
                                  Command("&Ampholyt-Auskunft", 105)}),
            Popup("&Reaktionskinetik",
                  {Command("Reaktionsordnung-/geschwindigkeit &1", 101),
                   Command("Reaktionsordnung-/geschwindigkeit &2", 114), Command("Reaktionsordnung &3", 109),
                   Separator(), Command("&Aktivierungsenergie (Arrhenius)", 102),
                   Command("&Reaktionsgeschwindigkeit (Arrhenius)", 128)}),
            Popup("&Hilfe", {Command("&pH-Berechnung", 122), Command("&Reaktionskinetik", 124),
                             Command("&Elektrochemie", 123)}),
        },
    };
    return menu;
}

}  // namespace rtx::res
