#pragma once
// The one table of measured values that the numeric side shares: up to 500
// X/Y pairs in rows 1..500 (slot 0 stays unused), their ranges, how each
// column is shown, and the flags that tie the table to the plotter's fits.

#include <array>
#include <cstdint>

#include "measurement/plot_view.h"

namespace rtx {

inline constexpr int kMaxMeasuredRows = 500;

// How a column is shown in the grid and the text exports; the codes are the
// ones the parameter file stores.
enum class DisplayFormat : std::uint8_t {
    Fixed2 = 1,
    Fixed3 = 2,
    Fixed4 = 3,
    Fixed5 = 4,
    Fixed6 = 5,
    Fixed8 = 6,
    Fixed10 = 7,
    Fixed12 = 8,
    Exponent = 9,
    WholeNumber = 10,
};

inline constexpr int kDisplayFormatCount = 10;

// A stored code; anything outside 1..10 falls back to the default.
DisplayFormat DisplayFormatFromCode(int code);
inline int DisplayFormatCode(DisplayFormat format) { return static_cast<int>(format); }

enum class Column { X, Y };

struct MeasurementTable {
    std::array<double, kMaxMeasuredRows + 1> x{};
    std::array<double, kMaxMeasuredRows + 1> y{};
    std::int16_t count = 0;  // rows in use, 0..500
    bool hasY = false;       // while false the Y column is neither shown nor used
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    DisplayFormat xFormat = DisplayFormat::Fixed2;
    DisplayFormat yFormat = DisplayFormat::Fixed2;
    bool fitComputed = false;       // the plotter's fit belongs to the current data
    bool fitValid = false;          // the last fit succeeded
    bool functionPlotMode = false;  // the plotter draws the current function instead
};

inline bool IsTableRow(int row) { return row >= 1 && row <= kMaxMeasuredRows; }

// The value of a column in a row of 1..500; callers check the row first.
double& Cell(MeasurementTable& table, Column column, int row);
double Cell(const MeasurementTable& table, Column column, int row);
DisplayFormat ColumnFormat(const MeasurementTable& table, Column column);

// Zeroes all values, the count, the Y flag and the ranges; formats and flags stay.
void ResetTable(MeasurementTable& table);

// The four ranges from rows 1..count (Y only while hasY, else 0), copied into
// the plot view. Nothing happens on an empty table.
void RecomputeRanges(MeasurementTable& table, PlotView& view);

// count = the last row (500 down to 2) holding a non-zero X or Y, else 1.
void RecountTable(MeasurementTable& table);

}  // namespace rtx
