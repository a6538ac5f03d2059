#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "userspline/user_spline.h"
#include "userspline/user_spline_plot.h"

class QCheckBox;
class QComboBox;
class QTableView;

namespace velmora {

class EndConditionEditor;
class NodeTableModel;

// The node editor: a table of nodes to type or paste from a spreadsheet, the end conditions of
// y(x) (for a curve those of x(t) and y(t)), and a curve's parameters, any of the three shown
// together. OK computes the spline; what is wrong (a cell that is not a number, a value the
// library refuses) is shown as a message and the editor stays open with everything as typed.
class NodeEditorDialog : public QDialog {
    Q_OBJECT

public:
    // The ends in the order the form lists them: a function's two, then a curve's x(t) ends.
    enum EndSlot { kYStart, kYEnd, kXStart, kXEnd };
    // The coordinates whose ends a rule holds: y(x) or y(t), and a curve's x(t).
    enum Coordinate { kY, kX };

    // The form shows `initial`, whose kind it keeps.
    NodeEditorDialog(const UserSpline& initial, const QString& title, QWidget* parent = nullptr);
    ~NodeEditorDialog() override;

    // Reads the form and computes the spline; closes only when that succeeds.
    void accept() override;
    // After OK: the spline, computed.
    UserSplinePlot& Plot() { return plot_; }

    NodeTableModel* Table() const { return table_; }
    QTableView* TableView() const { return view_; }
    EndConditionEditor* End(EndSlot slot) const { return ends_[slot]; }
    // How a coordinate's ends are held, in the order of EndRule (a curve's offers no periodic
    // ends: it is closed as a whole); absent for a function's x.
    QComboBox* Rule(Coordinate c) const { return rules_[c]; }
    // A curve's "closed curve" choice.
    QCheckBox* ClosedBox() const { return closed_; }
    QCheckBox* ParameterBox(Parameter p) const { return parameters_[IndexOf(p)]; }
    // Pastes the clipboard's text (or `text`) at the current cell.
    void PasteClipboard();
    void PasteText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RemoveSelectedRows();
    // Leaves only the end fields that the rules and the closed-curve choice use open to typing.
    void EnableEnds();
    // The spline the form describes, or false with the problem shown and its field focused.
    bool ReadForm(UserSpline* spline);

    SplineKind kind_;
    // The ends the form was opened with.
    struct GivenEnds {
        EndConditions xEnds, yEnds;
    } given_;
    NodeTableModel* table_;
    QTableView* view_;
    std::array<EndConditionEditor*, 4> ends_{};
    std::array<QString, 4> endNames_;
    std::array<QComboBox*, 2> rules_{};
    QCheckBox* closed_ = nullptr;
    std::array<QCheckBox*, kParameterCount> parameters_{};
    UserSplinePlot plot_;
};

}  // namespace velmora
