#pragma once
// One page of text lines on the system's default printer. Positions are in
// twips (1/1440 inch) from the page's top left corner.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {

struct PrintFont {
    int heightTwips = 200;
    bool fixedPitch = true;
};

struct PrintedText {
    Point positionTwips;
    std::string text;
};

struct PrintJob {
    std::string name;
    PrintFont font;
    std::vector<PrintedText> texts;
};

// The line advance of the font on the default printer (height plus external
// leading, in twips), or nothing when no default printer is configured.
std::optional<int> DefaultPrinterLineAdvance(const PrintFont& font);

enum class PrintResult { Printed, NoPrinter, Failed };
PrintResult PrintPage(const PrintJob& job);

}  // namespace ui
