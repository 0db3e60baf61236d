#include "thermo/asc_file.h"

#include <cmath>

#include "text/line_reader.h"
#include "text/text_file.h"
#include "text/text_routines.h"
#include "text/windows1252.h"

namespace rtx {

namespace {

// The text up to the next "," (taken with it when there), or the rest.
struct Field {
    std::string_view text;
    bool commaFollows = false;
};

Field TakeField(std::string_view& rest) {
    const std::size_t comma = rest.find(',');
    Field field{rest.substr(0, comma), comma != std::string_view::npos};
    rest = field.commaFollows ? rest.substr(comma + 1) : std::string_view{};
    return field;
}

// A decimal number that fills its whole field; an empty field is 0. Values
// beyond the double range do not count as numbers.
std::optional<double> FieldValue(std::string_view text) {
    if (text.empty()) return 0.0;
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    const ParsedNumber number = ParseNumber(text);
    if (number.stop != text.size() || !std::isfinite(number.value)) return std::nullopt;
    return number.value;
}

// A line the reader had to cut is longer than any line of the format can be.
ImportOutcome ImportLine(ThermoDatabase& database, std::string_view line, bool cut, unsigned number) {
    const AscLine parsed = cut ? AscLine{} : ParseAscLine(line);
    if (parsed.kind == AscLineKind::Invalid) return {ImportStatus::BadLine, number};
    if (parsed.kind == AscLineKind::Record) InsertRecord(database, parsed.record);
    return {};
}

}  // namespace

AscLine ParseAscLine(std::string_view line) {
    std::string text(line);
    RemoveBlanks(text);
    if (text.empty()) return {AscLineKind::Empty, {}};
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return {};
    AscLine result{AscLineKind::Record, {}};
    ThermoRecord& record = result.record;
    record.name =
        RecordName(EncodeWindows1252(CutToChars(std::string_view(text).substr(0, comma), kAscNameChars)));
    std::string_view rest = std::string_view(text).substr(comma + 1);
    for (double ThermoRecord::*value : {&ThermoRecord::dH, &ThermoRecord::dG, &ThermoRecord::S}) {
        const Field field = TakeField(rest);
        const std::optional<double> number = FieldValue(field.text);
        if (!field.commaFollows || !number) return {};
        record.*value = *number;
    }
    bool more = true;
    for (double ThermoRecord::*value : {&ThermoRecord::Cp, &ThermoRecord::a, &ThermoRecord::b}) {
        if (!more) break;
        const Field field = TakeField(rest);
        const std::optional<double> number = FieldValue(field.text);
        if (!number) return {};
        record.*value = *number;
        more = field.commaFollows;
    }
    if (more) {
        const std::optional<double> number = FieldValue(rest);
        if (!number) return {};
        record.c = *number;
    }
    return result;
}

ImportOutcome ImportAsciiText(ThermoDatabase& database, std::string_view bytes) {
    std::string_view rest = WithoutByteOrderMark(bytes);
    for (unsigned number = 1; !rest.empty(); ++number) {
        const TextLine line = TakeLine(rest);
        const ImportOutcome outcome = ImportLine(database, DecodeText(line.text), line.cut, number);
        if (outcome.status != ImportStatus::Done) return outcome;
    }
    return {};
}

ImportOutcome ImportAsciiFile(ThermoDatabase& database, const std::string& path) {
    LineReader reader(path);
    if (!reader.IsOpen()) return {ImportStatus::CannotOpen, 0};
    unsigned number = 1;
    while (const std::optional<std::string> line = reader.NextLine()) {
        const ImportOutcome outcome = ImportLine(database, *line, reader.LastLineCut(), number++);
        if (outcome.status != ImportStatus::Done) return outcome;
    }
    return {};
}

std::string BadLineMessage(unsigned line) { return Format("Zeile : %4u nicht zulässig", line); }

std::string AscLineOf(const ThermoRecord& record) {
    std::string line = DecodeWindows1252(record.name);
    for (double value : {record.dH, record.dG, record.S, record.Cp}) line += "," + FormatStripped(value);
    if (HasCpCoefficients(record)) {
        for (double value : {record.a, record.b, record.c}) line += "," + FormatStripped(value);
    }
    return line + "\r\n";
}

std::string EncodeAscFile(const ThermoDatabase& database) {
    std::string text;
    for (const ThermoRecord& record : database.records) text += AscLineOf(record);
    return text;
}

SaveResult WriteAscFile(const std::string& path, const ThermoDatabase& database) {
    return SaveFile(path, EncodeAscFile(database));
}

}  // namespace rtx
