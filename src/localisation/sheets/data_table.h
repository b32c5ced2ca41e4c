#pragma once

#include "engine/base/type_name.h"
#include "localisation/sheets/excel_file.h"

#include <string>
#include <vector>

namespace gleanwick {

/// A cell's text, and that text as numbers; 0 where it is none.
struct DataCell {
    DataCell() = default;
    explicit DataCell(std::string text);

    std::string StringValue;
    /// Only whole numbers count: "12.0" is 12 and "3.7" is 0.
    int IntValue = 0;
    float FloatValue = 0;
};

/// The id of a row or column: a text, a number, or `SheetId::Of<T>()` for the name of a type.
struct SheetId {
    SheetId(std::string id) : text(std::move(id)) {}
    SheetId(const char* id) : text(id) {}
    SheetId(int id) : text(std::to_string(id)) {}

    template <class T>
    static SheetId Of() {
        return ReadableTypeName(typeid(T).name());
    }

    std::string text;
};

struct DataRow {
    /// An empty cell for a column that the row lacks.
    const DataCell& Get(const SheetId& column) const;
    const DataCell* TryGet(const SheetId& column) const { return cells.Find(column.text); }
    bool Has(const SheetId& column) const { return TryGet(column) != nullptr; }
    int GetInt(const SheetId& column) const { return Get(column).IntValue; }
    float GetFloat(const SheetId& column) const { return Get(column).FloatValue; }
    bool GetBool(const SheetId& column) const { return GetInt(column) == 1; }

    OrderedMap<std::string, DataCell> cells;
};

/// A sheet whose first column names the rows and whose header names the columns.
class DataTable : public BaseSheet {
public:
    void FillFromSheetData(const ExcelFileData& sheet) override;
    void ClearDataTable();

    const DataRow* GetRow(const SheetId& row) const { return data.Find(row.text); }
    const DataCell* GetCell(const SheetId& row, const SheetId& column) const;

    // A cell that does not exist reads as an empty one.
    std::string GetStringValue(const SheetId& row, const SheetId& column) const;
    int GetIntValue(const SheetId& row, const SheetId& column) const { return RowOrEmpty(row).GetInt(column); }
    float GetFloatValue(const SheetId& row, const SheetId& column) const { return RowOrEmpty(row).GetFloat(column); }
    bool GetBoolValue(const SheetId& row, const SheetId& column) const { return RowOrEmpty(row).GetBool(column); }

    /// By column number.
    const std::vector<std::string>& GetAllComumnIDs() const { return columnIDs; }

private:
    const DataRow& RowOrEmpty(const SheetId& row) const;

    std::vector<std::string> columnIDs;
    OrderedMap<std::string, DataRow> data;
};

} // namespace gleanwick
