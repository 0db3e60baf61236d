#include "thermo/thermo_message.h"

namespace rtx {

ThermoMessage ThermoNotComputableMessage() {
    return {"Ergebnis nicht berechenbar", "Thermochemie", ThermoIcon::Warning};
}

}  // namespace rtx
