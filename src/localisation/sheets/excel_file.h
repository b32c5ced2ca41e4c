#pragma once

#include "engine/base/ordered_map.h"

#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

/// The cells of one sheet. Row 0 is the header; empty cells need not be present.
struct ExcelFileData {
    using Header = OrderedMap<std::string, int>;
    using NamedCells = OrderedMap<std::string, std::string>;

    /// Empty for an absent cell.
    std::string Get(int row, int column) const;
    bool IsEmpty(int row, int column) const;
    /// The cells that are present, without gaps: a position in the result is not a column number.
    std::vector<std::string> GetRow(int row) const;

    /// The largest row and column numbers; 0 for an empty grid.
    int GetMaxRows() const;
    int GetMaxColumns() const;
    int GetRowCount() const { return GetMaxRows() + 1; }
    int GetColumnCount() const { return GetMaxColumns() + 1; }

    /// The column number of every header text that is not blank.
    Header GetHeader() const;
    /// For each row below the header, its present cells by header text.
    std::vector<NamedCells> EnumerateAllRows(const Header& header) const;

    /// By row number, then by column number.
    OrderedMap<int, OrderedMap<int, std::string>> entries;
};

/// Base of the data that is filled from a sheet.
class BaseSheet {
public:
    virtual ~BaseSheet() = default;
    virtual void FillFromSheetData(const ExcelFileData& /*sheet*/) {}

    std::string name;
    std::string path = "MissingPath";
};

/// The comma-separated header that a sheet must have to fill a certain class.
struct ExcelSheetAttribute {
    std::string_view keys;
};

/// One imported workbook.
struct ExcelFile {
    /// Empty for an index outside the table.
    std::string GetSharedString(int index) const;

    std::vector<std::unique_ptr<BaseSheet>> worksheets;
    std::vector<std::string> sharedStrings;
    std::string info;
};

} // namespace gleanwick
