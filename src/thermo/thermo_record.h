#pragma once
// One substance of the thermochemical database and its 86-byte form on disk.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rtx {

inline constexpr std::size_t kThermoRecordBytes = 86;
inline constexpr std::size_t kThermoNameOffset = 64;
inline constexpr std::size_t kThermoNameFieldBytes = 22;
// Room for the terminator inside the field.
inline constexpr std::size_t kThermoNameMaxBytes = kThermoNameFieldBytes - 1;

// Values of exactly 0 are "not given".
struct ThermoRecord {
    std::string name;  // Windows-1252 bytes, no zero byte, at most kThermoNameMaxBytes
    double S = 0.0;    // J/(K mol) at 298 K
    double dH = 0.0;   // kJ/mol
    double Cp = 0.0;   // J/(K mol) at 298 K
    double dG = 0.0;   // kJ/mol
    double a = 0.0;    // Cp(T) = a + b 1e-3 T + c 1e-6 T^2
    double b = 0.0;
    double c = 0.0;
    bool operator==(const ThermoRecord&) const = default;
};

// A name as the record keeps it: cut at a zero byte and to the field.
std::string RecordName(std::string_view bytes);

// The order of the database: plain comparison of the names' unsigned bytes.
bool NameLess(std::string_view left, std::string_view right);

bool HasCpCoefficients(const ThermoRecord& record);
double CpAtTemperature(const ThermoRecord& record, double T);

// Link fields 0, the doubles little-endian, the name zero-padded.
std::array<char, kThermoRecordBytes> EncodeThermoRecord(const ThermoRecord& record);
ThermoRecord DecodeThermoRecord(std::string_view bytes);  // at least kThermoRecordBytes

}  // namespace rtx
