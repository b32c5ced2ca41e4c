/*
 * Copies a sparse sheet into a full rectangle of strings and answers reads outside it with empty
 * values.
 */
#include "localisation/sheets/brindlewood_excel_table.h"

namespace gleanwick {

void BrindlewoodExcelTable::FillFromSheetData(const ExcelFileData& sheet) {
    const int columnCount = sheet.GetColumnCount();
    // Replaces earlier contents. Each row gets the same width below, which GetColumnCount relies
    // on when it measures only the first row.
    rows.assign(sheet.GetRowCount(), {});
    for (int y = 0; y < GetRowCount(); ++y) {
        rows[y].RowNumber = y;
        for (int x = 0; x < columnCount; ++x) {
            rows[y].columns.push_back(sheet.Get(y, x));
        }
    }
}

BrindlewoodExcelTable::Row BrindlewoodExcelTable::GetRow(int id) const {
    // An id outside the grid still comes back as RowNumber, with no columns.
    return id >= 0 && id < GetRowCount() ? rows[id] : Row{.RowNumber = id};
}

std::string BrindlewoodExcelTable::GetCell(int x, int y) const {
    const bool isInside = x >= 0 && x < GetColumnCount() && y >= 0 && y < GetRowCount();
    return isInside ? rows[y].columns[x] : std::string();
}

} // namespace gleanwick
