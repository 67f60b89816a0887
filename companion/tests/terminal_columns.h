// Where the cells of a terminal table's line stand, in a terminal's columns:
// a Han character, a CJK mark (，。：) and a full-width form take two, any
// other character one. Cells are apart by two blanks or more; a cell holds
// single blanks at most ("245 °C", "230 至 250 °C").
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace terminal_test {

// The first and one past the last column of each cell.
using CellColumns = std::vector<std::pair<std::size_t, std::size_t>>;

inline CellColumns CellsOf(std::string_view line) {
    CellColumns cells;
    std::size_t column = 0;
    std::size_t blanks = 0;
    bool inCell = false;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < line.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        }
        i += length;
        const std::size_t width =
            (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60) ? 2 : 1;
        if (c == ' ') {
            ++blanks;
        } else {
            if (!inCell || blanks >= 2) {
                if (inCell) {
                    cells.back().second = column - blanks;
                }
                cells.emplace_back(column, 0);
                inCell = true;
            }
            blanks = 0;
        }
        column += width;
    }
    if (inCell) {
        cells.back().second = column - blanks;
    }
    return cells;
}

// The lines of `text` from the one that starts with `first` (after its
// indentation) up to, not including, the next that starts with `end`.
inline std::vector<std::string> LinesBetween(const std::string& text, std::string_view first, std::string_view end) {
    std::vector<std::string> lines;
    bool in = false;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find('\n', from);
        to = to == std::string::npos ? text.size() : to;
        const std::string line = text.substr(from, to - from);
        const std::string_view trimmed =
            std::string_view(line).substr(std::min(line.find_first_not_of(' '), line.size()));
        if (in && trimmed.starts_with(end)) {
            break;
        }
        in = in || trimmed.starts_with(first);
        if (in) {
            lines.push_back(line);
        }
        from = to + 1;
    }
    return lines;
}

// The lines of a check table (its headings first) whose cells stand
// elsewhere than the headings': the statistic, the channel and the window
// start, the value and the share end where their headings do.
inline std::vector<std::string> LinesOutOfColumn(const std::vector<std::string>& table) {
    std::vector<std::string> off;
    if (table.empty()) {
        return off;
    }
    const CellColumns headings = CellsOf(table.front());
    for (const std::string& line : table) {
        const CellColumns cells = CellsOf(line);
        if (headings.size() != 5 || cells.size() < 5 || cells[0].first != headings[0].first ||
            cells[1].first != headings[1].first || cells[2].second != headings[2].second ||
            cells[3].first != headings[3].first || cells[4].second != headings[4].second) {
            off.push_back(line);
        }
    }
    return off;
}

}  // namespace terminal_test
