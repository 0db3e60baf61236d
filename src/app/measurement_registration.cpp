// The measured data: so far the plotter's data check; the table, its window
// and the plotter register here as they land.

#include "app/area_registrations.h"
#include "measurement/plotter_commands.h"
#include "platform/ui/keys.h"

namespace rtx {

void RegisterMeasurement(Registry& registry) {
    registry.AddCommand(128, OpenPlotterAfterDataCheck);
    registry.AddKey(ui::vk::F1 + 5, 128);
    registry.AddStartStep([](State& state) { ResetMeasurementTable(state.measurement); });
}

}  // namespace rtx
