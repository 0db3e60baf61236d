#pragma once
// One page of text lines on a printer, positioned in twips from the page's
// top left corner, in a fixed-pitch font.

#include <QPrinter>
#include <optional>

#include "platform/ui/printer.h"

namespace ui::qt {

// On the system's default printer; nothing / NoPrinter when there is none.
std::optional<int> DefaultPrinterLineAdvance(const ui::PrintFont& font);
ui::PrintResult PrintOnDefaultPrinter(const ui::PrintJob& job);

// The same on a given printer (a PDF file, for instance).
int LineAdvanceTwips(QPrinter& printer, const ui::PrintFont& font);
ui::PrintResult PrintPageOn(QPrinter& printer, const ui::PrintJob& job);

}  // namespace ui::qt
