#include "measurement/statistics_series.h"

#include "text/line_reader.h"

namespace rtx {

ImportResult ReadStatisticsSeries(const std::string& path) {
    LineReader reader(path);
    if (!reader.IsOpen()) return {ImportStatus::Unreadable, 0, {}};
    int lines = 0;
    ImportResult result = ImportText(TextFormat::Standard, [&reader, &lines]() -> std::optional<SourceLine> {
        std::optional<std::string> line = reader.NextLine();
        if (!line) return std::nullopt;
        ++lines;
        return SourceLine{std::move(*line), reader.LastLineCut()};
    });
    if (reader.Failed()) return {ImportStatus::Unreadable, 0, {}};
    // The table's reader keeps a last X with Y = 0; when it stopped at the cap
    // of 500 every row it kept is complete.
    if (result.status == ImportStatus::Loaded && lines % 2 == 1) {
        result.contents.x.pop_back();
        result.contents.y.pop_back();
    }
    return result;
}

StatisticsSeriesSet ReadStatisticsSeriesSet(const std::string& firstPath) {
    StatisticsSeriesSet set;
    if (firstPath.empty()) return set;
    std::string path = firstPath;
    // The set goes on after the chosen file's digit; a chosen name of another
    // ending is followed by the files numbered 1 to 9.
    const char chosen = path.back();
    char next = chosen >= '0' && chosen <= '9' ? static_cast<char>(chosen + 1) : '1';
    for (;;) {
        ImportResult series = ReadStatisticsSeries(path);
        if (series.status == ImportStatus::Unreadable) break;
        if (!IsLoaded(series)) {
            set.refusal = std::move(series);
            break;
        }
        set.series.push_back(std::move(series.contents));
        if (next > '9') break;
        path.back() = next++;
    }
    return set;
}

}  // namespace rtx
