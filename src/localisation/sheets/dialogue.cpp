/*
 * Reads spoken lines from a sheet by fixed column positions and hands them out by position.
 */
#include "localisation/sheets/dialogue.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "localisation/sheets/data_table.h"

namespace gleanwick {

void Dialogue::FillFromSheetData(const ExcelFileData& sheet) {
    // The values serve as column numbers, so their order must match the header named in Sheet; the
    // titles themselves are not looked at here.
    enum Column { Id, Character, Delay, Cam, English };

    lines.clear();
    for (int row = 1, last = sheet.GetMaxRows(); row <= last; ++row) {
        // Authors write either decimal mark.
        const DataCell delay(Strings::ReplaceAll(sheet.Get(row, Delay), ",", "."));
        // Blank rows are kept too, so position 0 is sheet row 1 and position 4 is row 5. A delay
        // of "1,5" is read as 1.5 and cut to 1; a text that is no number gives 0.
        lines.push_back({.ID = sheet.Get(row, Id),
                         .Character = sheet.Get(row, Character),
                         .English = sheet.Get(row, English),
                         .Cam = sheet.Get(row, Cam),
                         .delay = TruncToInt(delay.FloatValue)});
    }
}

Dialogue::DialogueLine Dialogue::GetLine(int position) const {
    if (position >= 0 && position < LineCount()) return lines[position];
    Log::Error("Line was not found: {} - Searched for line {}", name, position);
    return {};
}

} // namespace gleanwick
