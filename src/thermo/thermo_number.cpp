#include "thermo/thermo_number.h"

#include "text/text_routines.h"

namespace rtx {

std::string FormatStrippedWithin(std::size_t maxChars, double x) {
    std::string text = FormatStripped(x);
    if (CharCount(text) <= maxChars) return text;
    text = Format("%18.4E", x);
    RemoveBlanks(text);
    return text;
}

}  // namespace rtx
