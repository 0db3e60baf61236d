#include "thermo/thermo_cursor.h"

#include <algorithm>

namespace rtx {

int RowsPerPage(int clientHeight) { return std::max(1, (clientHeight - kListingTop) / kListingRowHeight); }

void SelectFirst(ThermoDatabase& database) { SelectAtTop(database, 1); }

void SelectLast(ThermoDatabase& database) { SelectAtTop(database, database.Count()); }

void PageUp(ThermoDatabase& database, int rowsPerPage) {
    if (database.currentRecord <= 1) return;
    SelectAtTop(database, database.firstVisible - rowsPerPage);
}

void PageDown(ThermoDatabase& database, int rowsPerPage) {
    SelectAtTop(database, database.firstVisible + rowsPerPage);
}

void StepDown(ThermoDatabase& database, int rowsPerPage) {
    if (database.currentRecord >= database.Count()) return;
    ++database.currentRecord;
    if (database.currentRecord > database.firstVisible + rowsPerPage - 1) ++database.firstVisible;
}

void StepUp(ThermoDatabase& database) {
    if (database.currentRecord <= 1) return;
    --database.currentRecord;
    if (database.currentRecord < database.firstVisible && database.firstVisible > 1) --database.firstVisible;
}

void SelectAtTop(ThermoDatabase& database, int position) {
    if (database.Empty()) return;
    database.currentRecord = std::clamp(position, 1, database.Count());
    database.firstVisible = database.currentRecord;
}

bool SelectAtHeight(ThermoDatabase& database, int y, int clientHeight) {
    if (y <= kListingTop || y >= clientHeight || database.Empty()) return false;
    const int row = (y - kListingTop) / kListingRowHeight + database.firstVisible;
    if (row > database.Count() || row >= database.firstVisible + RowsPerPage(clientHeight)) return false;
    database.currentRecord = row;
    return true;
}

}  // namespace rtx
