#include "resources/biochem_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;
using ui::Separator;

const ui::Menu& BiochemieMenu() {
    static const ui::Menu menu{
        "BIOCHEMIE",
        {
            Popup("&Biochemie",
                  {Command("Molmasse/Elementant. Polypeptide \tF8", 101),
                   Command("Molmasse/Elementant. DNA / RNA \tF9", 102), Separator(),
                   Command("Lade biochem. Sequenz \tF1", 103), Command("Speicher biochem. Sequenz \tF2", 104),
                   Command("Biochem. Sequenz eingeben \tF5", 121), Separator(),
                   Command("Übersicht &Nucleotide", 105), Command("Übersicht &Aminosäuren", 106),
                   Command("Eingaberegeln Biochemie \tF3", 108)}),
            Popup("&Optische Meth.",
                  {Command("&Extinktion -> Transmission", 109), Command("&Transmission -> Extinktion", 110),
                   Separator(), Command("Lambert-Beer  &c = E/e*d", 111),
                   Command("&Lambert-Beer  m = E*V*M/e*d", 112), Separator(), Command("&Molare Drehung", 113),
                   Popup("E&xtinktionskoeffizient",
                         {Command("e = E/(d*c)", 126), Command("e = E*M*V/(m*d)", 114)})}),
            Popup("&Gasgesetze",
                  {Command("&Mol Gas -> Volumen", 115), Command("&Volumen -> Mol Gas", 116), Separator(),
                   Command("P2 = P1*V1/V2", 117), Command("V2 = P1*V1/P2", 122), Separator(),
                   Command("T2 = V2/V1*T1", 118), Command("V2 = V1*T2/T1", 123), Separator(),
                   Command("T2 = f(T1,P1,P2,V1,V2)", 119), Command("P2 = f(T1,T2,P1,V1,V2)", 124),
                   Command("V2 = f(T1,T2,P1,P2,V1)", 125), Separator(), Command("Molmasse bestimmen", 120)}),
            Popup("&Hilfe", {Command("&Biochemie", 107)}),
        },
    };
    return menu;
}

}  // namespace rtx::res
