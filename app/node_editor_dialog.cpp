/*
 * Builds a form for one spline from a node table, end condition editors and, for a curve,
 * parameter boxes, and turns the form back into a computed spline on OK. accept calls ReadForm,
 * which reads the table first, then the ends, then the remaining choices; the result goes to
 * plot_.Compute, and the dialog closes only when neither step reports a problem. Widgets that the
 * kind of spline does not need stay null in their arrays, so code that walks the arrays tests for
 * null. EnableEnds keeps the end editors in step with the rule boxes and the closed box.
 */
#include "app/node_editor_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/end_condition_editor.h"
#include "app/node_table_model.h"
#include "app/user_spline_texts.h"
#include "platform/message_box.h"

namespace velmora {

namespace {

constexpr int kTableWidth = 360;
constexpr int kTableHeight = 320;

}  // namespace

// The kind is fixed here and decides which widgets exist. The ends are copied into given_ because
// ReadForm may fall back on them after the caller's spline is gone.
NodeEditorDialog::NodeEditorDialog(const UserSpline& initial, const QString& title, QWidget* parent)
    : QDialog(parent),
      kind_(initial.kind),
      given_{initial.xEnds, initial.yEnds},
      table_(new NodeTableModel(this)),
      view_(new QTableView(this)) {
    setWindowTitle(title);
    table_->SetNodes(initial.x, initial.y);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Type the nodes, or paste rows copied from a spreadsheet or a "
                               "file: x and y separated by a tab or a comma."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    view_->setModel(table_);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setMinimumSize(kTableWidth, kTableHeight);
    // Lets eventFilter see the view's key presses before the view handles them.
    view_->installEventFilter(this);
    auto* buttons = new QVBoxLayout;
    auto* add = new QPushButton(tr("&Add Row"), this);
    auto* remove = new QPushButton(tr("&Remove Rows"), this);
    auto* paste = new QPushButton(tr("&Paste"), this);
    add->setToolTip(tr("Go to the empty row at the end to type a node"));
    remove->setToolTip(tr("Remove the rows of the selected cells"));
    paste->setToolTip(tr("Paste rows from the clipboard at the current cell (Ctrl+V)"));
    // The buttons act on the table; Enter in a field stays OK.
    for (QPushButton* b : {add, remove, paste}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    connect(add, &QPushButton::clicked, this, [this] {
        // NodeRows() is the index of the empty row after the last node: with three nodes in rows 0
        // to 2, the x cell of row 3 becomes current.
        view_->setCurrentIndex(table_->index(table_->NodeRows(), NodeTableModel::kX));
        view_->setFocus();
    });
    connect(remove, &QPushButton::clicked, this, &NodeEditorDialog::RemoveSelectedRows);
    connect(paste, &QPushButton::clicked, this, &NodeEditorDialog::PasteClipboard);
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(view_, 1);
    tableRow->addLayout(buttons);
    layout->addLayout(tableRow, 1);

    if (kind_ == SplineKind::Curve) {
        auto* group = new QGroupBox(tr("Parameters, each drawn as a curve of its own"), this);
        auto* row = new QHBoxLayout(group);
        const QString names[kParameterCount] = {tr("&Uniform"), tr("&Chord length"),
                                                tr("C&entripetal")};
        for (const Parameter p : kParameters) {
            // A reference into the array, so creating the box also fills the slot that ReadForm
            // looks at later.
            QCheckBox*& box = parameters_[IndexOf(p)];
            box = new QCheckBox(names[IndexOf(p)], group);
            box->setChecked(initial.Shows(p));
            row->addWidget(box);
        }
        parameters_[IndexOf(Parameter::Uniform)]->setToolTip(tr("t = 0, 1, 2, ..."));
        parameters_[IndexOf(Parameter::Chord)]->setToolTip(
            tr("t grows by the distance between neighbouring nodes"));
        parameters_[IndexOf(Parameter::Centripetal)]->setToolTip(
            tr("t grows by the square root of the distance between neighbouring nodes"));
        layout->addWidget(group);
    }

    auto* endsGroup = new QGroupBox(tr("End conditions"), this);
    auto* form = new QFormLayout(endsGroup);
    const bool curve = kind_ == SplineKind::Curve;
    if (curve) {
        closed_ = new QCheckBox(tr("C&losed curve"), endsGroup);
        closed_->setToolTip(
            tr("The curve returns smoothly to its first node after its last: "
               "x(t) and y(t) are periodic, and the ends below are not used"));
        closed_->setChecked(initial.closed);
        form->addRow(closed_);
        connect(closed_, &QCheckBox::toggled, this, &NodeEditorDialog::EnableEnds);
    }
    // The form shows the x(t) ends above the y(t) ends, whereas EndSlot numbers y first. endNames_
    // below is indexed by slot, so it follows EndSlot and not this order.
    const std::array<EndSlot, 4> order = {kXStart, kXEnd, kYStart, kYEnd};
    endNames_ = {curve ? tr("y(t) start") : tr("Start"), curve ? tr("y(t) end") : tr("End"),
                 tr("x(t) start"), tr("x(t) end")};
    for (const EndSlot slot : order) {
        if (!curve && (slot == kXStart || slot == kXEnd)) {
            continue;
        }
        const bool atStart = slot == kYStart || slot == kXStart;
        const Coordinate coordinate = slot == kXStart || slot == kXEnd ? kX : kY;
        const EndConditions& given = coordinate == kX ? initial.xEnds : initial.yEnds;
        // The rule box is made once for each coordinate, at its start slot, which places it above
        // both of the editors it governs.
        if (atStart) {
            QComboBox*& rule = rules_[coordinate];
            rule = new QComboBox(endsGroup);
            // In the order of EndRule.
            rule->addItem(tr("Each end its own"));
            rule->addItem(tr("Not-a-knot"));
            if (!curve) {
                rule->addItem(tr("Periodic"));
            }
            rule->setToolTip(
                tr("Each end its own: the conditions below. Not-a-knot: the first two and the "
                   "last two intervals each carry one cubic. Periodic: value, slope and "
                   "curvature at the last node continue those at the first, whose values must "
                   "be equal."));
            // The item index doubles as the EndRule value. A curve's box has only two items, so a
            // given rule of value 2 or more has no item there and falls back to 0, each end its
            // own.
            const int index = static_cast<int>(given.rule);
            rule->setCurrentIndex(index < rule->count() ? index : 0);
            const QString name = !curve             ? tr("Ends")
                                 : coordinate == kX ? tr("x(t) ends")
                                                    : tr("y(t) ends");
            form->addRow(name + QLatin1Char(':'), rule);
            connect(rule, &QComboBox::currentIndexChanged, this, &NodeEditorDialog::EnableEnds);
        }
        EndConditionEditor*& editor = ends_[slot];
        editor = new EndConditionEditor(atStart, endsGroup);
        editor->Set(atStart ? given.start : given.end);
        form->addRow(endNames_[slot] + QLatin1Char(':'), editor);
    }
    // The boxes got their values before their signals were connected, so the first state has to be
    // applied by hand, once all editors exist.
    EnableEnds();
    layout->addWidget(endsGroup);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &NodeEditorDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    // With the first cell current, a paste straight after opening starts at row 0 and overwrites
    // the nodes from there.
    view_->setCurrentIndex(table_->index(0, NodeTableModel::kX));
}

NodeEditorDialog::~NodeEditorDialog() = default;

// An end editor is open only if the curve is not closed and the rule of its coordinate is EachEnd;
// the rule boxes depend on the closed choice alone. For an open curve with not-a-knot for x(t) and
// own ends for y(t), just the two y(t) editors take input. Disabling a field does not clear it, so
// its content returns when the choice is reversed.
void NodeEditorDialog::EnableEnds() {
    const bool closed = closed_ != nullptr && closed_->isChecked();
    for (int slot = kYStart; slot <= kXEnd; ++slot) {
        EndConditionEditor* editor = ends_[static_cast<std::size_t>(slot)];
        // A function has neither x editors nor an x rule box, so this test also keeps the rule
        // pointer below from being null.
        if (editor == nullptr) {
            continue;
        }
        const QComboBox* rule = rules_[slot == kXStart || slot == kXEnd ? kX : kY];
        editor->setEnabled(!closed && rule->currentIndex() == static_cast<int>(EndRule::EachEnd));
    }
    for (QComboBox* rule : rules_) {
        if (rule != nullptr) {
            rule->setEnabled(!closed);
        }
    }
}

// Returning true ends the handling of the paste key here, so the view does not act on it as well;
// other events take the usual way.
bool NodeEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NodeEditorDialog::PasteClipboard() {
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) {
        PasteText(clipboard->text());
    }
}

// The current cell is read before Paste, since the model reset in Paste makes the view drop it.
// Afterwards the cell below the last pasted row becomes current: three rows pasted at row 2 lead
// to row 5. That row exists in any case, if only as the empty one at the end. If nothing was
// pasted, the old cell is current again.
void NodeEditorDialog::PasteText(const QString& text) {
    const QModelIndex at = view_->currentIndex();
    const int row = at.isValid() ? at.row() : table_->NodeRows();
    const int column = at.isValid() ? at.column() : NodeTableModel::kX;
    const int pasted = table_->Paste(row, column, text);
    view_->setCurrentIndex(table_->index(row + pasted, column));
}

void NodeEditorDialog::RemoveSelectedRows() {
    // A set because a row with both cells selected appears twice in the selection but may be
    // removed only once; its sorting also gives the order needed below.
    std::set<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
    }
    if (rows.empty() && view_->currentIndex().isValid()) {
        rows.insert(view_->currentIndex().row());
    }
    // From the last, so that the rows before keep their places.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The empty row at the end can be among the selected ones; removeRows returns false for it
        // and changes nothing.
        table_->removeRows(*it, 1);
    }
}

// Fills a local spline and hands it over only at the end, so *spline is untouched when the result
// is false. Reading stops at the first problem, and the table comes before the ends, so a wrong
// cell is reported ahead of a wrong end condition.
bool NodeEditorDialog::ReadForm(UserSpline* spline) {
    UserSpline s;
    s.kind = kind_;
    if (const auto problem = table_->Collect(&s.x, &s.y)) {
        // The row is shown as its index from 0, which agrees with the numbers in the table's row
        // header.
        AfxMessageBox(tr("Node %1, %2: %3")
                          .arg(problem->row)
                          .arg(problem->column == NodeTableModel::kX ? QStringLiteral("x")
                                                                     : QStringLiteral("y"),
                               MessageText(problem->message))
                          .toStdString());
        view_->setFocus();
        view_->setCurrentIndex(table_->index(problem->row, problem->column));
        return false;
    }
    const bool closed = closed_ != nullptr && closed_->isChecked();
    for (int slot = kYStart; slot <= kXEnd; ++slot) {
        const EndConditionEditor* editor = ends_[static_cast<std::size_t>(slot)];
        const bool x = slot == kXStart || slot == kXEnd;
        // Fields under a rule are not read: nothing uses what they hold.
        if (editor == nullptr || rules_[x ? kX : kY]->currentIndex() != 0) {
            continue;
        }
        // Both references lead into s, so what Read writes through &end is already in its place in
        // the result.
        EndConditions& ends = x ? s.xEnds : s.yEnds;
        EndCondition& end = slot == kYStart || slot == kXStart ? ends.start : ends.end;
        QWidget* culprit = nullptr;
        const auto problem = editor->Read(&end, &culprit);
        if (problem && closed) {
            // Kept for when the curve is opened again, and not to be refused for now.
            const EndConditions& given = x ? given_.xEnds : given_.yEnds;
            end = slot == kYStart || slot == kXStart ? given.start : given.end;
            continue;
        }
        if (problem) {
            AfxMessageBox(tr("%1: %2")
                              .arg(endNames_[static_cast<std::size_t>(slot)], MessageText(*problem))
                              .toStdString());
            culprit->setFocus();
            return false;
        }
    }
    // A rule leaves its ends no conditions of their own. A closed curve keeps the ends it shows
    // for when it is opened again.
    for (const Coordinate c : {kY, kX}) {
        EndConditions& ends = c == kX ? s.xEnds : s.yEnds;
        if (rules_[c] != nullptr && rules_[c]->currentIndex() != 0) {
            // Both ends are reset to default conditions and only the rule is kept. The cast relies
            // on the items standing in the order of EndRule.
            ends = EndConditions{{}, {}, static_cast<EndRule>(rules_[c]->currentIndex())};
        }
    }
    s.closed = closed;
    for (const Parameter p : kParameters) {
        s.parameters[IndexOf(p)] =
            parameters_[IndexOf(p)] != nullptr && parameters_[IndexOf(p)]->isChecked();
    }
    // A function has no parameter boxes, so the loop above has left false in its entries; the
    // defaults of a fresh UserSpline replace them.
    if (kind_ == SplineKind::Function) {
        s.parameters = UserSpline{}.parameters;
    }
    *spline = std::move(s);
    return true;
}

// Both early returns leave the dialog open without touching what was typed, so the next OK reads
// the form afresh. On success the result stays in plot_, where the caller gets it through Plot().
void NodeEditorDialog::accept() {
    UserSpline spline;
    if (!ReadForm(&spline)) {
        return;
    }
    // What the library refuses is shown in its own words; the form stays as it is.
    if (const std::optional<Message> refused = plot_.Compute(std::move(spline))) {
        AfxMessageBox(MessageText(*refused).toStdString());
        return;
    }
    QDialog::accept();
}

}  // namespace velmora
