#include "ph/constants_query.h"

#include "ph/ph_message.h"
#include "text/text_routines.h"

namespace rtx {

namespace {

std::string QueryTitle(PhKind kind) {
    switch (kind) {
        case PhKind::Acid:
            return "pKs-Werte folgender Säure";
        case PhKind::Base:
            return "pKb-Werte folgender Base";
        case PhKind::Ampholyte:
            break;
    }
    return "pKs1/pKs2 pKb1/pKb2 von Ampholyt";
}

}  // namespace

std::vector<std::string> ConstantsQueryLines(const PhEntry& entry) {
    std::vector<std::string> lines{QueryTitle(entry.kind), " ", PhLine("Abkürzung : " + entry.name), " "};
    lines.push_back(entry.P(1) == 0 ? "1.)  0" : Format("1.) %6.2f", entry.P(1)));
    for (int step = 2; step <= 5; ++step) {
        lines.push_back(entry.P(step) == 0 ? "" : Format("%d.) %6.2f", step, entry.P(step)));
    }
    lines.push_back("");
    return lines;
}

}  // namespace rtx
