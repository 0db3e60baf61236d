#pragma once
// The record of the parameter file RETORTIX.PAR: the display settings of the
// plotter, the measured-data window and the matrix window that survive a
// restart, as 76 little-endian bytes. This file only turns the settings into
// bytes and back; reading and writing the file is parameter_file.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr std::size_t kParameterRecordBytes = 76;

// Every member starts at the default a run without the file uses.
struct ParameterRecord {
    std::uint8_t graphType = 1;  // 0..13
    bool showLabels = true;
    bool autoscaleX = true;
    bool autoscaleY = true;
    bool showGrid = true;
    double xMin = 0.0;  // the data ranges of the measured values
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
    double viewXMin = -10.0;  // the plotter's view bounds
    double viewYMin = -10.0;
    double viewXMax = static_cast<double>(10.0F);  // the default 10 is a single-precision value
    double viewYMax = static_cast<double>(10.0F);
    bool showPoints = true;
    bool zeroOrigin = false;
    std::uint8_t xFormat = 1;  // display format codes 1..10 of the table columns
    std::uint8_t yFormat = 1;
    std::uint8_t cellFormat = 3;  // display format code 1..10 of the matrix cells

    bool operator==(const ParameterRecord&) const = default;
};

// Exactly kParameterRecordBytes bytes; the two reserved bytes are 0.
std::string EncodeParameterRecord(const ParameterRecord& record);

// A field the bytes do not fill completely, or whose value is out of its
// range (a graph type above 13, a flag other than 0 or 1, a format code
// outside 1..10, a value that is not finite), keeps its default; so does a
// range whose minimum is not below its maximum, both ends together. Bytes
// beyond the record are ignored.
ParameterRecord DecodeParameterRecord(std::string_view bytes);

}  // namespace rtx
