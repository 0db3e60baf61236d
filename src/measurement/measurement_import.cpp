#include "measurement/measurement_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "text/line_reader.h"

namespace rtx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

std::string WithoutBlanks(std::string_view text) {
    std::string result;
    for (const char c : text)
        if (c != ' ') result += c;
    return result;
}

// The rows read so far; the 501st row only marks that the file held more.
class RowCollector {
public:
    bool Full() const { return rows_ == kMaxMeasuredRows; }
    void Add(double x, double y) {
        contents_.x.push_back(x);
        contents_.y.push_back(y);
        ++rows_;
    }
    void MarkOverflow() { overflow_ = true; }
    ImportResult Finish(bool hasY) {
        contents_.hasY = hasY;
        return {overflow_ ? ImportStatus::LoadedFirst500 : ImportStatus::Loaded, 0, std::move(contents_)};
    }
    TableContents& Contents() { return contents_; }

private:
    TableContents contents_;
    int rows_ = 0;
    bool overflow_ = false;
};

ImportResult Refusal(ImportStatus status, int line) { return {status, line, {}}; }

// X and Y of a line split at its separator, each part without blanks.
struct LinePair {
    std::optional<double> x;
    std::optional<double> y;
    bool separated = false;
};

LinePair SplitPair(std::string line, TextFormat format) {
    if (format == TextFormat::Semicolon) std::replace(line.begin(), line.end(), ',', '.');
    std::size_t separator = format == TextFormat::Comma ? line.find(',') : std::string::npos;
    if (separator == std::string::npos) separator = line.find(';');
    if (separator == std::string::npos) return {ReadLeadingNumber(line), 0.0, false};
    return {ReadLeadingNumber(WithoutBlanks(std::string_view(line).substr(0, separator))),
            ReadLeadingNumber(WithoutBlanks(std::string_view(line).substr(separator + 1))), true};
}

}  // namespace

std::optional<NumericMessage> ImportRefusalMessage(const ImportResult& result) {
    constexpr const char* kWrongInput = "Falsche Eingabe";
    const std::string line = std::to_string(result.line);
    switch (result.status) {
        case ImportStatus::Unreadable:
            return NumericMessage{"Fehler bei Dateiauswahl", kWrongInput};
        case ImportStatus::NotDbase:
            return NumericMessage{"DBF-Format nicht RKW konform !", "Datenbankformat-Fehler"};
        case ImportStatus::BadNumber:
            return NumericMessage{"Ungültiger Zahlenwert in Zeile " + line, kWrongInput};
        case ImportStatus::LineTooLong:
            return NumericMessage{"Zeile " + line + " ist länger als 64 KB", kWrongInput};
        case ImportStatus::Loaded:
        case ImportStatus::LoadedFirst500:
            break;
    }
    return std::nullopt;
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    text.remove_prefix(start);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The words the run time reads as infinity or NaN have no value here.
    if (StartsWithWord(text, "inf") || StartsWithWord(text, "nan")) return std::nullopt;
    // Only digits and a point may start a number (no hexadecimal forms).
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::invalid_argument) return 0.0;
    if (error == std::errc::result_out_of_range) {
        // Too small to be told from 0 is 0; too large has no value.
        const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        const std::size_t exponent = number.find_first_of("eE");
        if (exponent == std::string_view::npos || exponent + 1 >= number.size() ||
            number[exponent + 1] != '-')
            return std::nullopt;
        return 0.0;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

ImportResult ImportText(TextFormat format, const LineSource& lines) {
    RowCollector rows;
    bool hasY = false;
    int lineNumber = 0;
    double pendingX = 0.0;  // the standard format's X waiting for its Y
    bool xPending = false;
    while (std::optional<SourceLine> line = lines()) {
        ++lineNumber;
        if (rows.Full() && !xPending) {
            rows.MarkOverflow();
            break;
        }
        if (line->cut) return Refusal(ImportStatus::LineTooLong, lineNumber);
        if (format == TextFormat::Standard) {
            const std::optional<double> value = ReadLeadingNumber(line->text);
            if (!value) return Refusal(ImportStatus::BadNumber, lineNumber);
            if (!xPending) {
                pendingX = *value;
                xPending = true;
                continue;
            }
            if (*value != 0.0) hasY = true;
            rows.Add(pendingX, *value);
            xPending = false;
            continue;
        }
        const LinePair pair = SplitPair(std::move(line->text), format);
        if (!pair.x || !pair.y) return Refusal(ImportStatus::BadNumber, lineNumber);
        if (pair.separated || *pair.y != 0.0) hasY = true;
        rows.Add(*pair.x, *pair.y);
    }
    if (xPending) rows.Add(pendingX, 0.0);
    return rows.Finish(hasY);
}

ImportResult ImportTextBytes(TextFormat format, std::string_view bytes) {
    std::string_view rest = WithoutByteOrderMark(bytes);
    return ImportText(format, [&rest]() -> std::optional<SourceLine> {
        if (rest.empty()) return std::nullopt;
        const TextLine line = TakeLine(rest);
        return SourceLine{std::string(line.text), line.cut};
    });
}

ImportResult ImportTextFile(TextFormat format, const std::string& path) {
    LineReader reader(path);
    if (!reader.IsOpen()) return Refusal(ImportStatus::Unreadable, 0);
    ImportResult result = ImportText(format, [&reader]() -> std::optional<SourceLine> {
        std::optional<std::string> line = reader.NextLine();
        if (!line) return std::nullopt;
        return SourceLine{std::move(*line), reader.LastLineCut()};
    });
    if (reader.Failed()) return Refusal(ImportStatus::Unreadable, 0);
    return result;
}

DisplayFormat DbaseDecimalsFormat(int decimals) {
    switch (decimals) {
        case 0:
            return DisplayFormat::WholeNumber;
        case 3:
            return DisplayFormat::Fixed3;
        case 4:
            return DisplayFormat::Fixed4;
        case 5:
            return DisplayFormat::Fixed5;
        case 6:
            return DisplayFormat::Fixed6;
        case 8:
            return DisplayFormat::Fixed8;
        case 10:
            return DisplayFormat::Fixed10;
        case 12:
            return DisplayFormat::Fixed12;
        default:
            return DisplayFormat::Fixed2;
    }
}

namespace {

constexpr std::size_t kOneFieldHeader = 65;
constexpr std::size_t kTwoFieldHeader = 97;
constexpr char kHeaderEnd = 0x0D;
constexpr char kFileEnd = 0x1A;

unsigned Byte(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}
unsigned Word(std::string_view bytes, std::size_t offset) {
    return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}
std::uint32_t Long(std::string_view bytes, std::size_t offset) {
    return Word(bytes, offset) | static_cast<std::uint32_t>(Word(bytes, offset + 2)) << 16;
}

struct DbaseField {
    std::size_t length = 0;
    int decimals = 0;
};

struct DbaseLayout {
    std::size_t headerLength = 0;
    std::size_t recordLength = 0;
    std::uint32_t records = 0;
    DbaseField fields[2];
    int fieldCount = 0;
};

// The header of a table with one or two numeric fields, or nothing.
std::optional<DbaseLayout> ReadDbaseLayout(std::string_view header) {
    if (header.size() < kOneFieldHeader || Byte(header, 0) != 3) return std::nullopt;
    DbaseLayout layout;
    layout.headerLength = Word(header, 8);
    if (layout.headerLength != kOneFieldHeader && layout.headerLength != kTwoFieldHeader) return std::nullopt;
    if (header.size() < layout.headerLength || header[layout.headerLength - 1] != kHeaderEnd)
        return std::nullopt;
    layout.fieldCount = layout.headerLength == kOneFieldHeader ? 1 : 2;
    layout.records = Long(header, 4);
    std::size_t recordLength = 1;
    for (int i = 0; i < layout.fieldCount; ++i) {
        const std::size_t descriptor = 32 + 32 * static_cast<std::size_t>(i);
        if (header[descriptor + 11] != 'N') return std::nullopt;
        layout.fields[i].length = Byte(header, descriptor + 16);
        layout.fields[i].decimals = static_cast<int>(Byte(header, descriptor + 17));
        if (layout.fields[i].length == 0) return std::nullopt;
        recordLength += layout.fields[i].length;
    }
    layout.recordLength = Word(header, 10);
    if (layout.recordLength != recordLength) return std::nullopt;
    return layout;
}

// Next record of the table, or nothing when no whole record is left.
using RecordSource = std::function<std::optional<std::string_view>()>;

ImportResult ImportDbase(std::string_view header, const RecordSource& nextRecord) {
    const std::optional<DbaseLayout> layout = ReadDbaseLayout(header);
    if (!layout) return Refusal(ImportStatus::NotDbase, 0);
    RowCollector rows;
    for (std::uint32_t record = 1; record <= layout->records; ++record) {
        const std::optional<std::string_view> bytes = nextRecord();
        if (!bytes || (*bytes)[0] == kFileEnd) break;
        if ((*bytes)[0] == '*') continue;
        if (rows.Full()) {
            rows.MarkOverflow();
            break;
        }
        double values[2] = {0.0, 0.0};
        std::size_t offset = 1;
        for (int i = 0; i < layout->fieldCount; ++i) {
            const std::optional<double> value =
                ReadLeadingNumber(WithoutBlanks(bytes->substr(offset, layout->fields[i].length)));
            if (!value) return Refusal(ImportStatus::BadNumber, static_cast<int>(record));
            values[i] = *value;
            offset += layout->fields[i].length;
        }
        rows.Add(values[0], values[1]);
    }
    ImportResult result = rows.Finish(layout->fieldCount == 2);
    result.contents.xFormat = DbaseDecimalsFormat(layout->fields[0].decimals);
    if (layout->fieldCount == 2) result.contents.yFormat = DbaseDecimalsFormat(layout->fields[1].decimals);
    return result;
}

}  // namespace

ImportResult ImportDbaseBytes(std::string_view bytes) {
    const std::size_t headerLength = std::min(bytes.size(), kTwoFieldHeader);
    const std::string_view header = bytes.substr(0, headerLength);
    const std::optional<DbaseLayout> layout = ReadDbaseLayout(header);
    std::size_t offset = layout ? layout->headerLength : 0;
    return ImportDbase(header, [&]() -> std::optional<std::string_view> {
        if (!layout || bytes.size() - offset < layout->recordLength) return std::nullopt;
        const std::string_view record = bytes.substr(offset, layout->recordLength);
        offset += layout->recordLength;
        return record;
    });
}

ImportResult ImportDbaseFile(const std::string& path) {
    // Only a plain file: a pipe or a device in its place would block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Refusal(ImportStatus::Unreadable, 0);
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refusal(ImportStatus::Unreadable, 0);
    std::string header(kTwoFieldHeader, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(file.gcount()));
    const std::optional<DbaseLayout> layout = ReadDbaseLayout(header);
    if (layout) {
        file.clear();
        file.seekg(static_cast<std::streamoff>(layout->headerLength));
    }
    std::string record;
    return ImportDbase(header, [&]() -> std::optional<std::string_view> {
        record.assign(layout->recordLength, '\0');
        file.read(record.data(), static_cast<std::streamsize>(record.size()));
        if (static_cast<std::size_t>(file.gcount()) < record.size()) return std::nullopt;
        return std::string_view(record);
    });
}

}  // namespace rtx
