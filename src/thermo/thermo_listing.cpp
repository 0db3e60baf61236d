#include "thermo/thermo_listing.h"

#include "text/text_routines.h"
#include "text/windows1252.h"
#include "thermo/thermo_cursor.h"

namespace rtx {

namespace {

constexpr int kRuleRight = 576;
constexpr std::array<int, 4> kColumnRules = {50, 225, 400, 575};
constexpr int kNameColumn = 56;
constexpr int kValueColumn = 229;
constexpr int kCoefficientColumn = 404;

void AddRow(Listing& listing, const ThermoRecord& record, int position, int y0, bool current) {
    auto add = [&listing](int x, int y, std::string text, ListingColour colour = ListingColour::Value) {
        listing.texts.push_back({x, y, std::move(text), colour});
    };
    add(16, y0 + 10, Format("%3u", static_cast<unsigned>(position)), ListingColour::Number);
    add(kNameColumn, y0 - 10, DecodeWindows1252(record.name));
    add(kNameColumn, y0 + 30, ListingValue(record.Cp));
    add(kValueColumn, y0 - 10, ListingValue(record.dH));
    add(kValueColumn, y0 + 10, ListingValue(record.S));
    add(kValueColumn, y0 + 30, ListingValue(record.dG));
    add(kCoefficientColumn, y0 - 10, ListingValue(record.a));
    add(kCoefficientColumn, y0 + 10, ListingValue(record.b));
    add(kCoefficientColumn, y0 + 30, ListingValue(record.c));
    listing.rules.push_back({0, y0 + 46, kRuleRight, y0 + 46});
    if (current) listing.inverted.push_back({52, y0 - 12, 172, 57});
}

}  // namespace

std::string ListingValue(double value) { return value == 0.0 ? "-" : FormatStripped(value); }

Listing LayOutListing(const ThermoDatabase& database, int clientHeight) {
    Listing listing;
    listing.texts.push_back({16, 14, kListingHeader, ListingColour::Header});
    listing.rules.push_back({0, kListingTop, kRuleRight, kListingTop});
    for (int x : kColumnRules) listing.rules.push_back({x, kListingTop, x, clientHeight});
    if (database.Empty()) return listing;
    int bottomRule = kListingTop;
    for (int position = database.firstVisible, k = 1;
         position <= database.Count() && bottomRule < clientHeight - 60; ++position, ++k) {
        const int y0 = kListingRowHeight * k;
        AddRow(listing, database.records[static_cast<std::size_t>(position - 1)], position, y0,
               position == database.currentRecord);
        bottomRule = y0 + 46;
    }
    return listing;
}

}  // namespace rtx
