#include "thermo/thermo_message.h"

#include "text/text_routines.h"

namespace rtx {

ThermoMessage ThermoNotComputableMessage() {
    return {"Ergebnis nicht berechenbar", "Thermochemie", ThermoIcon::Warning};
}

std::string ThermoNumber(double x) {
    std::string text = FormatNumber(x);
    StripZeros(text, x);
    return text;
}

}  // namespace rtx
