#include "thermo/thermo_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "thermo/thermo_cursor.h"

namespace rtx {
namespace {

ThermoRecord Named(std::string name, double dH = 0.0) {
    ThermoRecord record;
    record.name = std::move(name);
    record.dH = dH;
    return record;
}

std::vector<std::string> Names(const ThermoDatabase& database) {
    std::vector<std::string> names;
    for (const ThermoRecord& record : database.records) names.push_back(record.name);
    return names;
}

ThermoDatabase Letters(int count) {
    ThermoDatabase database;
    for (int i = 0; i < count; ++i) InsertRecord(database, Named(std::string(1, static_cast<char>('A' + i))));
    return database;
}

TEST(ThermoDatabase, InsertKeepsByteOrderAndSelectsTheNewRecord) {
    ThermoDatabase database;
    for (const char* name : {"b", "A", "a", "B"}) InsertRecord(database, Named(name));
    EXPECT_EQ(Names(database), (std::vector<std::string>{"A", "B", "a", "b"}));
    EXPECT_EQ(database.currentRecord, 2);
    EXPECT_EQ(database.firstVisible, 2);
}

TEST(ThermoDatabase, EqualNamesStayTogetherAndTheNewOneIsFirst) {
    ThermoDatabase database;
    InsertRecord(database, Named("CO", 1));
    InsertRecord(database, Named("O2"));
    InsertRecord(database, Named("CO", 2));
    EXPECT_EQ(Names(database), (std::vector<std::string>{"CO", "CO", "O2"}));
    EXPECT_EQ(database.records[0].dH, 2);
    EXPECT_EQ(database.currentRecord, 1);
}

TEST(ThermoDatabase, FullDatabaseTakesNothingMore) {
    ThermoDatabase database;
    for (int i = 0; i < 600; ++i) ASSERT_TRUE(InsertRecord(database, Named("X" + std::to_string(i))));
    database.currentRecord = 5;
    EXPECT_FALSE(InsertRecord(database, Named("A")));
    EXPECT_EQ(database.Count(), 600);
    EXPECT_EQ(database.currentRecord, 5);
}

TEST(ThermoDatabase, DeleteMovesTheSelectionBackAtTheEnd) {
    struct Case {
        int count, current, first;
        int currentAfter, firstAfter;
    };
    for (const Case& c :
         {Case{3, 3, 3, 2, 2}, Case{3, 2, 1, 2, 1}, Case{3, 1, 1, 1, 1}, Case{1, 1, 1, 0, 0}}) {
        ThermoDatabase database = Letters(c.count);
        database.currentRecord = c.current;
        database.firstVisible = c.first;
        DeleteRecord(database);
        EXPECT_EQ(database.Count(), c.count - 1);
        EXPECT_EQ(database.currentRecord, c.currentAfter) << c.count << " " << c.current;
        EXPECT_EQ(database.firstVisible, c.firstAfter) << c.count << " " << c.current;
    }
    ThermoDatabase empty;
    DeleteRecord(empty);
    EXPECT_EQ(empty.currentRecord, 0);
}

TEST(ThermoDatabase, ReplaceKeepsPlaceOrMovesWithTheName) {
    ThermoDatabase database = Letters(3);  // A B C
    database.currentRecord = 2;
    ReplaceCurrentRecord(database, Named("B", 7));
    EXPECT_EQ(Names(database), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(database.records[1].dH, 7);
    ReplaceCurrentRecord(database, Named("D"));
    EXPECT_EQ(Names(database), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(database.currentRecord, 3);
}

TEST(ThermoDatabase, ClearEmptiesEverything) {
    ThermoDatabase database = Letters(4);
    ClearDatabase(database);
    EXPECT_TRUE(database.Empty());
    EXPECT_EQ(database.currentRecord, 0);
    EXPECT_EQ(database.firstVisible, 0);
}

TEST(ThermoDatabase, QuickJumpStopsAtTheFirstNameNotBelowTheCapital) {
    ThermoDatabase database;
    for (const char* name : {"Al2O3", "CO", "CO2", "H2", "NH3", "Zn"}) InsertRecord(database, Named(name));
    struct Case {
        char typed;
        int position;
    };
    for (const Case& c :
         {Case{'C', 2}, Case{'c', 2}, Case{'D', 4}, Case{'0', 1}, Case{'Z', 6}, Case{'z', 6}}) {
        QuickJump(database, c.typed);
        EXPECT_EQ(database.currentRecord, c.position) << c.typed;
        EXPECT_EQ(database.firstVisible, c.position) << c.typed;
    }
}

TEST(ThermoCursor, StepsPagesAndEnds) {
    ThermoDatabase database = Letters(20);
    const int rows = RowsPerPage(46 + 5 * 60 + 30);  // five whole rows
    ASSERT_EQ(rows, 5);
    SelectFirst(database);
    for (int i = 0; i < 4; ++i) StepDown(database, rows);
    EXPECT_EQ(database.currentRecord, 5);
    EXPECT_EQ(database.firstVisible, 1);
    StepDown(database, rows);
    EXPECT_EQ(database.currentRecord, 6);
    EXPECT_EQ(database.firstVisible, 2);
    PageDown(database, rows);
    EXPECT_EQ(database.currentRecord, 7);
    EXPECT_EQ(database.firstVisible, 7);
    StepUp(database);
    EXPECT_EQ(database.firstVisible, 6);
    PageUp(database, rows);
    EXPECT_EQ(database.currentRecord, 1);
    PageUp(database, rows);
    EXPECT_EQ(database.currentRecord, 1);
    SelectLast(database);
    EXPECT_EQ(database.currentRecord, 20);
    StepDown(database, rows);
    EXPECT_EQ(database.currentRecord, 20);
    PageDown(database, rows);
    EXPECT_EQ(database.firstVisible, 20);
    SelectAtTop(database, 999);
    EXPECT_EQ(database.currentRecord, 20);
}

TEST(ThermoCursor, StepsInAFullDatabaseToo) {
    ThermoDatabase database;
    for (int i = 0; i < 600; ++i) InsertRecord(database, Named("X" + std::to_string(1000 + i)));
    SelectFirst(database);
    StepDown(database, 5);
    EXPECT_EQ(database.currentRecord, 2);
    StepUp(database);
    EXPECT_EQ(database.currentRecord, 1);
}

TEST(ThermoCursor, ClickSelectsTheRowUnderThePointer) {
    ThermoDatabase database = Letters(10);
    SelectAtTop(database, 3);
    const int height = 46 + 4 * 60;  // four rows
    struct Case {
        int y;
        bool hit;
        int current;
    };
    for (const Case& c : {Case{47, true, 3}, Case{46 + 60, true, 4}, Case{46 + 3 * 60 + 59, true, 6},
                          Case{46, false, 0}, Case{height, false, 0}}) {
        database.currentRecord = 3;
        EXPECT_EQ(SelectAtHeight(database, c.y, height), c.hit) << c.y;
        if (c.hit) {
            EXPECT_EQ(database.currentRecord, c.current) << c.y;
        }
    }
    ThermoDatabase two = Letters(2);
    SelectFirst(two);
    EXPECT_FALSE(SelectAtHeight(two, 46 + 2 * 60 + 5, height));
}

}  // namespace
}  // namespace rtx
