#pragma once
// The database as script mode prints it ("show database"): the count, the
// current and the top record, then one line per record with its values in
// the order of the exchange file.

#include <string>
#include <vector>

#include "thermo/thermo_database.h"

namespace rtx {

std::vector<std::string> DatabaseReport(const ThermoDatabase& database);

}  // namespace rtx
