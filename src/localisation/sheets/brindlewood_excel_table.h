#pragma once

#include "localisation/sheets/excel_file.h"

#include <string>
#include <vector>

namespace gleanwick {

/// A sheet as a plain grid without gaps. Everything outside the grid reads as empty.
class BrindlewoodExcelTable : public BaseSheet {
public:
    struct Row {
        std::vector<std::string> columns;
        int RowNumber = 0;
    };

    void FillFromSheetData(const ExcelFileData& sheet) override;

    Row GetRow(int id) const;
    std::string GetCell(int x, int y) const;
    int GetRowCount() const { return static_cast<int>(rows.size()); }
    int GetColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().columns.size()); }

private:
    std::vector<Row> rows;
};

} // namespace gleanwick
