/*
 * Checks the readers of imported sheets and the merging of translation keys. SheetOf builds a
 * sparse sheet in memory, which is then read directly or passed to a table or dialogue through
 * FillFromSheetData. The cases centre on blank cells, odd numbers and positions outside the sheet,
 * where the readers answer with defaults instead of failing.
 */
#include "engine/io/members.h"
#include "localisation/sheets/brin_loca_container.h"
#include "localisation/sheets/brindlewood_excel_table.h"
#include "localisation/sheets/dialogue.h"
#include "localisation/terms/brin_loca.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using Sheets = EngineTest;

/// Empty texts become absent cells, as in an imported workbook.
ExcelFileData SheetOf(const std::vector<std::vector<std::string>>& rows) {
    ExcelFileData sheet;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // Leaving the cell out keeps the column numbers of those behind it, which is what ties
            // a value to its header.
            if (!rows[row][column].empty()) sheet.entries[row][column] = rows[row][column];
        }
    }
    return sheet;
}

} // namespace

TEST_F(Sheets, ABlankCellShiftsNothing) {
    const ExcelFileData sheet = SheetOf({{"ID", "Name", "", "Price"},
                                         {"1.0", "", "note", "7", "beyond"},
                                         {"", "nameless"},
                                         {"cup", "Old"},
                                         {"cup", "Cup", "", "1"}});
    // GetRow closes the gap of the blank cell, so a position in its result is not a column number.
    EXPECT_THAT(sheet.GetRow(1), ElementsAre("1.0", "note", "7", "beyond"));
    EXPECT_TRUE(sheet.IsEmpty(1, 1));
    EXPECT_FALSE(sheet.IsEmpty(1, 0));
    // The first row below the header. The blank Name is left out, and so are "note" and "beyond",
    // which have no header above them.
    EXPECT_EQ(sheet.EnumerateAllRows(sheet.GetHeader()).at(0),
              (ExcelFileData::NamedCells{{"ID", "1.0"}, {"Price", "7"}}));

    DataTable table;
    table.FillFromSheetData(sheet);
    // The ID "1.0" is found by the whole number 1.
    EXPECT_EQ(table.GetIntValue(1, "Price"), 7);
    // Price is the one cell kept; the ID serves as the row's key and is not counted.
    EXPECT_EQ(table.GetRow(1)->cells.size(), 1u);
    EXPECT_EQ(table.GetRow("nameless"), nullptr);
    // Two rows share this ID and the later one wins.
    EXPECT_EQ(table.GetStringValue("cup", "Name"), "Cup");
    EXPECT_TRUE(table.GetBoolValue("cup", "Price"));
    EXPECT_EQ(table.GetStringValue("absent", "Name"), "");
}

TEST_F(Sheets, CellsReadAsNumbers) {
    // A fraction or a value too large for an int gives the whole number 0 and is not cut or
    // clamped, while the float keeps it. Text and "nan" give 0 for both.
    const std::tuple<const char*, int, float> cases[] = {{"3.7", 0, 3.7f}, {" 12.0 ", 12, 12}, {"-1e2", -100, -100},
                                                         {"abc", 0, 0},    {"3e9", 0, 3e9f},   {"nan", 0, 0}};
    for (const auto& [text, whole, real] : cases) {
        EXPECT_EQ(DataCell(text).IntValue, whole) << text;
        EXPECT_EQ(DataCell(text).FloatValue, real) << text;
    }
}

TEST_F(Sheets, DialogueDelaysAreCutToWholeSeconds) {
    Dialogue dialogue;
    dialogue.name = "Intro";
    // Only the ID has a header here, so the other cells are read by position. The delay 1.5
    // becomes 1, unlike in a DataCell, and "soon" becomes 0.
    dialogue.FillFromSheetData(SheetOf({{"ID"}, {"a", "Ada", "1.5", "", "Hi"}, {"b", "", "soon"}}));
    EXPECT_EQ(dialogue.GetLine(0).delay, 1);
    EXPECT_EQ(dialogue.GetLine(0).English, "Hi");
    EXPECT_EQ(dialogue.GetLine(1).delay, 0);

    // Both lookups below miss, one before the first line and one just past the last, and log this
    // error.
    ExpectLoggedError("Line was not found: Intro - Searched for line");
    EXPECT_EQ(dialogue.GetLine(-1).ID, "");
    EXPECT_EQ(dialogue.GetLine(2).ID, "");
}

TEST_F(Sheets, EverythingOutsideAGridIsEmpty) {
    BrindlewoodExcelTable table;
    EXPECT_EQ(table.GetColumnCount(), 0);
    // The empty middle row still counts, so "c" stays in row 2.
    table.FillFromSheetData(SheetOf({{"a"}, {}, {"", "", "c"}}));
    EXPECT_THAT(table.GetRow(2).columns, ElementsAre("", "", "c"));
    EXPECT_EQ(table.GetCell(2, 2), "c");
    // Joining the three results lets one check prove that each of them is empty.
    EXPECT_EQ(table.GetCell(-1, 0) + table.GetCell(0, -1) + table.GetCell(3, 0), "");
    EXPECT_EQ(table.GetRow(9).RowNumber, 9);
    EXPECT_EQ(ExcelFile{.sharedStrings = {"x"}}.GetSharedString(-1), "");
}

TEST_F(Sheets, MergingKeysFillsOnlyWhatIsBlankOrMissing) {
    BrinKey key{"Cup"};
    // German holds only a space, which counts as blank and may be filled by the merge; the English
    // text may not.
    key.AddVariant("Default", "A cup", "mine", "MissingPath").Lang[BrinLanguage::German].SetValue(" ");
    BrinKey other{"Cup"};
    BrinKeyVariant& theirs = other.AddVariant("Default", "A mug", "theirs", "Sheet1!A5");
    theirs.Lang[BrinLanguage::German].SetValue("Eine Tasse");
    theirs.Lang[BrinLanguage::French].SetValue("Une tasse");
    other.AddVariant("Short", "Cup", "", "");

    key.Merge(other);
    EXPECT_EQ(key.Original(), "A cup");
    EXPECT_EQ(key.GetRaw(BrinLanguage::German), "Eine Tasse");
    EXPECT_EQ(key.Translate(BrinLanguage::French, {}), "Une tasse");
    // Neither key has Thai, so the original text stands in.
    EXPECT_EQ(key.Translate(BrinLanguage::Thai, {}), "A cup");
    EXPECT_EQ(key.Variants["Default"].path, "MissingPath\r\nSheet1!A5");
    EXPECT_EQ(key.Variants["Default"].descr, "mine; theirs");
    // Joins the English texts of both variants without a separator: "A cup" and "Cup", three words
    // in all.
    EXPECT_EQ(key.GetAllLange(BrinLanguage::English), "A cupCup");
    EXPECT_EQ(key.CountWords(), 3);
    // A variant without any text yields this marker rather than an empty string.
    EXPECT_EQ((BrinKey{.Variants = {{"Default", {}}}}.Original()), "NOLANG");
}

TEST_F(Sheets, TheListOfMissingTermsDropsThoseThatExist) {
    // Only the middle term exists in the game's texts. The other two keep their order.
    CachedLoca cache{{"No/First", "Settings/TwitchConnect", "No/Second"}};
    cache.CheckLocaExists();
    EXPECT_THAT(cache.keys, ElementsAre("No/First", "No/Second"));
}

} // namespace gleanwick
