#pragma once
// What the listing of the database shows where: the header, the rules, one
// three-line row of 60 pixels per record and the inverted name cell of the
// current record.

#include <string>
#include <vector>

#include "thermo/thermo_database.h"

namespace rtx {

enum class ListingColour { Header, Number, Value };

struct ListingText {
    int x = 0;
    int y = 0;
    std::string text;  // UTF-8
    ListingColour colour = ListingColour::Value;
};

struct ListingRule {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct ListingBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Listing {
    std::vector<ListingText> texts;
    std::vector<ListingRule> rules;
    std::vector<ListingBox> inverted;  // the current record's name cell when shown
};

inline constexpr const char* kListingHeader =
    "Nr.     Name / Cp(298)      dH / S / dG 298K      Cp-Polynom a,b,c";

// A value as the listing shows it: "-" for 0.
std::string ListingValue(double value);

Listing LayOutListing(const ThermoDatabase& database, int clientHeight);

}  // namespace rtx
