/*
 * Collects log lines as coloured rows and draws just those in view. LogCallReceived cleans each
 * line and stores a running total of text lines, from which ShowRows computes the top of any row
 * without walking the list. A binary search finds the first visible row, and drawing stops at the
 * lower edge of the clip rectangle. An invisible item of the full size then gives the pane its
 * scroll range. ScrollToEnd only sets a flag that the next drawing uses up.
 */
#include "devtools/overlay/log_panel.h"

#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui.h"
#include "devtools/gui/gui_style.h"
#include "engine/base/strings.h"
#include "engine/devices/devices.h"
#include "platform/logs/brindlewood_logs.h"

#include <fmt/ranges.h>

#include <bit>

namespace gleanwick {
namespace {

constexpr Color changeColorA{1, 1, 1, 0.1f};
constexpr Color changeColorB{1, 1, 1, 0.2f};
/// Above each row, and again below its text.
constexpr float RowMargin = 2;

void CopyLogs() {
    Devices::Instance().SetClipboard(fmt::to_string(fmt::join(BrindlewoodLogs::GetLastLogs(), "\r\n")));
}

} // namespace

void LogPanel::LogCallReceived(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        changecolor = !changecolor;
        std::string text = Gui::PlainText(line);
        // A text of nothing but line breaks yields npos, and npos + 1 wraps to 0, so everything is
        // erased. Such a row still counts as one line.
        text.erase(text.find_last_not_of("\r\n") + 1);
        const int lineCount = static_cast<int>(std::ranges::count(text, '\n')) + 1;
        const bool isError = Strings::Contains(text, ": Error: ") || Strings::Contains(text, ": Exception: ");
        // The line count and the error check come first, because the text is moved away here. The
        // totals add up: rows of 1, 3 and 1 lines store 1, 4 and 5.
        rows.push_back({std::move(text), isError ? Palette::Rose : Palette::Cream,
                        changecolor ? changeColorA : changeColorB,
                        (rows.empty() ? 0 : rows.back().linesSoFar) + lineCount});
    }
}

void LogPanel::Show() {
    Gui::Group("Logs", [this] {
        Gui::Button("CopyLogs", "Copy to the clipboard", CopyLogs);
        Gui::Pane("LogsScrollView", {}, [this] { ShowRows(); }, Palette::Ink);
    });
}

void LogPanel::ShowRows() {
    // Has to precede the measuring below, since the row heights and text widths come from the
    // current font.
    ImGui::PushFont(GuiStyle::SmallFont());
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    // Row 2 after rows of 1 and 3 lines, at a font size of 20, starts 4 * 20 + 2 * 4 = 88 below
    // the corner. The row count itself is a valid argument and gives the bottom of the last row.
    const auto topOf = [&](std::size_t row) {
        const int linesAbove = row == 0 ? 0 : rows[row - 1].linesSoFar;
        return corner.y + static_cast<float>(linesAbove) * ImGui::GetFontSize() +
               static_cast<float>(row) * 2 * RowMargin;
    };

    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float width = std::max(widestRow, ImGui::GetContentRegionAvail().x);
    const auto isAboveView = [&](std::size_t row) { return topOf(row + 1) < list.GetClipRectMin().y; };
    std::size_t first = 0;
    // Binary search by halving steps; it works because the tops only grow. With 10 rows, 6 of them
    // above the view, step 8 is refused, 4 and 2 are taken and 1 is refused, so first is 6. With
    // no rows the step is 0 and the loop is skipped.
    for (std::size_t step = std::bit_floor(rows.size()); step > 0; step /= 2) {
        if (first + step <= rows.size() && isAboveView(first + step - 1)) first += step;
    }
    for (std::size_t index = first; index < rows.size() && topOf(index) < list.GetClipRectMax().y; ++index) {
        const Row& row = rows[index];
        const float top = topOf(index) + RowMargin;
        list.AddRectFilled({corner.x, top}, {corner.x + width, topOf(index + 1)}, GuiStyle::Packed(row.background));
        list.AddText({corner.x + 3 * RowMargin, top}, GuiStyle::Packed(row.textColor), row.text.c_str());
        // Only drawn rows are measured, so the width grows as longer rows come into view.
        widestRow = std::max(widestRow, ImGui::CalcTextSize(row.text.c_str()).x + 6 * RowMargin);
        DevGui::Instance().Record("Row", row.text);
    }

    ImGui::Dummy({widestRow, topOf(rows.size()) - corner.y});
    // Must follow the Dummy: ImGui scrolls relative to the item placed last, and 1 aligns its
    // bottom edge with the bottom of the view.
    if (std::exchange(wantsEnd, false)) ImGui::SetScrollHereY(1);
    ImGui::PopFont();
}

} // namespace gleanwick
