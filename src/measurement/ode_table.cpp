#include "measurement/ode_table.h"

namespace rtx {

TableContents OdeTableContents(const OdeSolution& solution) {
    TableContents contents{solution.x, solution.y, solution.tableFormats, std::nullopt, std::nullopt};
    if (solution.tableFormats) {
        contents.xFormat = DisplayFormat::Fixed4;
        contents.yFormat = DisplayFormat::Fixed8;
    }
    return contents;
}

}  // namespace rtx
