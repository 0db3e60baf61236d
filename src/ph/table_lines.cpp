#include "ph/table_lines.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "text/line_reader.h"

namespace rtx {

bool ForEachTableLine(const std::string& path, const std::function<bool(std::string_view)>& take) {
    LineReader reader(path);
    if (!reader.IsOpen()) return false;
    bool continuation = false;  // the line read is the rest of a line longer than the cap
    while (std::optional<std::string> line = reader.NextLine()) {
        const bool skip = continuation;
        continuation = reader.LastLineCut();
        if (skip) continue;
        if (!take(*line)) break;
    }
    return true;
}

std::string_view TakeTableField(std::string_view& rest) {
    const std::size_t comma = rest.find(',');
    const std::string_view field = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return field;
}

double TableNumber(std::string_view field) {
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    (void)end;
    if (error != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

long TableWholeNumber(std::string_view field) {
    std::size_t i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        if (value < INT_MAX) value = value * 10 + (field[i] - '0');
    }
    if (value > INT_MAX) value = INT_MAX;
    return negative ? -value : value;
}

}  // namespace rtx
