#include "userspline/table_row.h"

namespace velmora {

TableRow TableRow::Split(std::string_view line) {
    TableRow row;
    // A line with a comma is comma-separated, and its tabs are blanks; otherwise tabs separate.
    std::size_t at = line.find(',');
    const char separator = at != std::string_view::npos ? ',' : '\t';
    if (at == std::string_view::npos) {
        at = line.find('\t');
    }
    std::size_t start = 0;
    for (;;) {
        if (at == std::string_view::npos) {
            at = line.size();
        }
        row.cells[row.count++] = Cell{line.substr(start, at - start), start};
        if (at == line.size() || row.count == row.cells.size()) {
            return row;
        }
        start = at + 1;
        at = line.find(separator, start);
    }
}

}  // namespace velmora
