/*
 * Reads a sparse grid of cells, in which an absent entry stands for an empty cell. The other sheet
 * classes fill themselves through these lookups and limits, and header titles can be mapped to
 * column numbers to read rows by title.
 */
#include "localisation/sheets/excel_file.h"

#include "engine/base/utf8.h"

#include <algorithm>

namespace gleanwick {

std::string ExcelFileData::Get(int row, int column) const {
    // The check comes first so that both At calls find their entry.
    return IsEmpty(row, column) ? std::string() : entries.At(row).At(column);
}

bool ExcelFileData::IsEmpty(int row, int column) const {
    const auto* cells = entries.Find(row);
    // Presence decides, not content: a stored cell with an empty text does not count as empty
    // here.
    return !cells || !cells->Contains(column);
}

std::vector<std::string> ExcelFileData::GetRow(int row) const {
    std::vector<std::string> texts;
    if (const auto* cells = entries.Find(row)) {
        for (const auto& [column, text] : *cells) {
            texts.push_back(text);
        }
    }
    return texts;
}

int ExcelFileData::GetMaxRows() const {
    // A grid with only a header also gives 0, so loops that start at row 1 do nothing for it.
    int largest = 0;
    for (const auto& [row, cells] : entries) {
        largest = std::max(largest, row);
    }
    return largest;
}

int ExcelFileData::GetMaxColumns() const {
    int largest = 0;
    // Rows may differ in width, so each one is searched.
    for (const auto& [row, cells] : entries) {
        for (const auto& [column, text] : cells) {
            largest = std::max(largest, column);
        }
    }
    return largest;
}

ExcelFileData::Header ExcelFileData::GetHeader() const {
    Header header;
    if (const auto* cells = entries.Find(0)) {
        for (const auto& [column, text] : *cells) {
            // The title is kept untrimmed as the key, and of two equal titles the later column
            // wins.
            if (!Utf8::Trim(text).empty()) header[text] = column;
        }
    }
    return header;
}

std::vector<ExcelFileData::NamedCells> ExcelFileData::EnumerateAllRows(const Header& header) const {
    std::vector<NamedCells> rows;
    for (int row = 1, last = GetMaxRows(); row <= last; ++row) {
        // Added even when the row has no cells, so entry i belongs to sheet row i + 1.
        NamedCells& cells = rows.emplace_back();
        for (const auto& [title, column] : header) {
            if (!IsEmpty(row, column)) cells[title] = Get(row, column);
        }
    }
    return rows;
}

std::string ExcelFile::GetSharedString(int index) const {
    return index >= 0 && index < std::ssize(sharedStrings) ? sharedStrings[index] : std::string();
}

} // namespace gleanwick
