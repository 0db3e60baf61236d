#include "thermo/thermo_listing.h"

#include <gtest/gtest.h>

namespace rtx {
namespace {

bool HasText(const Listing& listing, int x, int y, const std::string& text) {
    for (const ListingText& t : listing.texts) {
        if (t.x == x && t.y == y && t.text == text) return true;
    }
    return false;
}

TEST(ThermoListing, EmptyDatabaseShowsHeaderAndRules) {
    const Listing listing = LayOutListing(ThermoDatabase{}, 500);
    ASSERT_EQ(listing.texts.size(), 1u);
    EXPECT_EQ(listing.texts[0].text, kListingHeader);
    EXPECT_EQ(listing.texts[0].colour, ListingColour::Header);
    ASSERT_EQ(listing.rules.size(), 5u);
    EXPECT_EQ(listing.rules[1].x1, 50);
    EXPECT_EQ(listing.rules[4].y2, 500);
    EXPECT_TRUE(listing.inverted.empty());
}

TEST(ThermoListing, RowsFromTheTopRecordWithTheCurrentNameInverted) {
    ThermoDatabase database;
    for (int i = 0; i < 10; ++i) {
        InsertRecord(database, {"S" + std::to_string(i), 0.0, -12.5 * (i + 1), 0.0, 0.0, 30.0, 0.0, 0.0});
    }
    database.firstVisible = 3;
    database.currentRecord = 4;
    // 46 + 5 rows of 60 would need bottoms above height - 60.
    const Listing listing = LayOutListing(database, 46 + 5 * 60);
    EXPECT_TRUE(HasText(listing, 16, 70, "  3"));
    EXPECT_TRUE(HasText(listing, 56, 50, "S2"));
    EXPECT_TRUE(HasText(listing, 229, 50, "-37.5"));
    EXPECT_TRUE(HasText(listing, 229, 70, "-"));
    EXPECT_TRUE(HasText(listing, 404, 50, "30"));
    EXPECT_TRUE(HasText(listing, 56, 90, "-"));
    ASSERT_EQ(listing.inverted.size(), 1u);
    EXPECT_EQ(listing.inverted[0].y, 120 - 12);
    EXPECT_EQ(listing.inverted[0].width, 172);
    int rows = 0;
    for (const ListingText& text : listing.texts) rows += text.colour == ListingColour::Number;
    EXPECT_EQ(rows, 4);  // bottoms at 106, 166, 226, 286; the next would start below 286
}

TEST(ThermoListing, ValuesShowAsFormattedOrDash) {
    EXPECT_EQ(ListingValue(0.0), "-");
    EXPECT_EQ(ListingValue(12.5), "12.5");
    EXPECT_EQ(ListingValue(0.001), "1.00000000000000E-03");
}

}  // namespace
}  // namespace rtx
