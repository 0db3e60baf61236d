#include "thermo/thermo_record.h"

#include <algorithm>
#include <cmath>

#include "text/little_endian.h"

namespace rtx {

namespace {

constexpr std::size_t kFirstValueOffset = 8;  // after the two link fields

// The seven doubles in their order on disk.
constexpr std::array<double ThermoRecord::*, 7> kDiskValues = {
    &ThermoRecord::S, &ThermoRecord::dH, &ThermoRecord::Cp, &ThermoRecord::dG,
    &ThermoRecord::a, &ThermoRecord::b,  &ThermoRecord::c};

}  // namespace

std::string RecordName(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    return std::string(bytes.substr(0, kThermoNameMaxBytes));
}

bool NameLess(std::string_view left, std::string_view right) {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

bool HasCpCoefficients(const ThermoRecord& record) {
    return record.a != 0.0 || record.b != 0.0 || record.c != 0.0;
}

double CpAtTemperature(const ThermoRecord& record, double T) {
    return record.a + record.b * 0.001 * T + record.c * 0.000001 * T * T;
}

std::array<char, kThermoRecordBytes> EncodeThermoRecord(const ThermoRecord& record) {
    std::string bytes(kFirstValueOffset, '\0');
    for (double ThermoRecord::*value : kDiskValues) AppendLittleEndianDouble(bytes, record.*value);
    const std::string name = RecordName(record.name);
    bytes += name;
    bytes.resize(kThermoRecordBytes, '\0');
    std::array<char, kThermoRecordBytes> out{};
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

ThermoRecord DecodeThermoRecord(std::string_view bytes) {
    ThermoRecord record;
    std::size_t offset = kFirstValueOffset;
    for (double ThermoRecord::*value : kDiskValues) {
        const double read = ReadLittleEndianDouble(bytes.substr(offset, kDoubleBytes));
        // A damaged file may hold NaN or infinity, which no quantity is and
        // which would show as "NAN" and be exported as such: it reads as 0,
        // no value, as the exchange file's import refuses such numbers.
        record.*value = std::isfinite(read) ? read : 0.0;
        offset += kDoubleBytes;
    }
    record.name = RecordName(bytes.substr(kThermoNameOffset, kThermoNameFieldBytes));
    return record;
}

}  // namespace rtx
