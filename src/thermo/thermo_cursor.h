#pragma once
// Moving the selection through the listing: keys, scroll bar and clicks.
// The listing has a 46-pixel header and rows of 60 pixels.

#include "thermo/thermo_database.h"

namespace rtx {

inline constexpr int kListingTop = 46;
inline constexpr int kListingRowHeight = 60;

// Whole rows below the header; at least one, so a tiny window still steps.
int RowsPerPage(int clientHeight);

void SelectFirst(ThermoDatabase& database);
void SelectLast(ThermoDatabase& database);
void PageUp(ThermoDatabase& database, int rowsPerPage);
void PageDown(ThermoDatabase& database, int rowsPerPage);
// One record on; the top row follows when the selection leaves the page.
void StepDown(ThermoDatabase& database, int rowsPerPage);
void StepUp(ThermoDatabase& database);
// Record p becomes the current and the top record.
void SelectAtTop(ThermoDatabase& database, int position);
// The record under a click at height y, made current; false when the click
// hits no record.
bool SelectAtHeight(ThermoDatabase& database, int y, int clientHeight);

}  // namespace rtx
