// Reading an LCD display (CMatrixStatic) back from a picture of the window
// that holds it, as a user reads it: each line must stand in its own row of
// cells, whole, with what the display says it shows.
#pragma once

#include "platform/kits/matrix_static.h"
#include "platform/ui/wnd.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {

namespace lcd_picture_detail {

// Runs of consecutive true entries: (first index, length).
inline std::vector<std::pair<int, int>> runsOf(const std::vector<bool>& marks)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        if (!marks[static_cast<size_t>(i)])
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, 1);
    }
    return runs;
}

inline QColor colourOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace lcd_picture_detail

// The faults of the display as the picture shows it, one a line ("" when
// it reads right). picture: a grab of pHolder (the display itself or a
// window it lies in). Checked for every line: its dots lie in the rows of
// its own cells, inside the picture (nothing cut at an edge); its seven dot
// rows are there; the background between two lines is at least a blank dot
// row (a dot pitch) wider than between two dot rows of a character; and the
// lit dots of each cell are those of its character.
inline std::string lcdPictureFaults(const QImage& picture, CWnd* pHolder, CMatrixStatic& lcd)
{
    using lcd_picture_detail::colourOf;
    using lcd_picture_detail::runsOf;
    std::ostringstream faults;
    CPoint origin(0, 0);
    lcd.ClientToScreen(&origin);
    pHolder->ScreenToClient(&origin);
    const QColor back = colourOf(lcd.GetBackgroundColour());
    const QColor lit = colourOf(lcd.GetLitColour());
    CRect client;
    lcd.GetClientRect(&client);
    const QRect area(origin.x, origin.y, client.Width(), client.Height());
    if (!picture.rect().contains(area))
        faults << "the display reaches past the picture\n";
    const QRect seen = area.intersected(picture.rect());
    auto ink = [&](int x, int y) { return picture.pixelColor(x, y) != back; };

    const int lines = lcd.GetLineCount();
    const int chars = lcd.GetCharsPerLine();
    std::vector<std::pair<int, int>> previousRows;
    for (int n = 0; n < lines; ++n) {
        const CRect first = lcd.GetCellRect(n, 0);
        const CRect last = lcd.GetCellRect(n, chars - 1);
        const QRect band(origin.x + first.left, origin.y + first.top, last.right - first.left, first.Height());
        if (!seen.contains(band)) {
            faults << "line " << n << " is cut at the display's edge\n";
            continue;
        }
        // The dot rows of the line, from the picture.
        std::vector<bool> rowInk(static_cast<size_t>(band.height()), false);
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right() && !rowInk[static_cast<size_t>(y - band.top())]; ++x)
                rowInk[static_cast<size_t>(y - band.top())] = ink(x, y);
        std::vector<std::pair<int, int>> rows = runsOf(rowInk);
        for (auto& r : rows)
            r.first += band.top();
        if (rows.size() != 7) {
            faults << "line " << n << " shows " << rows.size() << " dot rows, not 7\n";
            continue;
        }
        // Nothing of the line outside its own row of cells.
        const int below = n + 1 < lines ? origin.y + lcd.GetCellRect(n + 1, 0).top : seen.bottom() + 1;
        for (int y = band.bottom() + 1; y < below; ++y)
            for (int x = seen.left(); x <= seen.right(); ++x)
                if (ink(x, y)) {
                    faults << "ink between line " << n << " and the next at " << x << "," << y << "\n";
                    y = below;
                    break;
                }
        // The lines stand apart: the background between them is a dot
        // pitch wider than between the dot rows of a character.
        if (!previousRows.empty()) {
            const int inside = rows[1].first - (rows[0].first + rows[0].second);
            const int pitch = rows[1].first - rows[0].first;
            const int between = rows[0].first - (previousRows.back().first + previousRows.back().second);
            if (between < inside + pitch)
                faults << "lines " << n - 1 << " and " << n << " stand " << between
                       << " pixels apart, as close as the dot rows of a character (" << inside << ")\n";
        }
        previousRows = rows;
        // Each cell's lit dots are its character's.
        for (int c = 0; c < chars; ++c) {
            if (lcd.GetCellChar(n, c) == '\0')
                continue;
            const CRect cell = lcd.GetCellRect(n, c);
            std::vector<bool> columnInk(static_cast<size_t>(cell.Width()), false);
            for (int x = cell.left; x < cell.right; ++x)
                for (const auto& r : rows)
                    if (ink(origin.x + x, r.first))
                        columnInk[static_cast<size_t>(x - cell.left)] = true;
            const std::vector<std::pair<int, int>> columns = runsOf(columnInk);
            if (columns.size() != 5) {
                faults << "cell " << n << "," << c << " shows " << columns.size() << " dot columns, not 5\n";
                continue;
            }
            for (int dy = 0; dy < 7; ++dy)
                for (int dx = 0; dx < 5; ++dx) {
                    const bool shownLit = picture.pixelColor(origin.x + cell.left + columns[static_cast<size_t>(dx)].first,
                                                             rows[static_cast<size_t>(dy)].first) == lit;
                    if (shownLit != lcd.IsDotLit(n, c, dx, dy)) {
                        faults << "cell " << n << "," << c << " ('" << lcd.GetCellChar(n, c) << "') dot " << dx << ","
                               << dy << (shownLit ? " lit" : " dark") << "\n";
                        dy = 7;
                        break;
                    }
                }
        }
    }
    return faults.str();
}

// The display's part of a picture, enlarged so that its dots can be seen.
inline QImage lcdCloseUp(const QImage& picture, CWnd* pHolder, CMatrixStatic& lcd, int scale = 4)
{
    CPoint origin(0, 0);
    lcd.ClientToScreen(&origin);
    pHolder->ScreenToClient(&origin);
    CRect client;
    lcd.GetClientRect(&client);
    const QImage part = picture.copy(QRect(origin.x, origin.y, client.Width(), client.Height()));
    return part.scaled(part.width() * scale, part.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace velkari::test
