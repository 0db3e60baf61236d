#include "thermo/thermo_report.h"

#include "text/text_routines.h"
#include "thermo/asc_file.h"

namespace rtx {

std::vector<std::string> DatabaseReport(const ThermoDatabase& database) {
    std::vector<std::string> lines;
    lines.push_back(Format("database count %d current %d top %d", database.Count(), database.currentRecord,
                           database.firstVisible));
    int position = 1;
    for (const ThermoRecord& record : database.records) {
        std::string line = AscLineOf(record);
        line.resize(line.size() - 2);  // without its CR LF
        lines.push_back(Format("%3d ", position++) + line);
    }
    return lines;
}

}  // namespace rtx
