#include "shell/parameter_record.h"

#include <cmath>

#include "text/little_endian.h"

namespace rtx {

namespace {

// Byte offsets of the record's fields.
namespace offset {
constexpr std::size_t kGraphType = 0;
constexpr std::size_t kShowLabels = 1;
constexpr std::size_t kAutoscaleX = 2;
constexpr std::size_t kAutoscaleY = 3;
constexpr std::size_t kShowGrid = 4;
constexpr std::size_t kXMin = 6;
constexpr std::size_t kYMin = 14;
constexpr std::size_t kXMax = 22;
constexpr std::size_t kYMax = 30;
constexpr std::size_t kViewXMin = 38;
constexpr std::size_t kViewYMin = 46;
constexpr std::size_t kViewXMax = 54;
constexpr std::size_t kViewYMax = 62;
constexpr std::size_t kShowPoints = 70;
constexpr std::size_t kZeroOrigin = 71;
constexpr std::size_t kXFormat = 72;
constexpr std::size_t kYFormat = 73;
constexpr std::size_t kCellFormat = 74;
}  // namespace offset

constexpr std::uint8_t kLastGraphType = 13;
constexpr std::uint8_t kFirstFormatCode = 1;
constexpr std::uint8_t kLastFormatCode = 10;

void PutByte(std::string& bytes, std::size_t at, std::uint8_t value) { bytes[at] = static_cast<char>(value); }

void PutDouble(std::string& bytes, std::size_t at, double value) {
    std::string encoded;
    AppendLittleEndianDouble(encoded, value);
    bytes.replace(at, kDoubleBytes, encoded);
}

// Reads fields out of a record that may be short or damaged; every reader
// leaves its target alone when the field is missing or out of range.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    void Byte(std::size_t at, std::uint8_t first, std::uint8_t last, std::uint8_t& target) const {
        if (at >= bytes_.size()) return;
        const auto value = static_cast<std::uint8_t>(bytes_[at]);
        if (value >= first && value <= last) target = value;
    }

    void Flag(std::size_t at, bool& target) const {
        std::uint8_t value = target ? 1 : 0;
        Byte(at, 0, 1, value);
        target = value == 1;
    }

    void Double(std::size_t at, double& target) const {
        if (at + kDoubleBytes > bytes_.size()) return;
        const double value = ReadLittleEndianDouble(bytes_.substr(at, kDoubleBytes));
        if (std::isfinite(value)) target = value;
    }

    // Both ends of a range fall back together, so a range never ends up empty or reversed.
    void Range(std::size_t minAt, std::size_t maxAt, double& min, double& max) const {
        double readMin = min;
        double readMax = max;
        Double(minAt, readMin);
        Double(maxAt, readMax);
        if (readMin < readMax) {
            min = readMin;
            max = readMax;
        }
    }

private:
    std::string_view bytes_;
};

}  // namespace

std::string EncodeParameterRecord(const ParameterRecord& record) {
    std::string bytes(kParameterRecordBytes, '\0');
    PutByte(bytes, offset::kGraphType, record.graphType);
    PutByte(bytes, offset::kShowLabels, record.showLabels);
    PutByte(bytes, offset::kAutoscaleX, record.autoscaleX);
    PutByte(bytes, offset::kAutoscaleY, record.autoscaleY);
    PutByte(bytes, offset::kShowGrid, record.showGrid);
    PutDouble(bytes, offset::kXMin, record.xMin);
    PutDouble(bytes, offset::kYMin, record.yMin);
    PutDouble(bytes, offset::kXMax, record.xMax);
    PutDouble(bytes, offset::kYMax, record.yMax);
    PutDouble(bytes, offset::kViewXMin, record.viewXMin);
    PutDouble(bytes, offset::kViewYMin, record.viewYMin);
    PutDouble(bytes, offset::kViewXMax, record.viewXMax);
    PutDouble(bytes, offset::kViewYMax, record.viewYMax);
    PutByte(bytes, offset::kShowPoints, record.showPoints);
    PutByte(bytes, offset::kZeroOrigin, record.zeroOrigin);
    PutByte(bytes, offset::kXFormat, record.xFormat);
    PutByte(bytes, offset::kYFormat, record.yFormat);
    PutByte(bytes, offset::kCellFormat, record.cellFormat);
    return bytes;
}

ParameterRecord DecodeParameterRecord(std::string_view bytes) {
    const FieldReader read(bytes);
    ParameterRecord record;
    read.Byte(offset::kGraphType, 0, kLastGraphType, record.graphType);
    read.Flag(offset::kShowLabels, record.showLabels);
    read.Flag(offset::kAutoscaleX, record.autoscaleX);
    read.Flag(offset::kAutoscaleY, record.autoscaleY);
    read.Flag(offset::kShowGrid, record.showGrid);
    read.Range(offset::kXMin, offset::kXMax, record.xMin, record.xMax);
    read.Range(offset::kYMin, offset::kYMax, record.yMin, record.yMax);
    read.Range(offset::kViewXMin, offset::kViewXMax, record.viewXMin, record.viewXMax);
    read.Range(offset::kViewYMin, offset::kViewYMax, record.viewYMin, record.viewYMax);
    read.Flag(offset::kShowPoints, record.showPoints);
    read.Flag(offset::kZeroOrigin, record.zeroOrigin);
    read.Byte(offset::kXFormat, kFirstFormatCode, kLastFormatCode, record.xFormat);
    read.Byte(offset::kYFormat, kFirstFormatCode, kLastFormatCode, record.yFormat);
    read.Byte(offset::kCellFormat, kFirstFormatCode, kLastFormatCode, record.cellFormat);
    return record;
}

}  // namespace rtx
