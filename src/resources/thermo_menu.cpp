#include "resources/thermo_menu.h"

namespace rtx::res {

using ui::Command;
using ui::Popup;
using ui::Separator;

const ui::Menu& ThchemieMenu() {
    static const ui::Menu menu{
        "THCHEMIE",
        {
            Popup("&Datei", {Command("Lade THC-Datenbank \tF1", thc::kLoadDatabase),
                             Command("Speicher THC-Datenbank \tF2 ", thc::kSaveDatabase), Separator(),
                             Command("&Importiere THC-Daten (ASCII)", thc::kImportAscii),
                             Command("&Exportiere THC-Daten (ASCII)", thc::kExportAscii), Separator(),
                             Command("Lade Reaktionsgleichung \tF5", thc::kLoadEquation)}),
            Popup("Daten&bank", {Command("Neue THC-Datenbank  \tF9", thc::kNewDatabase), Separator(),
                                 Command("Editiere alten THC-Eintrag \tF3", thc::kEditRecord),
                                 Command("Neuer Datenbank-Eintrag \tEinfg", thc::kNewRecord),
                                 Command("Entferne Datenbank-Eintrag \tEntf", thc::kDeleteRecord),
                                 Separator(), Command("&Cp(T) aus Temperaturpolynom", thc::kCpAtTemperature),
                                 Command("Cp(T)-Polynom transformieren", thc::kTransformCp)}),
            Popup("&Reaktion",
                  {Command("THC-Reaktion eingeben \tF8", 150), Command("THC-Reaktion auswerten \tF4", 134),
                   Command("Nur Eduktseite auswerten \tF6", 119),
                   Command("&Ulich - Näherungsverfahren für K", 118), Separator(),
                   Command("&Chem. Gleichgewicht (Iteration) \tF7", 108),
                   Command("K  aus MWG berechnen", 125), Separator(), Command("K  = exp(-dG / (RT))", 114),
                   Command("K  = exp((E0*n*F) / RT)  (aus EMK)", 122), Separator(),
                   Command("E0 = -dG / nF ", 126), Command("E0 = RTlnK / nF", 127),
                   Command("E = E0 - RTlnQ / nF ", 128), Command("E0 = E + RTlnQ / nF ", 129)}),
            Popup("&Thermodynamik",
                  {Command("dH = -R(lnK1 - lnK2) / (1/T1 - 1/T2)", 110), Command("dH = dG + TdS", 123),
                   Command("dS = (dH - dG) /T", 112), Command("dS = nR * ln(P1/P2)", 124),
                   Command("dG = -RT * lnK", 113), Command("dG = dH - T*dS", 120),
                   Command("dG = -n*F*E0  (aus EMK)", 121), Separator(),
                   Popup("&Gefrierpunkterniedrigung",
                         {Command("nach &Beckmann", 109), Command("nach &Rast", 130)}),
                   Popup("&Van der Waals",
                         {Command("Molvolumen berechnen", 131), Command("a,b für kritischen Punkt", 132),
                          Command("2. Virialkoeffizient B", 133)})}),
            Popup("&Hilfe", {Command("&Thermochemie", thc::kHelp),
                             Command("&Quickjump-Tastatur", thc::kQuickJumpHelp)}),
        }};
    return menu;
}

}  // namespace rtx::res
