#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "userspline/message.h"

namespace velmora {

// The node table of the editor: rows of an x and a y cell, as typed or pasted, and one empty row
// at the end to type the next node into. A cell holds the number it reads as; where what was
// typed is not that number's shortest text (or no number at all), the text itself is kept beside
// it, so that the table shows what was typed while a million nodes cost two doubles a row.
class NodeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kX = 0;
    static constexpr int kY = 1;

    explicit NodeTableModel(QObject* parent = nullptr);

    void SetNodes(const std::vector<double>& x, const std::vector<double>& y);
    // The number of rows that are nodes, the empty row at the end not counted.
    int NodeRows() const { return static_cast<int>(x_.size()); }
    QString CellText(int row, int column) const;

    // Pastes rows of text copied from a spreadsheet or a file (cells separated by tabs, or by
    // commas) from `row` down, adding rows as needed: a line of two or more cells fills x and y,
    // a line of one cell the given column. Blank lines, comment lines (#) and a header row x,y
    // are skipped. Returns the number of rows pasted.
    int Paste(int row, int column, const QString& text);

    // Where a cell does not hold a number, and what is wrong with it.
    struct CellProblem {
        int row;
        int column;
        Message message;
    };
    // The nodes of the table, skipping rows whose both cells are empty; or the first cell that
    // does not hold a number.
    std::optional<CellProblem> Collect(std::vector<double>* x, std::vector<double>* y) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    static long long Key(int row, int column) { return static_cast<long long>(row) * 2 + column; }
    double& Value(int row, int column) { return column == kX ? x_[row] : y_[row]; }
    double Value(int row, int column) const { return column == kX ? x_[row] : y_[row]; }
    // Stores `text` in a cell of an existing row, as the number it reads as where it reads.
    void Store(int row, int column, const QString& text);
    void EnsureRows(int rows);

    // NaN where a cell holds no number.
    std::vector<double> x_;
    std::vector<double> y_;
    std::unordered_map<long long, QString> typed_;
};

}  // namespace velmora
