#include "thermo/thermo_database.h"

#include <algorithm>
#include <new>

namespace rtx {

bool AllocateThermoPool(ThermoDatabase& database) {
    try {
        database.records.reserve(kThermoPoolRecords);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void ReleaseThermoPool(ThermoDatabase& database) {
    ClearDatabase(database);
    database.records.shrink_to_fit();
}

bool InsertRecord(ThermoDatabase& database, ThermoRecord record) {
    if (database.Full()) return false;
    record.name = RecordName(record.name);
    const auto place = std::lower_bound(
        database.records.begin(), database.records.end(), record.name,
        [](const ThermoRecord& existing, const std::string& name) { return NameLess(existing.name, name); });
    const auto inserted = database.records.insert(place, std::move(record));
    database.currentRecord = static_cast<int>(inserted - database.records.begin()) + 1;
    database.firstVisible = database.currentRecord;
    return true;
}

void DeleteRecord(ThermoDatabase& database) {
    if (database.Empty()) return;
    if (database.Count() == 1) {
        ClearDatabase(database);
        return;
    }
    database.records.erase(database.records.begin() + (database.currentRecord - 1));
    if (database.currentRecord > database.Count()) --database.currentRecord;
    if (database.firstVisible > database.currentRecord) database.firstVisible = database.currentRecord;
}

void ReplaceCurrentRecord(ThermoDatabase& database, ThermoRecord record) {
    if (database.Empty()) return;
    record.name = RecordName(record.name);
    if (record.name == database.Current().name) {
        database.Current() = std::move(record);
        return;
    }
    DeleteRecord(database);
    InsertRecord(database, std::move(record));
}

void ClearDatabase(ThermoDatabase& database) {
    database.records.clear();
    database.currentRecord = 0;
    database.firstVisible = 0;
}

void QuickJump(ThermoDatabase& database, char typed) {
    if (database.Empty()) return;
    if (typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 'a' + 'A');
    const auto first = [](const ThermoRecord& record) {
        return record.name.empty() ? 0 : static_cast<unsigned char>(record.name.front());
    };
    int position = 1;
    while (first(database.records[static_cast<std::size_t>(position - 1)]) <
               static_cast<unsigned char>(typed) &&
           position < database.Count()) {
        ++position;
    }
    database.currentRecord = position;
    database.firstVisible = position;
}

}  // namespace rtx
