// The acid/base table as the pH commands read it: blanks removed, absent
// values 0, odd lines skipped, and every reason a selection cannot go on
// reported instead of computing with zeros.

#include "ph/ph_table.h"

#include <gtest/gtest.h>

#include <string>

#include "ph/table_fixture.h"

namespace rtx {
namespace {

using testing::TableFixture;

TEST(ParsePhLine, ReadsKindNameAndValues) {
    const struct {
        const char* name;
        const char* line;
        PhKind kind;
        const char* entryName;
        std::array<double, 5> values;
    } cases[] = {
        {"one value", "S,Essigsäure,4.76", PhKind::Acid, "Essigsäure", {4.76, 0, 0, 0, 0}},
        {"blanks anywhere", "B , Ammoniak , 4.75", PhKind::Base, "Ammoniak", {4.75, 0, 0, 0, 0}},
        {"four values in order",
         "A,Glycin,2.35,9.78,11.65,4.22",
         PhKind::Ampholyte,
         "Glycin",
         {2.35, 9.78, 11.65, 4.22, 0}},
        {"five values, more ignored", "S,X,1,2,3,4,5,6", PhKind::Acid, "X", {1, 2, 3, 4, 5}},
        {"negative and trailing comma",
         "S,Schwefelsäure,-3,1.99,",
         PhKind::Acid,
         "Schwefelsäure",
         {-3, 1.99, 0, 0, 0}},
        {"unreadable and not finite read 0", "S,Y,abc,nan,1e999,inf", PhKind::Acid, "Y", {0, 0, 0, 0, 0}},
        {"absent value in the middle", "S,Z,,4", PhKind::Acid, "Z", {0, 4, 0, 0, 0}},
        {"second character not looked at", "S;W,3", PhKind::Acid, "W", {3, 0, 0, 0, 0}},
        {"name only", "B,Leer", PhKind::Base, "Leer", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PhEntry> entry = ParsePhLine(c.line);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->name, c.entryName);
        EXPECT_EQ(entry->values, c.values);
    }
}

TEST(ParsePhLine, SkipsEmptyLinesLinesWithoutCommaAndUnknownKinds) {
    for (const char* line : {"", "   ", "S Essigsaeure 4.76", "X,Etwas,4", "s,klein,4", "Ä,Umlaut,1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(ParsePhLine(line).has_value());
    }
}

TEST(ParsePhLine, CutsNamesAt69Characters) {
    const std::string name(80, 'n');
    EXPECT_EQ(ParsePhLine("S," + name + ",4")->name, std::string(69, 'n'));
}

TEST(PhEntry, CountsStepsBeforeTheFirstZero) {
    EXPECT_EQ(ParsePhLine("S,P,2.15,7.2,12.35")->StepCount(), 3);
    EXPECT_EQ(ParsePhLine("S,Q,2,,5")->StepCount(), 1);
    EXPECT_EQ(ParsePhLine("S,R,1,2,3,4,5")->StepCount(), 5);
    EXPECT_FALSE(ParsePhLine("S,Leer")->HasValues());
}

constexpr const char* kFixture =
    "S,Essigsäure,4.76\r\n"
    "\r\n"
    "B , Ammoniak , 4.75\n"
    "ohne Komma\n"
    "S,Essigsäure,9.99\n"  // a second line of the name: the first counts
    "A,Glycin,2.35,9.78,11.65,4.22\r"
    "B,Essigsäure,8\n"  // the same name in another kind
    "S,Leer,\n";

TEST(PhTableNames, ListsTheNamesOfOneKindInFileOrder) {
    const TableFixture table(kFixture);
    EXPECT_EQ(*PhTableNames(table.Path(), PhKind::Acid),
              (std::vector<std::string>{"Essigsäure", "Essigsäure", "Leer"}));
    EXPECT_EQ(*PhTableNames(table.Path(), PhKind::Base),
              (std::vector<std::string>{"Ammoniak", "Essigsäure"}));
    EXPECT_EQ(*PhTableNames(table.Path(), PhKind::Ampholyte), (std::vector<std::string>{"Glycin"}));
    EXPECT_FALSE(PhTableNames(table.MissingPath(), PhKind::Acid).has_value());
}

TEST(LookupPhEntry, TakesTheFirstLineOfKindAndName) {
    const TableFixture table(kFixture);
    EXPECT_EQ(LookupPhEntry(table.Path(), PhKind::Acid, "Essigsäure").entry.P(1), 4.76);
    EXPECT_EQ(LookupPhEntry(table.Path(), PhKind::Base, "Essigsäure").entry.P(1), 8);
    EXPECT_EQ(LookupPhEntry(table.Path(), PhKind::Ampholyte, "Glycin").entry.P(4), 4.22);
    const PhLookup missing = LookupPhEntry(table.Path(), PhKind::Acid, "Ammoniak");
    EXPECT_EQ(missing.error, SelectionError::NotFound);
    EXPECT_FALSE(missing.entry.HasValues());
    EXPECT_EQ(LookupPhEntry(table.MissingPath(), PhKind::Acid, "Essigsäure").error,
              SelectionError::MissingTable);
}

TEST(SelectPhEntry, ReportsEveryReasonNotToCompute) {
    const TableFixture table(kFixture);
    const TableFixture empty("");
    const struct {
        const char* name;
        std::string path;
        std::optional<std::string> chosen;
        std::optional<SelectionError> error;
    } cases[] = {
        {"found", table.Path(), "Essigsäure", std::nullopt},
        {"missing table", table.MissingPath(), "Essigsäure", SelectionError::MissingTable},
        {"missing table, nothing chosen", table.MissingPath(), std::nullopt, SelectionError::MissingTable},
        {"empty list", empty.Path(), std::nullopt, SelectionError::NothingSelected},
        {"empty choice", table.Path(), "", SelectionError::NothingSelected},
        {"no match", table.Path(), "Zitronensaft", SelectionError::NotFound},
        {"entry without values", table.Path(), "Leer", SelectionError::NoValues},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SelectPhEntry(c.path, PhKind::Acid, c.chosen).error, c.error);
    }
}

TEST(SelectionErrorMessage, NamesTheReasonInAnAuswahlFehlerBox) {
    const struct {
        SelectionError error;
        const char* text;
    } cases[] = {
        {SelectionError::MissingTable, "Tabelle RTX_TAB/PH_LIST.DAT fehlt"},
        {SelectionError::NothingSelected, "Keine Auswahl getroffen"},
        {SelectionError::NotFound, "Eintrag nicht gefunden"},
        {SelectionError::NoValues, "Eintrag ohne Werte"},
    };
    for (const auto& c : cases) {
        const PhMessage message = SelectionErrorMessage(c.error, kPhTableName);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.caption, "Auswahl-Fehler");
        EXPECT_EQ(message.icon, MessageIcon::Error);
    }
}

TEST(ReadPhTable, ReadsLongLinesWholeAndDropsTheRestOfLinesBeyondTheCap) {
    // A line of 200 characters is one entry; a line beyond 64 KB is its first
    // piece only, so its rest never turns into an entry of its own.
    const std::string longName(200, 'x');
    const std::string hugeTail = std::string(70 * 1024, ' ') + "S,Falsch,1";
    const TableFixture table("S," + longName + ",4.76\nS,Echt,3," + hugeTail + "\nS,Danach,2\n");
    EXPECT_EQ(*PhTableNames(table.Path(), PhKind::Acid),
              (std::vector<std::string>{std::string(69, 'x'), "Echt", "Danach"}));
    EXPECT_EQ(LookupPhEntry(table.Path(), PhKind::Acid, "Echt").entry.P(1), 3);
}

TEST(ShippedPhTable, HoldsEachKindAndTheNoAcidEntry) {
    const std::string path = PhTablePath(testing::ShippedProgramFolder());
    const std::size_t acids = PhTableNames(path, PhKind::Acid)->size();
    const std::size_t bases = PhTableNames(path, PhKind::Base)->size();
    const std::size_t ampholytes = PhTableNames(path, PhKind::Ampholyte)->size();
    EXPECT_GE(acids + bases + ampholytes, 40u);
    EXPECT_LE(acids + bases + ampholytes, 60u);
    EXPECT_EQ(LookupPhEntry(path, PhKind::Acid, "(keineSäure)").entry.values,
              (std::array<double, 5>{50, 0, 0, 0, 0}));
    EXPECT_LT(LookupPhEntry(path, PhKind::Acid, "Schwefelsäure").entry.P(1), -2);
    EXPECT_EQ(LookupPhEntry(path, PhKind::Acid, "EDTA").entry.StepCount(), 4);
    EXPECT_LE(LookupPhEntry(path, PhKind::Base, "Natronlauge").entry.P(1), 2);
    for (PhKind kind : {PhKind::Acid, PhKind::Base, PhKind::Ampholyte}) {
        const std::vector<std::string> names = *PhTableNames(path, kind);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(SelectPhEntry(path, kind, name).error.has_value());
        }
    }
}

}  // namespace
}  // namespace rtx
