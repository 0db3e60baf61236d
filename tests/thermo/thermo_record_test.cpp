#include "thermo/thermo_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "text/windows1252.h"

namespace rtx {
namespace {

ThermoRecord Water() { return {"H2O(g)", 188.8, -241.8, 33.6, -228.6, 30.54, 10.29, 0.0}; }

// 1.0 as a little-endian double.
const std::string kOne("\0\0\0\0\0\0\xF0\x3F", 8);

TEST(ThermoRecordLayout, FieldsSitAtTheirByteOffsets) {
    struct Case {
        double ThermoRecord::*value;
        std::size_t offset;
    };
    for (const Case& c : {Case{&ThermoRecord::S, 8}, Case{&ThermoRecord::dH, 16}, Case{&ThermoRecord::Cp, 24},
                          Case{&ThermoRecord::dG, 32}, Case{&ThermoRecord::a, 40}, Case{&ThermoRecord::b, 48},
                          Case{&ThermoRecord::c, 56}}) {
        ThermoRecord record;
        record.*c.value = 1.0;
        const auto bytes = EncodeThermoRecord(record);
        const std::string all(bytes.begin(), bytes.end());
        EXPECT_EQ(all.substr(c.offset, 8), kOne) << "offset " << c.offset;
        EXPECT_EQ(all.substr(0, 8), std::string(8, '\0')) << "link fields";
        EXPECT_EQ(DecodeThermoRecord(all).*c.value, 1.0);
    }
}

TEST(ThermoRecordLayout, NameIsZeroPaddedWindows1252InItsField) {
    ThermoRecord record;
    record.name = EncodeWindows1252("Käse");
    const auto bytes = EncodeThermoRecord(record);
    const std::string all(bytes.begin(), bytes.end());
    ASSERT_EQ(all.size(), 86u);
    EXPECT_EQ(all.substr(64), std::string("K\xE4se") + std::string(18, '\0'));
    EXPECT_EQ(DecodeWindows1252(DecodeThermoRecord(all).name), "Käse");
    EXPECT_EQ(EncodeWindows1252("Mg²⁺"), "Mg\xB2?");  // no superscript plus in the code page
}

TEST(ThermoRecordLayout, NameWithoutTerminatorStopsInsideItsField) {
    std::string all(86, '\0');
    for (std::size_t i = 64; i < 86; ++i) all[i] = 'x';
    EXPECT_EQ(DecodeThermoRecord(all).name, std::string(21, 'x'));
    all[70] = '\0';
    EXPECT_EQ(DecodeThermoRecord(all).name, "xxxxxx");
}

TEST(ThermoRecordLayout, RoundTripKeepsEveryValue) {
    const auto bytes = EncodeThermoRecord(Water());
    EXPECT_EQ(DecodeThermoRecord(std::string(bytes.begin(), bytes.end())), Water());
}

TEST(ThermoRecordLayout, ValuesThatAreNotFiniteReadAsNoValue) {
    ThermoRecord damaged = Water();
    damaged.S = std::numeric_limits<double>::quiet_NaN();
    damaged.dH = std::numeric_limits<double>::infinity();
    damaged.c = -std::numeric_limits<double>::infinity();
    const auto bytes = EncodeThermoRecord(damaged);
    ThermoRecord expected = Water();
    expected.S = 0.0;
    expected.dH = 0.0;
    EXPECT_EQ(DecodeThermoRecord(std::string(bytes.begin(), bytes.end())), expected);
}

TEST(ThermoRecordOrder, BytesCompareUnsignedUpperBeforeLowerBeforeUmlauts) {
    EXPECT_TRUE(NameLess("A", "B"));
    EXPECT_TRUE(NameLess("B", "a"));
    EXPECT_TRUE(NameLess("z", "\xE4"));  // ä after every ASCII letter
    EXPECT_TRUE(NameLess("H2", "H2O"));
    EXPECT_FALSE(NameLess("H2O", "H2O"));
}

TEST(ThermoRecordCp, PolynomialInKelvin) {
    const ThermoRecord water = Water();
    EXPECT_DOUBLE_EQ(CpAtTemperature(water, 1000.0), 30.54 + 10.29);
    ThermoRecord quadratic;
    quadratic.c = 2.0;
    EXPECT_DOUBLE_EQ(CpAtTemperature(quadratic, 500.0), 0.5);
    EXPECT_TRUE(HasCpCoefficients(water));
    EXPECT_FALSE(HasCpCoefficients(ThermoRecord{}));
}

}  // namespace
}  // namespace rtx
