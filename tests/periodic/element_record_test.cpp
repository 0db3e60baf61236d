#include "periodic/element_record.h"

#include <gtest/gtest.h>

#include "periodic/element_properties.h"
#include "periodic/group_info.h"
#include "periodic/periodic_fixture.h"

namespace rtx {
namespace {

using testing::StartElements;

TEST(ElementPropertiesTest, NamesAndGroupCodes) {
    EXPECT_EQ(ElementName(1), ": Wasserstoff");
    EXPECT_EQ(ElementName(91), ": Protactium");
    EXPECT_EQ(ElementName(105), ": Hahnium");
    EXPECT_EQ(ElementName(0), ": ");
    EXPECT_EQ(ElementName(106), ": ");
    EXPECT_EQ(kGroupCodes.size(), 211u);
    const struct {
        int z;
        const char* code;
    } codes[] = {{1, "1H"},  {2, "8H"},  {21, "3N"}, {26, "8N"}, {29, "1N"},  {57, "3N"},  {58, "La"},
                 {71, "La"}, {72, "4N"}, {89, "3N"}, {90, "Ac"}, {103, "Ac"}, {104, "4N"}, {105, "5N"}};
    for (const auto& c : codes) EXPECT_EQ(GroupCode(c.z), c.code) << c.z;
    EXPECT_EQ(GroupCode(0), "");
    EXPECT_EQ(GroupCode(106), "");
}

TEST(ElementRecordTest, DialogFieldsOfHydrogen) {
    const ElementRecord record = ElementRecordOf(StartElements(), 1);
    EXPECT_EQ(record.name, ": Wasserstoff");
    EXPECT_EQ(record.symbol, ": H ");
    EXPECT_EQ(record.atomicNumber, ":  1");
    EXPECT_EQ(record.group, ": 1. Hauptgruppe");
    EXPECT_EQ(record.mass, ": 1.0079");
    EXPECT_EQ(record.meltingPoint, ": -259.1 ´C");
    EXPECT_EQ(record.boilingPoint, ": -252.9 ´C");
    EXPECT_EQ(record.density, ": 0.0898 (g/cm^3 Gase g/l)");
    EXPECT_EQ(record.electronegativity, ": 2.2");
}

TEST(ElementRecordTest, FieldsAcrossTheTable) {
    const ElementTable& elements = StartElements();
    EXPECT_EQ(ElementRecordOf(elements, 93).mass, ": 237.0482");
    EXPECT_EQ(ElementRecordOf(elements, 94).mass, ": [244]");
    EXPECT_EQ(ElementRecordOf(elements, 105).mass, ": [260]");
    EXPECT_EQ(ElementRecordOf(elements, 100).meltingPoint, ": -");
    EXPECT_EQ(ElementRecordOf(elements, 100).boilingPoint, ": -");
    EXPECT_EQ(ElementRecordOf(elements, 85).density, ": -");
    EXPECT_EQ(ElementRecordOf(elements, 2).electronegativity, ": -");
    EXPECT_EQ(ElementRecordOf(elements, 26).group, ": 8. Nebengruppe");
    EXPECT_EQ(ElementRecordOf(elements, 60).group, ": Lanthanoide");
    EXPECT_EQ(ElementRecordOf(elements, 92).group, ": Actinoide");
    EXPECT_EQ(ElementRecordOf(elements, 103).symbol, ": Lw");
    EXPECT_EQ(ElementRecordOf(elements, 104).atomicNumber, ":104");
    EXPECT_EQ(ElementRecordOf(elements, 33).boilingPoint, ": 613 ´C");  // below its melting point, as listed
}

TEST(GroupInfoTest, MainAndSubGroupsComeWithBlankLinesBetween) {
    const std::optional<PadResult> iron = GroupInfo(StartElements(), 8, GroupKind::Sub);
    ASSERT_TRUE(iron);
    EXPECT_EQ(iron->title, "Gruppeninfo : 8. Nebengruppe");
    ASSERT_EQ(iron->lines.size(), 17u);  // lines 2 to 18
    EXPECT_EQ(iron->lines[0], "Fe  : Eisen          OZ = 26  Molmasse = 55.8470");
    EXPECT_EQ(iron->lines[1], " ");
    EXPECT_EQ(iron->lines[2], "Co  : Cobalt         OZ = 27  Molmasse = 58.9332");
    EXPECT_EQ(iron->lines[16], "Pt  : Platin         OZ = 78  Molmasse = 195.0900");

    const std::optional<PadResult> alkali = GroupInfo(StartElements(), 1, GroupKind::Main);
    ASSERT_TRUE(alkali);
    EXPECT_EQ(alkali->title, "Gruppeninfo : 1. Hauptgruppe");
    EXPECT_EQ(alkali->lines.front(), "H   : Wasserstoff    OZ =  1  Molmasse = 1.0079");
    EXPECT_EQ(alkali->lines.back(), "Fr  : Francium       OZ = 87  Molmasse = 223.0000");

    const std::optional<PadResult> scandium = GroupInfo(StartElements(), 3, GroupKind::Sub);
    ASSERT_TRUE(scandium);
    ASSERT_EQ(scandium->lines.size(), 7u);
    EXPECT_EQ(scandium->lines[2].substr(0, 2), "Y ");
    EXPECT_EQ(scandium->lines[4].substr(0, 2), "La");
    EXPECT_EQ(scandium->lines[6].substr(0, 2), "Ac");
}

TEST(GroupInfoTest, LanthanoidsAndActinoidsOnePerLine) {
    const std::optional<PadResult> lanthanoids = GroupInfo(StartElements(), 5, GroupKind::Lanthanoids);
    ASSERT_TRUE(lanthanoids);
    EXPECT_EQ(lanthanoids->title, "Gruppe: Lanthanoide");
    ASSERT_EQ(lanthanoids->lines.size(), 14u);  // lines 2 to 15
    EXPECT_EQ(lanthanoids->lines.front().substr(0, 2), "Ce");
    EXPECT_EQ(lanthanoids->lines.back().substr(0, 2), "Lu");
    const std::optional<PadResult> actinoids = GroupInfo(StartElements(), 1, GroupKind::Actinoids);
    ASSERT_TRUE(actinoids);
    EXPECT_EQ(actinoids->title, "Gruppe: Actinoide");
    EXPECT_EQ(actinoids->lines.back(), "Lw  : Lawrencium     OZ =103  Molmasse = 260.0000");
    // Names with an umlaut keep the column.
    const std::optional<PadResult> chromium = GroupInfo(StartElements(), 6, GroupKind::Sub);
    ASSERT_TRUE(chromium);
    EXPECT_EQ(chromium->lines[2], "Mo  : Molybdän       OZ = 42  Molmasse = 95.9400");
}

TEST(GroupInfoTest, TheFirstMarkedBoxDecidesAndNoneGivesNothing) {
    EXPECT_EQ(FirstMarkedKind(false, false, false, false), GroupKind::None);
    EXPECT_EQ(FirstMarkedKind(true, true, false, false), GroupKind::Main);
    EXPECT_EQ(FirstMarkedKind(false, true, true, true), GroupKind::Sub);
    EXPECT_EQ(FirstMarkedKind(false, false, true, true), GroupKind::Lanthanoids);
    EXPECT_EQ(FirstMarkedKind(false, false, false, true), GroupKind::Actinoids);
    EXPECT_FALSE(GroupInfo(StartElements(), 1, GroupKind::None));
}

}  // namespace
}  // namespace rtx
