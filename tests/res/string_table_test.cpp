// The string table: its size, its order, and the entries the program shows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "res/string_table.h"

namespace velmora {
namespace {

// Neighbours are compared with a strict less-than, so a repeated id fails just as a descending
// pair does; 69 entries give 68 comparisons.
TEST(StringTableTest, HoldsSixtyNineEntriesInIdOrder) {
    const auto table = StringTable();
    ASSERT_EQ(table.size(), 69u);
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].id, table[i].id) << "entry " << i;
    }
}

// Looks each id up through LoadResString, so it checks what a caller gets back and not how the
// table stores it.
TEST(StringTableTest, TheProgramsOwnEntries) {
    struct Row {
        int id;
        const char* text;  // nullptr: no entry
    };
    // The program's texts, character for character.
    const Row rows[] = {
        {128, "Velmora"},
        {129, "\nVelm\nVelm\n\n\nVelmora.Document\nVelm Document"},
        {57344, "Velmora"},
        {57345, "Ready"},
        {57600, "Create a new document\nNew"},
        {57601, "Open an existing document\nOpen"},
        {57606, "Change the printer and printing options\nPrint Setup"},
        {57650, "Arrange windows so they overlap\nCascade Windows"},
        {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57652, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {57664, "Display program information, version number and copyright\nAbout"},
        {57665, "Quit the application; prompts to save documents\nExit"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59392, "Show or hide the toolbar\nToggle ToolBar"},
        {59393, "Show or hide the status bar\nToggle StatusBar"},
        {57616, "Open this document"},
        {57631, "Open this document"},
        // No prompt for the chart and task commands.
        {32773, nullptr},
        {32777, nullptr},
        {32778, nullptr},
        {32785, nullptr},
        {57638, nullptr},
    };
    for (const Row& row : rows) {
        const char* got = LoadResString(row.id);
        // A null text means the lookup must return a null pointer; an empty string would fail.
        if (!row.text) {
            // The message operands are evaluated only when the check fails, so got is not null
            // when it is printed.
            EXPECT_EQ(got, nullptr) << row.id << " has \"" << got << "\"";
            continue;
        }
        // A missing entry ends the whole test here, leaving later rows unchecked, while a
        // differing text below is reported and the loop goes on.
        ASSERT_NE(got, nullptr) << row.id;
        EXPECT_STREQ(got, row.text) << row.id;
    }
}

}  // namespace
}  // namespace velmora
