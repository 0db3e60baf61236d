#pragma once
// Templates of the main window's dialogs and button rows.

#include <array>
#include <utility>

#include "platform/ui/dialog.h"

namespace rtx::res {

// Each button of SYMBOL_ROW stands for a main menu command: {button, command}.
inline constexpr std::array<std::pair<int, int>, 10> kSymbolRowCommands = {{
    {550, 104},
    {560, 103},
    {570, 126},
    {580, 132},
    {590, 916},
    {600, 128},
    {610, 124},
    {620, 125},
    {630, 147},
    {640, 134},
}};

const ui::DialogTemplate& MolmassInput();  // MOLMASS_INPUT, the formula input
const ui::DialogTemplate& Umrechnung();    // UMRECHNUNG, two fields
const ui::DialogTemplate& Werteingabe();   // WERTEINGABE, one field
const ui::DialogTemplate& Ergebnis();      // ERGEBNIS, two result lines
const ui::DialogTemplate& MengeEing();     // MENGE_EING, amount and purity
const ui::DialogTemplate& Zpad();          // ZPAD, the workpad list
const ui::DialogTemplate& Design();        // DESIGN, the about box
const ui::DialogTemplate& SymbolRow();     // SYMBOL_ROW, the button row
const ui::DialogTemplate& ElementPlot();   // ELEMENT_PLOT, the plot palette

}  // namespace rtx::res
