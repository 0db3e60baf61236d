#include "ph/constants_query.h"

#include "ph/ph_message.h"
#include "stoichiometry/conversion_text.h"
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
    // A value too long for the line is written in exponent form rather than cut.
    const auto value = [](int step, double p) {
        return Format("%d.) ", step) + FormatWithin(kResultNumberChars, "%6.2f", p);
    };
    lines.push_back(entry.P(1) == 0 ? "1.)  0" : value(1, entry.P(1)));
    for (int step = 2; step <= 5; ++step) {
        lines.push_back(entry.P(step) == 0 ? "" : value(step, entry.P(step)));
    }
    lines.push_back("");
    return lines;
}

}  // namespace rtx
