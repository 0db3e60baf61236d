#include "resources/periodic_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;

const ui::Menu& PseMenu() {
    static const ui::Menu menu{
        "PSE_MENU",
        {
            Popup("&PSE", {Command("&Gruppen-Info", 932), Command("&Kationen-Info", 934),
                           Command("&Anionen-Info", 933)}),
            Popup("&Fun", {Command("Formel-&Exerciser \tF1", 930), Command("Formel-&Identifier \tF2", 931)}),
            Popup("&Konstanten/Tabellen",
                  {Command("&Naturkonstanten", 101), Command("&Kyroskop. Konstanten", 102),
                   Command("&Wichtige Linienspektren", 103),
                   Popup("&Dichte anorg. Lösungsmittel",
                         {Command("&Wichtige Lösungsmittel", 106), Command("HCl", 105), Command("H2SO4", 107),
                          Command("HNO3", 108), Command("H3PO4", 109), Command("NaOH", 110),
                          Command("KOH", 111)}),
                   Popup("Dichte &organ. Lösungsmittel",
                         {Command("&Wichtige Lösungsmittel", 104), Command("Methanol", 113),
                          Command("Ethanol", 114), Command("1-Propanol", 115), Command("2-Propanol", 116)})}),
            Popup("&Hilfe", {Command("&PSE", 112)}),
        },
    };
    return menu;
}

}  // namespace rtx::res
