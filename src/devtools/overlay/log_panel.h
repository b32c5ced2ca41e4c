#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace gleanwick {

/// Every line that the game log has written in this run. Only the rows in view cost anything.
class LogPanel {
public:
    struct Row {
        std::string text;
        Color textColor;
        Color background;
        /// The lines of text up to and including this row's.
        int linesSoFar = 0;
    };

    void LogCallReceived(const std::vector<std::string>& lines);
    /// For the next time that it shows.
    void ScrollToEnd() { wantsEnd = true; }
    void Show();

    const std::vector<Row>& Rows() const { return rows; }

private:
    void ShowRows();

    std::vector<Row> rows;
    bool changecolor = false;
    bool wantsEnd = false;
    float widestRow = 0;
};

} // namespace gleanwick
