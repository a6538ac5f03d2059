#include "userspline/table_row.h"

namespace velmora {

TableRow TableRow::Split(std::string_view line) {
    TableRow row;
    // A line with a comma is comma-separated, and its tabs are blanks; otherwise tabs separate.
    const char separator = line.find(',') != std::string_view::npos ? ',' : '\t';
    std::size_t start = 0;
    for (;;) {
        std::size_t at = start;
        while (at < line.size() && line[at] != separator) {
            ++at;
        }
        row.cells[row.count++] = Cell{line.substr(start, at - start), start};
        if (at == line.size() || row.count == row.cells.size()) {
            return row;
        }
        start = at + 1;
    }
}

}  // namespace velmora
