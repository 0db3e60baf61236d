#pragma once
// The substance database: at most 600 records in the byte order of their
// names, with the selected record and the record shown in the top row.
// Positions count from 1; 0 means "none" in an empty database.

#include <cstddef>
#include <vector>

#include "thermo/thermo_record.h"

namespace rtx {

inline constexpr std::size_t kMaxThermoRecords = 600;
// The pool is allocated once at start-up with room for one record more than
// the limit, so no insertion ever needs to grow it.
inline constexpr std::size_t kThermoPoolRecords = kMaxThermoRecords + 1;

struct ThermoDatabase {
    std::vector<ThermoRecord> records;
    int currentRecord = 0;
    int firstVisible = 0;

    int Count() const { return static_cast<int>(records.size()); }
    bool Empty() const { return records.empty(); }
    bool Full() const { return records.size() >= kMaxThermoRecords; }
    const ThermoRecord& Current() const { return records[static_cast<std::size_t>(currentRecord - 1)]; }
    ThermoRecord& Current() { return records[static_cast<std::size_t>(currentRecord - 1)]; }
};

// False when the memory cannot be had.
bool AllocateThermoPool(ThermoDatabase& database);
void ReleaseThermoPool(ThermoDatabase& database);

// The one way records enter the database: at their place in name order,
// before records of an equal name; the new record becomes the current and
// the top one. False, and nothing changes, when the database is full.
bool InsertRecord(ThermoDatabase& database, ThermoRecord record);

// Removes the current record; the selection stays where it was or moves
// back when it was the last one.
void DeleteRecord(ThermoDatabase& database);

// The current record replaced: in place when the name stayed, else moved to
// its new place (and current there).
void ReplaceCurrentRecord(ThermoDatabase& database, ThermoRecord record);

void ClearDatabase(ThermoDatabase& database);

// The first record whose name does not start below the typed character (a
// letter counts as its capital), or the last record.
void QuickJump(ThermoDatabase& database, char typed);

}  // namespace rtx
