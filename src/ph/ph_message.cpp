#include "ph/ph_message.h"

#include <cmath>

#include "stoichiometry/conversion_text.h"
#include "text/text_routines.h"

namespace rtx {

std::string PhLine(std::string_view text) { return std::string(CutToChars(text, kPhLineChars)); }

PhMessage NotComputableMessage() {
    return {"Ergebnis nicht berechenbar", "pH-Berechnung", MessageIcon::Warning};
}

PhMessage ValueMessage(const char* format, double value, std::string_view caption, MessageIcon icon) {
    if (!std::isfinite(value)) return NotComputableMessage();
    return {PhLine(FormatWithin(kPhLineChars, format, value)), std::string(caption), icon};
}

}  // namespace rtx
