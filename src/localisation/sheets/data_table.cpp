/*
 * Turns a sheet into rows found by id, with cells found by column title. Filling reads the header
 * first, because the titles gathered there become the keys of the cells in each row. Numbers are
 * parsed once, when a cell is built, and the typed getters go through shared empty rows and cells
 * so that a failed lookup reads as 0 or an empty text.
 */
#include "localisation/sheets/data_table.h"

#include "engine/base/strings.h"
#include "engine/base/utf8.h"

#include <cmath>
#include <limits>

namespace gleanwick {
namespace {

std::optional<double> ParseReal(std::string_view text) {
    text = Utf8::Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::optional<double> number = Strings::ParseNumber<double>(text);
    // The limit keeps the later conversion to float in range. Infinity fails the comparison, and
    // so does NaN.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? number : std::nullopt;
}

std::optional<int> ParseWhole(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = ParseReal(text);
    // The range is checked before the cast, which would be undefined outside it: "3000000000" is
    // whole but gives no value.
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max()) return {};
    return static_cast<int>(*number);
}

/// Spreadsheets export the id 12 as "12.0".
std::string RowId(std::string text) {
    // Only a text with a point is converted, so "12.0" becomes "12" and matches SheetId(12), while
    // "012" and "1.5" stay as written.
    const std::optional<int> whole = Strings::Contains(text, ".") ? ParseWhole(text) : std::nullopt;
    return whole ? std::to_string(*whole) : std::move(text);
}

} // namespace

// The numbers are parsed from StringValue because the argument has been moved from by then. This
// needs StringValue to stay declared before them.
DataCell::DataCell(std::string text)
    : StringValue(std::move(text)), IntValue(ParseWhole(StringValue).value_or(0)),
      FloatValue(static_cast<float>(ParseReal(StringValue).value_or(0))) {}

const DataCell& DataRow::Get(const SheetId& column) const {
    static const DataCell empty;
    const DataCell* cell = TryGet(column);
    return cell ? *cell : empty;
}

void DataTable::FillFromSheetData(const ExcelFileData& sheet) {
    // Pointers to rows and cells handed out earlier are invalid after this.
    ClearDataTable();
    for (int column = 0, last = sheet.GetMaxColumns(); column <= last; ++column) {
        if (sheet.IsEmpty(0, column)) continue;
        // Pads gaps with empty titles so that an index equals a column number: titles in columns 0
        // and 3 give four entries, with 1 and 2 empty.
        columnIDs.resize(column);
        columnIDs.push_back(sheet.Get(0, column));
    }

    for (int row = 1, last = sheet.GetMaxRows(); row <= last; ++row) {
        std::string id = sheet.Get(row, 0);
        if (Utf8::Trim(id).empty()) continue;

        DataRow filled;
        for (int column = 1; column < std::ssize(columnIDs); ++column) {
            if (sheet.IsEmpty(0, column) || sheet.IsEmpty(row, column)) continue;
            filled.cells[columnIDs[column]] = DataCell(sheet.Get(row, column));
        }
        // When two rows share an id, the later one replaces the earlier; "12" and "12.0" count as
        // the same.
        data[RowId(std::move(id))] = std::move(filled);
    }
}

void DataTable::ClearDataTable() {
    columnIDs.clear();
    data.clear();
}

const DataCell* DataTable::GetCell(const SheetId& row, const SheetId& column) const {
    return RowOrEmpty(row).TryGet(column);
}

std::string DataTable::GetStringValue(const SheetId& row, const SheetId& column) const {
    return RowOrEmpty(row).Get(column).StringValue;
}

const DataRow& DataTable::RowOrEmpty(const SheetId& row) const {
    // Static, so that the reference returned stays valid after the call.
    static const DataRow empty;
    const DataRow* found = GetRow(row);
    return found ? *found : empty;
}

} // namespace gleanwick
