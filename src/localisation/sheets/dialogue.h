#pragma once

#include "localisation/sheets/excel_file.h"

#include <string>
#include <vector>

namespace gleanwick {

/// A sheet of spoken lines.
class Dialogue : public BaseSheet {
public:
    struct DialogueLine {
        std::string ID;
        std::string Character;
        std::string English;
        std::string Cam;
        int delay = 0;
    };

    static constexpr ExcelSheetAttribute Sheet{"ID,Character,Delay,Cam,ENG"};

    void FillFromSheetData(const ExcelFileData& sheet) override;
    void SetDialogueLines(std::vector<DialogueLine> newLines) { lines = std::move(newLines); }

    int LineCount() const { return static_cast<int>(lines.size()); }
    /// A position outside the sheet is logged and gives an empty line.
    DialogueLine GetLine(int position) const;

private:
    std::vector<DialogueLine> lines;
};

} // namespace gleanwick
