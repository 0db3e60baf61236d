#include "numerics/statistics_series.h"

#include "text/line_reader.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

// The C conversion's reading: the leading number of the line, 0 when there is none.
double LineValue(const std::string& line) { return ParseNumber(line).value; }

// The next whole line; the pieces of a line longer than the reader's cap after
// the first one are passed over, so that a long line counts once.
std::optional<std::string> NextWholeLine(LineReader& reader) {
    std::optional<std::string> line = reader.NextLine();
    while (line && reader.LastLineCut()) {
        if (!reader.NextLine()) break;
    }
    return line;
}

}  // namespace

std::optional<StatisticsSeries> ReadStatisticsSeries(const std::string& path) {
    LineReader reader(path);
    if (!reader.IsOpen()) return std::nullopt;
    StatisticsSeries series;
    while (series.x.size() < kMaxStatisticsPairs) {
        const std::optional<std::string> xLine = NextWholeLine(reader);
        if (!xLine) break;
        const std::optional<std::string> yLine = NextWholeLine(reader);
        if (!yLine) break;
        series.x.push_back(LineValue(*xLine));
        series.y.push_back(LineValue(*yLine));
        if (series.y.back() != 0.0) series.hasY = true;
    }
    if (reader.Failed()) return std::nullopt;
    return series;
}

std::vector<StatisticsSeries> ReadStatisticsSeriesSet(const std::string& firstPath) {
    std::vector<StatisticsSeries> set;
    if (firstPath.empty()) return set;
    std::string path = firstPath;
    for (std::size_t number = 0; number < kMaxStatisticsSeries; ++number) {
        // The chosen file itself comes first, whatever its last character.
        if (number > 0) path.back() = static_cast<char>('0' + number);
        std::optional<StatisticsSeries> series = ReadStatisticsSeries(path);
        if (!series) break;
        set.push_back(std::move(*series));
    }
    return set;
}

}  // namespace rtx
