#pragma once
// The shell naming an area's window and the composition point.
#include "measurement/measurement_window.h"
#include "app/retortix.h"
#include "measurement/measurement_table.h"
