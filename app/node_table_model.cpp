/*
 * Holds the cells as two vectors of doubles, with NaN for a cell without a number, and a map of
 * texts for cells whose number alone would not show what was entered. Typing through setData and
 * pasting both end in Store, which decides whether a text is kept; CellText looks in the map first
 * and at the number second, and Collect turns the rows into the final nodes. x_ and y_ keep equal
 * lengths, and map keys are made from row and column, so removing rows means renumbering keys.
 */
#include "app/node_table_model.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "userspline/number_message.h"
#include "userspline/number_text.h"
#include "userspline/table_row.h"

namespace velmora {

namespace {

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

bool IsHeader(const TableRow& row) {
    const auto lower = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed().toLower();
    };
    return row.count == 2 && lower(row.cells[0].text) == QLatin1String("x") &&
           lower(row.cells[1].text) == QLatin1String("y");
}

}  // namespace

NodeTableModel::NodeTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void NodeTableModel::SetNodes(const std::vector<double>& x, const std::vector<double>& y) {
    beginResetModel();
    x_ = x;
    y_ = y;
    // Gives y the length of x: missing values become empty cells, surplus ones are dropped.
    y_.resize(x_.size(), kNoNumber);
    typed_.clear();
    endResetModel();
}

// A NaN without a kept text is an empty cell; a NaN with one is an entry that did not read as a
// number.
QString NodeTableModel::CellText(int row, int column) const {
    if (row < 0 || row >= NodeRows() || column < kX || column > kY) {
        return QString();
    }
    if (const auto it = typed_.find(Key(row, column)); it != typed_.end()) {
        return it->second;
    }
    const double v = Value(row, column);
    return std::isnan(v) ? QString() : QString::fromStdString(NumberText(v));
}

// A text equal to the number's own text needs no entry. `0.50` reads as 0.5 but is written
// differently, so it is kept; `abc` leaves NaN and is kept as well. The erase matters, since an
// old entry would hide the new number from CellText.
void NodeTableModel::Store(int row, int column, const QString& text) {
    const std::string utf8 = text.toStdString();
    double v = 0;
    const bool number = ParseNumber(utf8, &v) == NumberStatus::Ok;
    Value(row, column) = number ? v : kNoNumber;
    if ((number && NumberText(v) == utf8) || text.isEmpty()) {
        typed_.erase(Key(row, column));
    } else {
        typed_[Key(row, column)] = text;
    }
}

// Only ever grows the vectors and tells the views nothing, so callers wrap it in a model reset or
// a row insertion.
void NodeTableModel::EnsureRows(int rows) {
    if (rows > NodeRows()) {
        x_.resize(static_cast<std::size_t>(rows), kNoNumber);
        y_.resize(static_cast<std::size_t>(rows), kNoNumber);
    }
}

int NodeTableModel::Paste(int row, int column, const QString& text) {
    // At most the empty row, so a paste can append but never leaves a gap after the last node.
    row = std::max(0, std::min(row, NodeRows()));
    column = column == kY ? kY : kX;
    const QStringList lines = text.split(QLatin1Char('\n'));
    beginResetModel();
    int pasted = 0;
    bool first = true;
    for (const QString& line : lines) {
        const std::string utf8 = line.toStdString();
        const std::string_view trimmed = TrimBlanks(utf8);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        const TableRow cells = TableRow::Split(utf8);
        // Only the first line that is neither blank nor a comment can be a header; a later x,y
        // line is stored like any other row.
        if (first && IsHeader(cells)) {
            first = false;
            continue;
        }
        first = false;
        // Counts pasted rows and not lines, so skipped lines leave no holes: from row 2, a header,
        // a blank line and two data lines fill rows 2 and 3.
        const int at = row + pasted;
        EnsureRows(at + 1);
        const auto cell = [&](std::size_t c) {
            const std::string_view t = TrimBlanks(cells.cells[c].text);
            return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        };
        if (cells.count >= 2) {
            Store(at, kX, cell(0));
            Store(at, kY, cell(1));
        } else {
            Store(at, column, cell(0));
        }
        ++pasted;
    }
    endResetModel();
    return pasted;
}

// The outputs are written only when all rows have passed, so a problem leaves them as they were.
// The reported row is the table's row, with skipped empty rows counted.
std::optional<NodeTableModel::CellProblem> NodeTableModel::Collect(std::vector<double>* x,
                                                                   std::vector<double>* y) const {
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(x_.size());
    ys.reserve(y_.size());
    for (int row = 0; row < NodeRows(); ++row) {
        const QString tx = CellText(row, kX);
        const QString ty = CellText(row, kY);
        if (tx.isEmpty() && ty.isEmpty()) {
            continue;
        }
        for (const int column : {kX, kY}) {
            // A row with just one empty cell gets here too, and the empty cell is the problem.
            if (std::isnan(Value(row, column))) {
                const std::string text = CellText(row, column).toStdString();
                double unused = 0;
                std::optional<Message> problem = NumberProblem(ParseNumber(text, &unused), text);
                return CellProblem{
                    row, column,
                    problem ? std::move(*problem) : *NumberProblem(NumberStatus::NotANumber, text)};
            }
        }
        xs.push_back(Value(row, kX));
        ys.push_back(Value(row, kY));
    }
    *x = std::move(xs);
    *y = std::move(ys);
    return std::nullopt;
}

int NodeTableModel::rowCount(const QModelIndex& parent) const {
    // One more than the nodes, for the empty row at the end. A valid parent has no rows, as the
    // table is flat.
    return parent.isValid() ? 0 : NodeRows() + 1;
}

int NodeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant NodeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    return CellText(index.row(), index.column());
}

bool NodeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    const QString text = value.toString().trimmed();
    const int row = index.row();
    if (row == NodeRows()) {
        if (text.isEmpty()) {
            return false;
        }
        // Typing into the empty row makes it a node and brings a new empty row.
        beginInsertRows(QModelIndex(), row + 1, row + 1);
        // The new row is announced after the edited one: with three nodes, typing into row 3 makes
        // it a node and row 4 the empty row.
        EnsureRows(row + 1);
        endInsertRows();
    }
    Store(row, index.column(), text);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags NodeTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                           : Qt::NoItemFlags;
}

QVariant NodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    if (orientation == Qt::Horizontal) {
        return section == kX ? QStringLiteral("x") : QStringLiteral("y");
    }
    // Rows are numbered as the chart numbers its nodes, from 0; the empty row is the next one.
    return section < NodeRows() ? QString::number(section) : QStringLiteral("+");
}

bool NodeTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    // Cut off at the last node, so the empty row cannot be removed.
    const int end = std::min(row + count, NodeRows());
    if (parent.isValid() || row < 0 || row >= end) {
        return false;
    }
    beginRemoveRows(QModelIndex(), row, end - 1);
    x_.erase(x_.begin() + row, x_.begin() + end);
    y_.erase(y_.begin() + row, y_.begin() + end);
    // Texts above the removed rows keep their keys, those inside are dropped, and those below move
    // up. Removing rows 2 and 3 turns key 11 (row 5, y) into key 7 (row 3, y).
    std::unordered_map<long long, QString> kept;
    for (auto& [key, text] : typed_) {
        const int r = static_cast<int>(key / 2);
        const int c = static_cast<int>(key % 2);
        if (r < row) {
            kept.emplace(key, std::move(text));
        } else if (r >= end) {
            kept.emplace(Key(r - (end - row), c), std::move(text));
        }
    }
    typed_ = std::move(kept);
    endRemoveRows();
    return true;
}

}  // namespace velmora
