#include "resources/measurement_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;

const ui::Menu& MessMenu() {
    static const ui::Menu menu{
        "MESSMENU",
        {
            Popup("&Datei",
                  {Command("&Lade Meßwerte \tF1", 900),
                   Popup("&Importiere Messwerte",
                         {Command("CSV-Format", 901), Command("EXCEL ASCII-Format", 902),
                          Command("dBase III DBF-Format", 120)}),
                   Popup("&Speicher Meßwerte",
                         {Command("Standard-Format .MSW", 903), Command("ASCII-Delimited (.DEL)", 904),
                          Command("EXCEL-ASCII (.CSV)", 906), Command("DIF-Format (.DIF)", 113),
                          Command("SYLK-Format (.SLK)", 907), Command("TeX-Tabelle (.TEX)", 112),
                          Command("ASCII-Text (.TXT)", 116)})}),
            Popup("&Edit",
                  {Command("&Messwerte sortieren", 105), Command("&Vertausche X/Y-Messwerte", 106),
                   Command("Lösche alle Meßwerte \tF2", 101), Command("Meßwert einfügen \tEinfg", 114),
                   Command("Meßwert entfernen \tEntf", 115), Command("&Wechsle Spalte X/Y", 103),
                   Command("Zum ersten Meßwert \tPos1", 102), Command("Zum letzten Meßwert \tEnde", 104)}),
            Popup("&Fehlerrechnung", {Command("&Arithmetisches Mittel (X) \tF6", 108),
                                      Command("&Standardabweichung (X) \tF7", 109),
                                      Command("&Varianz/Variationskoeffizient (X) \tF8", 110),
                                      Command("&Mittlerer Fehler des Mittelwerts (X) \tF9", 111)}),
            Popup("F&ormat",
                  {Command("Format &X-Werte \tF4", 918), Command("Format &Y-Werte \tF5", 917),
                   Command("&Meßwerte logarithmieren", 117), Command("Meßwerte m&ultiplizieren", 118),
                   Command("&Spalte automat. füllen", 119)}),
            Popup("&Hilfe", {Command("&Hilfe Meßwert", 130), Command("&Tastatur", 107)}),
        }};
    return menu;
}

}  // namespace rtx::res
