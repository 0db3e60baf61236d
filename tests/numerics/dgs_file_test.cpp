#include "numerics/dgs_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace rtx {
namespace {

ReactionSystem Example() {
    ReactionSystem system;
    system.reactions[0] = {"A+B=C", 1.0};
    system.reactions[1] = {"C+C=ABCDEFGHIJ", -2.5e-3};
    EXPECT_FALSE(DeriveSpecies(system));
    return system;
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct DgsFile : ::testing::Test {
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rtx_dgs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST(DgsLayout, PlacesEveryFieldAtItsOffset) {
    const std::string bytes = EncodeReactionSystem(Example());
    ASSERT_EQ(bytes.size(), 1664u);
    EXPECT_EQ(std::string(bytes.data(), 6), std::string("A+B=C\0", 6));
    EXPECT_EQ(bytes.substr(70, 14), "C+C=ABCDEFGHIJ");
    EXPECT_EQ(bytes[140], '\0');
    double k = 0;
    std::memcpy(&k, bytes.data() + 1128, 8);  // little-endian on the build machines
    EXPECT_EQ(k, -2.5e-3);
    EXPECT_EQ(bytes.substr(1248, 2), std::string("A\0", 2));
    EXPECT_EQ(bytes.substr(1248 + 30, 10), "ABCDEFGHIJ");           // no terminator in a full slot
    EXPECT_EQ(static_cast<signed char>(bytes[1408 + 0]), -1);       // A in reaction 0
    EXPECT_EQ(static_cast<signed char>(bytes[1408 + 32 + 1]), -2);  // C in reaction 1
    EXPECT_EQ(static_cast<signed char>(bytes[1408 + 48 + 1]), 1);
}

TEST(DgsLayout, RoundTripsEveryField) {
    ReactionSystem system = Example();
    std::string longest = "A";
    while (longest.size() < 69) longest += "+A";
    system.reactions[2] = {longest, 7.0};
    const std::string bytes = EncodeReactionSystem(system);
    const DgsLoad load = DecodeReactionSystem(bytes);
    ASSERT_TRUE(load.system);
    EXPECT_FALSE(load.refusal);
    EXPECT_EQ(EncodeReactionSystem(*load.system), bytes);
    EXPECT_EQ(load.system->reactions[1].text, "C+C=ABCDEFGHIJ");
    EXPECT_EQ(load.system->reactions[2].text, longest);
    EXPECT_EQ(load.system->reactions[1].k, -2.5e-3);
    EXPECT_EQ(load.system->species[3], "ABCDEFGHIJ");
    EXPECT_EQ(ReactionCount(*load.system), 3);
    EXPECT_EQ(SpeciesCount(*load.system), 4);
}

// Names are limited in characters, so the slots hold one byte a character:
// a ten-letter name with umlauts fills its slot and reads back whole.
TEST(DgsLayout, StoresLettersBeyondAsciiOneByteEach) {
    ReactionSystem system;
    system.reactions[0] = {"Äthanol123+B=Öl", 1.0};
    ASSERT_FALSE(DeriveSpecies(system));
    const std::string bytes = EncodeReactionSystem(system);
    EXPECT_EQ(bytes.substr(1248, 10), "\xC4thanol123");
    const DgsLoad load = DecodeReactionSystem(bytes);
    ASSERT_TRUE(load.system) << load.refusal->text;
    EXPECT_EQ(load.system->reactions[0].text, "Äthanol123+B=Öl");
    EXPECT_EQ(load.system->species[0], "Äthanol123");
    EXPECT_EQ(load.system->species[2], "Öl");
}

TEST(DgsLayout, TerminatesFullSlotsAndEndsListsAtTheFirstEmptyEntry) {
    const std::string example = EncodeReactionSystem(Example());
    // A text slot without terminator is read to its 69th byte: the 70th, a
    // name of its own after the cut, is gone.
    std::string full = example;
    full.replace(70, 70, "C+C=ABCDEFGHIJ" + std::string(54, '+') + "AZ");
    const DgsLoad cut = DecodeReactionSystem(full);
    ASSERT_FALSE(cut.system);  // its empty names are no species
    ASSERT_TRUE(cut.refusal);
    EXPECT_EQ(cut.refusal->text, "Datei fehlerhaft: unbekannte Spezies");
    EXPECT_EQ(cut.refusal->title, "DGL-Fehler");
    std::string known = example;
    std::string text = "A";
    while (text.size() < 69) text += "+A";
    known.replace(70, 70, text + "Z");
    const DgsLoad kept = DecodeReactionSystem(known);
    ASSERT_TRUE(kept.system);
    EXPECT_EQ(kept.system->reactions[1].text, text);

    // Entries after the first empty text or name are not read.
    std::string gaps = example;
    gaps.replace(0, 70, std::string(70, '\0'));
    gaps.replace(1248 + 10, 10, std::string(10, '\0'));
    const DgsLoad ended = DecodeReactionSystem(gaps);
    ASSERT_TRUE(ended.system);
    EXPECT_EQ(ReactionCount(*ended.system), 0);
    EXPECT_EQ(SpeciesCount(*ended.system), 1);
    EXPECT_EQ(ended.system->species[2], "");
    EXPECT_EQ(ended.system->reactions[1].text, "");
}

TEST(DgsLayout, RefusesShortFilesAndUnknownSpecies) {
    const std::string bytes = EncodeReactionSystem(Example());
    const DgsLoad shortFile = DecodeReactionSystem(bytes.substr(0, 1663));
    EXPECT_FALSE(shortFile.system);
    ASSERT_TRUE(shortFile.refusal);
    EXPECT_EQ(shortFile.refusal->title, "DGL-Fehler");
    std::string unknown = bytes;
    unknown.replace(0, 5, "A+D=C");
    const DgsLoad refused = DecodeReactionSystem(unknown);
    EXPECT_FALSE(refused.system);
    EXPECT_EQ(refused.refusal->text, "Datei fehlerhaft: unbekannte Spezies");
    // Longer files are read to their 1664th byte.
    EXPECT_TRUE(DecodeReactionSystem(bytes + "tail").system);
}

TEST(DgsLayout, ReadsARateConstantBeyondTheNumberRangeAsZero) {
    const struct {
        const char* name;
        double k;
        double read;
    } cases[] = {
        {"NaN", std::nan(""), 0.0},
        {"infinity", HUGE_VAL, 0.0},
        {"minus infinity", -HUGE_VAL, 0.0},
        {"largest number", 1.7e308, 1.7e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReactionSystem system = Example();
        system.reactions[1].k = c.k;
        const DgsLoad load = DecodeReactionSystem(EncodeReactionSystem(system));
        ASSERT_TRUE(load.system);
        EXPECT_EQ(load.system->reactions[1].k, c.read);
        EXPECT_EQ(load.system->reactions[0].k, 1.0);
    }
}

TEST_F(DgsFile, SavesAndLoadsAndKeepsTheOldFileOnAFailedLoad) {
    const std::string path = (folder / "SYSTEM.DGS").string();
    ASSERT_EQ(SaveReactionSystem(path, Example()), SaveResult::Saved);
    EXPECT_EQ(Slurp(path), EncodeReactionSystem(Example()));
    const DgsLoad load = LoadReactionSystem(path);
    ASSERT_TRUE(load.system);
    EXPECT_EQ(load.system->reactions[0].text, "A+B=C");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    const DgsLoad missing = LoadReactionSystem((folder / "NONE.DGS").string());
    EXPECT_FALSE(missing.system);
    ASSERT_TRUE(missing.refusal);
    EXPECT_EQ(missing.refusal->text, "Datei konnte nicht gelesen werden");
    EXPECT_FALSE(LoadReactionSystem(folder.string()).system);

    EXPECT_EQ(SaveReactionSystem((folder / "no" / "X.DGS").string(), Example()), SaveResult::Failed);
}

}  // namespace
}  // namespace rtx
