#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

// One line of a node table, as a file or a spreadsheet's clipboard gives it: cells separated by
// commas, or by tabs in a line without a comma, so that CSV (blanks and tabs around its cells
// allowed) and a spreadsheet's tab-separated rows both read.
struct TableRow {
    struct Cell {
        std::string_view text;  // with the blanks around it
        std::size_t offset;     // of its first byte in the line
    };
    // The first two cells; a third when the line has more than two.
    std::array<Cell, 3> cells{};
    std::size_t count = 0;

    static TableRow Split(std::string_view line);
};

}  // namespace velmora
