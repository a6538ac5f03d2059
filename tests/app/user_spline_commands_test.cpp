// The Spline menu in the main frame, offscreen: its place and prompts, user charts opened from
// node files, the editor and its end conditions, saving, copying a task, dropping a file, and
// every bad input refused with its message and no chart. Message boxes go to a recorder.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/end_condition_editor.h"
#include "app/main_frame.h"
#include "app/node_editor_dialog.h"
#include "app/node_table_model.h"
#include "app/user_chart.h"
#include "app/user_spline_commands.h"
#include "chart/chart.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "spline/library_error.h"
#include "userspline/node_file_reader.h"
#include "userspline/node_file_writer.h"

using namespace velmora;

namespace {

// Climbs from the chart to its host widget and on to the MDI window that holds it. A null chart, a
// host of another type or a parent that is no sub-window gives null.
QMdiSubWindow* SubOf(const Chart* chart) {
    const auto* host = chart ? dynamic_cast<const QtWindowHost*>(chart->Host()) : nullptr;
    return host ? qobject_cast<QMdiSubWindow*>(host->parentWidget()) : nullptr;
}

// The derivatives of a spline's polynomials at its first and last node.
struct EndDerivatives {
    double firstAtStart, secondAtStart, firstAtEnd, secondAtEnd;
};

// Each piece is a cubic in the distance s from its left node, with slope B + 2Cs + 3Ds² and second
// derivative 2C + 6Ds. At the start s is 0, which leaves B[0] and 2C[0]. At the end it is the last
// piece, k = n - 2, at s = h. With B = 1, C = 2, D = 3 and h = 2 the slope is 1 + (4 + 18) * 2 =
// 45. A null X means nodes one apart; n must be at least 2.
EndDerivatives EndsOf(const std::vector<double>* X, std::size_t n, const SplineFit& f) {
    const double h = X ? (*X)[n - 1] - (*X)[n - 2] : 1.0;
    const std::size_t k = n - 2;
    return {f.B[0], 2 * f.C[0], f.B[k] + (2 * f.C[k] + 3 * f.D[k] * h) * h,
            2 * f.C[k] + 6 * f.D[k] * h};
}

void Choose(EndConditionEditor* editor, EndKind kind, const QString& value,
            const QString& second = QString()) {
    // The enum value serves as the combo box index, so the entries must stay in the order of
    // EndKind. The same holds for EndRule in the tests that set a rule.
    editor->Kind()->setCurrentIndex(static_cast<int>(kind));
    editor->Value()->setText(value);
    editor->Second()->setText(second);
}

}  // namespace

// Qt Test runs init, one test slot and cleanup in turn, so each test has a frame, a recorder and a
// folder of its own. Most tests put a function in runEditor in place of a user at the dialog,
// trigger a menu action, and then look at the active chart, the number of windows and the recorded
// messages.
class UserSplineCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void splineMenuSitsBetweenViewAndWindowWithItsPromptsAndGreying();
    void nodeFileOpensAsAUserChartInFront();
    void badInputGivesItsMessageAndNoChart();
    void editorMapsEachEndChoiceOntoTheSplinesDerivatives();
    void editorOffersNotAKnotPeriodicAndAClosedCurve();
    void editorKeepsTheTableAsTypedWhenTheLibraryRefuses();
    void editorPastesSpreadsheetRowsAndCurveParameters();
    void editNodesRecomputesTheSameWindow();
    void savedNodesReadBackAsTheSameSpline();
    void copiedTaskDrawsAsTheTaskAndLeavesItAlone();
    void droppedFileOpens();
    void userChartExportsItsPicture();

private:
    QByteArray Write(const QString& name, const QByteArray& text);
    // A freshly loaded frame has five windows, so the tests read 5 as nothing opened and 6 as one
    // chart added.
    int Windows() const { return static_cast<int>(frame->MdiArea()->subWindowList().size()); }

    // Created before the frame, so that a box raised while the frame loads is recorded too.
    std::unique_ptr<RecordingMessageBox> messages;
    std::unique_ptr<CMainFrame> frame;
    // Fetched from the frame, not owned here; it has to be fetched again for each new frame.
    UserSplineCommands* commands = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
};

void UserSplineCommandsTest::init() {
    messages = std::make_unique<RecordingMessageBox>();
    frame = std::make_unique<CMainFrame>();
    // A QVERIFY that fails in init makes Qt Test skip the test slot, so the slots can use frame
    // and commands without checking them again.
    QVERIFY(frame->LoadFrame());
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    commands = frame->SplineCommands();
    QVERIFY(commands);
    // Whatever was shown during start-up must not count in the tests that expect no message or
    // exactly one.
    messages->Clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void UserSplineCommandsTest::cleanup() {
    // The frame goes while the recorder is still there to take a message from its closing. The
    // folder goes last, and takes the files the tests wrote with it.
    frame.reset();
    messages.reset();
    dir.reset();
}

// Returns the path in the file system's encoding, the form the commands take, or an empty array if
// the file could not be written. The file is closed when f goes out of scope, so its content is on
// disk before the caller opens it. Without the Text flag the bytes are written just as given, zero
// bytes and line ends included.
QByteArray UserSplineCommandsTest::Write(const QString& name, const QByteArray& text) {
    QFile f(dir->filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
        return QByteArray();
    }
    return QFile::encodeName(f.fileName());
}

void UserSplineCommandsTest::splineMenuSitsBetweenViewAndWindowWithItsPromptsAndGreying() {
    QStringList titles;
    QMenu* spline = nullptr;
    for (QAction* popup : frame->menuBar()->actions()) {
        titles << popup->menu()->title();
        if (popup->menu()->title() == QStringLiteral("&Spline")) {
            spline = popup->menu();
        }
    }
    // Comparing the whole list checks the place of the Spline menu as well as its presence.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Spline", "&Window", "&Help"}));
    QVERIFY(spline);
    const QList<QAction*> items = spline->actions();
    // A lone "-" stands for a separator. The text after the tab is the shortcut as the menu shows
    // it, and is part of the action's text.
    const QStringList expected = {"New &Function Spline...", "New &Curve Spline...",     "-",
                                  "&Open Nodes...",          "&Save Nodes...",           "-",
                                  "&Edit Nodes...",          "Copy &Task as New Spline", "-",
                                  "Edit Nodes &Mode\tCtrl+E"};
    // Both lists are indexed together below, so their lengths must agree first.
    QCOMPARE(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (expected[i] == QStringLiteral("-")) {
            QVERIFY(items[i]->isSeparator());
            continue;
        }
        QCOMPARE(items[i]->text(), expected[i]);
        QVERIFY2(!items[i]->statusTip().isEmpty(), qPrintable(expected[i]));
    }
    // Task 0 in front: a task to copy, no user chart to save or edit.
    QVERIFY(commands->actNewFunction->isEnabled());
    QVERIFY(commands->actNewCurve->isEnabled());
    QVERIFY(commands->actOpenNodes->isEnabled());
    QVERIFY(!commands->actSaveNodes->isEnabled());
    QVERIFY(!commands->actEditNodes->isEnabled());
    QVERIFY(commands->actCopyTask->isEnabled());
    // With no window at all only New and Open can act.
    frame->MdiArea()->closeAllSubWindows();
    // The test runs outside an event loop, where objects released with deleteLater would linger;
    // this delivers their deletion now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Retried for a while, since the greying may follow the closing of the last window with a
    // delay.
    QTRY_VERIFY(!commands->actCopyTask->isEnabled());
    QVERIFY(!commands->actSaveNodes->isEnabled());
    QVERIFY(commands->actNewFunction->isEnabled() && commands->actOpenNodes->isEnabled());
}

void UserSplineCommandsTest::nodeFileOpensAsAUserChartInFront() {
    // Five nodes under a header line, so the array of nodes must end at index 4.
    const QByteArray path = Write("measured.csv", "x,y\n0,5\n1,1\n2,-1\n3,5\n4,25\n");
    UserChart* chart = commands->OpenNodeFile(path);
    QVERIFY(chart);
    QVERIFY(messages->Texts().empty());
    QCOMPARE(Windows(), 6);
    QMdiSubWindow* sub = SubOf(chart);
    QVERIFY(sub);
    QCOMPARE(sub->windowTitle(), QStringLiteral("measured.csv"));
    QCOMPARE(frame->MdiArea()->activeSubWindow(), sub);
    QVERIFY(sub->isMaximized());
    // The curve and its nodes.
    QCOMPARE(chart->nArrays, 2);
    QCOMPARE(chart->arrays[1].last, 4);
    QVERIFY(chart->nRendered >= 1);
    QVERIFY(commands->actSaveNodes->isEnabled());
    QVERIFY(commands->actEditNodes->isEnabled());
    // The chart in front is now a user chart, so saving and editing open up and there is no task
    // to copy.
    QVERIFY(!commands->actCopyTask->isEnabled());
    // The view commands reach it as they reach a task window.
    const double zoom = chart->zoomX;
    frame->actZoomIn->trigger();
    QCOMPARE(chart->zoomX, zoom * 2);
}

void UserSplineCommandsTest::badInputGivesItsMessageAndNoChart() {
    // A row fills either message or library. The first four files fail while being read, and the
    // message names the place; the last two read well, but the spline refuses their nodes.
    struct Row {
        const char* name;
        QByteArray text;
        QString message;  // after the file's name; empty: the library's message below
        std::string library;
    };
    // Columns count characters from 1: in "3,abc" the bad cell starts at column 3, and in "1," the
    // empty cell starts at 3 too, just past the end of the line. The binary row states its length
    // of 7, because a QByteArray built from the bare literal would end at the zero byte.
    const Row rows[] = {
        {"not a number", "x,y\n1,2\n3,abc\n", ", line 3, column 3: Not a number: 'abc'.", {}},
        {"empty cell", "x,y\n1,\n", ", line 2, column 3: Empty cell: a number is needed here.", {}},
        {"not finite", "1,nan\n", ", line 1, column 3: 'nan' is not a finite number.", {}},
        {"binary",
         QByteArray("x,y\n\x01\x00\x02", 7),
         ", line 2, column 2: This is not a text file: it holds a zero byte.",
         {}},
        {"too few nodes", "x,y\n1,2\n", {}, LibraryErrorText(65, 3)},
        {"x out of order", "0,0\n2,1\n1,2\n", {}, LibraryErrorText(66, 3)},
    };
    for (const Row& row : rows) {
        messages->Clear();
        // The same file is written anew for each row; opening it for writing drops the old
        // content.
        const QByteArray path = Write(QStringLiteral("bad.csv"), row.text);
        QVERIFY(!commands->OpenNodeFile(path));
        QCOMPARE(static_cast<int>(messages->Texts().size()), 1);
        const QString shown = QString::fromStdString(messages->Texts().front());
        if (row.library.empty()) {
            QCOMPARE(shown, QStringLiteral("The node file cannot be opened.\n") +
                                QFile::decodeName(path) + row.message);
        } else {
            // The library's text stands alone, without the file's name.
            QCOMPARE(shown.toStdString(), row.library);
        }
        // QVERIFY2 names the row, which a plain QCOMPARE of the count would not.
        QVERIFY2(Windows() == 5, row.name);
    }
    messages->Clear();
    // This file was never written, so the reason must come from the system.
    QVERIFY(!commands->OpenNodeFile(QFile::encodeName(dir->filePath("gone.csv"))));
    QVERIFY(QString::fromStdString(messages->Texts().front())
                .endsWith(QStringLiteral(
                    "gone.csv: The file cannot be opened: No such file or directory.")));
    QCOMPARE(Windows(), 5);
}

void UserSplineCommandsTest::editorMapsEachEndChoiceOntoTheSplinesDerivatives() {
    struct Row {
        EndKind startKind;
        QString startValue;
        EndKind endKind;
        QString endValue;
    };
    // The last row mixes the kinds, which shows that each end is set from its own fields.
    const Row rows[] = {
        {EndKind::Natural, {}, EndKind::Natural, {}},
        {EndKind::SecondDerivative, "1.5", EndKind::SecondDerivative, "-4"},
        {EndKind::FirstDerivative, "-6", EndKind::FirstDerivative, "34"},
        {EndKind::FirstDerivative, "0.25", EndKind::SecondDerivative, "2"},
    };
    for (const Row& row : rows) {
        // Stands in for the user at the dialog: it fills the form, presses OK and reports whether
        // the form closed as accepted, since accept() can refuse and leave it open. It captures
        // the locals by reference, so a new function has to be set before the command is triggered
        // in another scope.
        commands->runEditor = [&](NodeEditorDialog& editor) {
            editor.PasteText(QStringLiteral("0\t5\n1\t1\n2.5\t-1\n3\t5\n4\t25\n"));
            Choose(editor.End(NodeEditorDialog::kYStart), row.startKind, row.startValue);
            Choose(editor.End(NodeEditorDialog::kYEnd), row.endKind, row.endValue);
            editor.accept();
            return editor.result() == QDialog::Accepted;
        };
        // The trigger runs the editor function before it returns, so the results can be checked at
        // once.
        commands->actNewFunction->trigger();
        QVERIFY(messages->Texts().empty());
        auto* chart = commands->ActiveUserChart();
        QVERIFY(chart);
        const UserSpline& s = chart->Spline();
        QCOMPARE(s.x.size(), std::size_t{5});
        // The checks go to the computed polynomials and not to the stored conditions, so a value
        // passed on in the wrong form would show. The steps are uneven (1, 1.5, 0.5, 1), which
        // brings the scaling by the step into play.
        const EndDerivatives d = EndsOf(&s.x, 5, chart->Plot().FunctionCurve().fitY);
        const auto close = [](double a, double b) { return std::fabs(a - b) <= 1e-9; };
        // An empty text converts to 0, which is just what a natural end asks of its second
        // derivative.
        const double start = row.startValue.toDouble();
        const double end = row.endValue.toDouble();
        QVERIFY(close(row.startKind == EndKind::FirstDerivative ? d.firstAtStart : d.secondAtStart,
                      start));
        QVERIFY(close(row.endKind == EndKind::FirstDerivative ? d.firstAtEnd : d.secondAtEnd, end));
    }
    // Each of the four rows opened a chart of its own, and the number in the title went up with
    // each.
    QCOMPARE(SubOf(commands->ActiveUserChart())->windowTitle(), QStringLiteral("Untitled 4"));

    // The raw numbers reach the library as typed.
    commands->runEditor = [&](NodeEditorDialog& editor) {
        editor.PasteText(QStringLiteral("0,0\n1,1\n2,0\n"));
        Choose(editor.End(NodeEditorDialog::kYStart), EndKind::Raw, "1", "0");
        Choose(editor.End(NodeEditorDialog::kYEnd), EndKind::Raw, "0.5", "3");
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    commands->actNewFunction->trigger();
    const UserSpline& raw = commands->ActiveUserChart()->Spline();
    QCOMPARE(raw.yEnds.start, (EndCondition{EndKind::Raw, 1, 0}));
    QCOMPARE(raw.yEnds.end, (EndCondition{EndKind::Raw, 0.5, 3}));
}

// A rule holds both ends, and the fields of the ends it replaces are neither open nor read; a
// closed curve holds every end.
void UserSplineCommandsTest::editorOffersNotAKnotPeriodicAndAClosedCurve() {
    // Filled in by the editor function, because the dialog's state can be read only while it is
    // open.
    bool accepted = false;
    bool endsOpen = true;
    commands->runEditor = [&](NodeEditorDialog& editor) {
        // The first and last y are both 1, as a periodic spline requires.
        editor.PasteText(QStringLiteral("0\t1\n1\t3\n2.5\t-1\n4\t1\n"));
        // Text that is no number: if the field were still read, accept() would refuse the form.
        Choose(editor.End(NodeEditorDialog::kYStart), EndKind::FirstDerivative, "not read");
        editor.Rule(NodeEditorDialog::kY)->setCurrentIndex(static_cast<int>(EndRule::Periodic));
        endsOpen = editor.End(NodeEditorDialog::kYStart)->isEnabled();
        editor.accept();
        accepted = editor.result() == QDialog::Accepted;
        return accepted;
    };
    commands->actNewFunction->trigger();
    QVERIFY2(messages->Texts().empty(),
             messages->Texts().empty() ? "" : messages->Texts()[0].c_str());
    QVERIFY(accepted && !endsOpen);
    const UserSpline& periodic = commands->ActiveUserChart()->Spline();
    // Both ends are back at their defaults, so the first-derivative kind chosen above has left no
    // trace.
    QCOMPARE(periodic.yEnds, (EndConditions{{}, {}, EndRule::Periodic}));
    const EndDerivatives d =
        EndsOf(&periodic.x, 4, commands->ActiveUserChart()->Plot().FunctionCurve().fitY);
    // Equal end values come from the nodes themselves; what the periodic rule adds is that slope
    // and second derivative meet as well.
    QVERIFY(std::fabs(d.firstAtEnd - d.firstAtStart) < 1e-12);
    QVERIFY(std::fabs(d.secondAtEnd - d.secondAtStart) < 1e-12);

    // Periodic ends apart are refused in the library's words.
    commands->runEditor = [&](NodeEditorDialog& editor) {
        // The first y is 1 and the last is 2, so the ends cannot meet.
        editor.PasteText(QStringLiteral("0\t1\n1\t3\n2\t2\n"));
        editor.Rule(NodeEditorDialog::kY)->setCurrentIndex(static_cast<int>(EndRule::Periodic));
        editor.accept();
        accepted = editor.result() == QDialog::Accepted;
        return accepted;
    };
    commands->actNewFunction->trigger();
    QVERIFY(!accepted);
    // The whole list is compared, so a second message would fail the test as well.
    QCOMPARE(messages->Texts(), std::vector<std::string>{LibraryErrorText(67, 24)});
    // The recorder keeps what it has been shown, and the next step expects it to be empty.
    messages->Clear();

    // A curve offers not-a-knot but no periodic ends: it is closed as a whole.
    int curveRules = 0;
    commands->runEditor = [&](NodeEditorDialog& editor) {
        editor.PasteText(QStringLiteral("0,0\n2,0\n3,2\n1,3\n"));
        curveRules = editor.Rule(NodeEditorDialog::kX)->count();
        // The rule is chosen before the curve is closed, to see below that closing keeps it
        // although it no longer applies.
        editor.Rule(NodeEditorDialog::kX)->setCurrentIndex(static_cast<int>(EndRule::NotAKnot));
        editor.ClosedBox()->setChecked(true);
        // Either one still open would make this true, so a single check covers the y end and its
        // rule.
        endsOpen = editor.End(NodeEditorDialog::kYEnd)->isEnabled() ||
                   editor.Rule(NodeEditorDialog::kY)->isEnabled();
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    commands->actNewCurve->trigger();
    QVERIFY(messages->Texts().empty());
    QCOMPARE(curveRules, 2);
    QVERIFY(!endsOpen);
    UserChart* ring = commands->ActiveUserChart();
    QVERIFY(ring->Spline().closed);
    QCOMPARE(ring->Spline().xEnds.rule, EndRule::NotAKnot);
    // Four nodes were typed; the plot repeats the first one at the end to close the ring.
    QCOMPARE(ring->Plot().NodesX(), (std::vector<double>{0, 2, 3, 1, 0}));
    // The drawn curve must come back to x = 0 too, not just the list of nodes.
    const std::vector<double>& drawn = ring->Plot().CurveOf(Parameter::Chord).x;
    QVERIFY(!drawn.empty() && std::fabs(drawn.back()) < 1e-12);

    // Edit Nodes opens the form as the chart holds it.
    bool shownClosed = false;
    commands->runEditor = [&](NodeEditorDialog& editor) {
        shownClosed =
            editor.ClosedBox()->isChecked() && editor.Rule(NodeEditorDialog::kX)->currentIndex() ==
                                                   static_cast<int>(EndRule::NotAKnot);
        // Returning false acts as Cancel: the form is looked at and the chart stays as it is.
        return false;
    };
    commands->actEditNodes->trigger();
    QVERIFY(shownClosed);
}

// Covers both kinds of refusal: nodes the library rejects, and cells that do not read as numbers.
// In either case the form stays open, one message is shown and no window is added.
void UserSplineCommandsTest::editorKeepsTheTableAsTypedWhenTheLibraryRefuses() {
    struct Row {
        const char* paste;
        std::string message;
    };
    // Nodes are numbered from 0 in these messages, so the second row typed is node 1.
    const Row rows[] = {
        {"1.50\t2", LibraryErrorText(65, 3)},
        {"0,0\n1,1\n0.5,2\n", LibraryErrorText(66, 3)},
        {"0,0\n1,abc\n", "Node 1, y: Not a number: 'abc'."},
        {"0,0\n,1\n", "Node 1, x: Empty cell: a number is needed here."},
    };
    for (const Row& row : rows) {
        messages->Clear();
        // Starts as true, so the check below also fails if the editor function never runs.
        bool accepted = true;
        QString firstCell;
        commands->runEditor = [&](NodeEditorDialog& editor) {
            editor.PasteText(QString::fromUtf8(row.paste));
            editor.accept();
            accepted = editor.result() == QDialog::Accepted;
            firstCell = editor.Table()->CellText(0, NodeTableModel::kX);
            return accepted;
        };
        commands->actNewFunction->trigger();
        QVERIFY(!accepted);
        QCOMPARE(messages->Texts(), std::vector<std::string>{row.message});
        QCOMPARE(Windows(), 5);
    }
    // What was typed stays as typed, "1.50" included.
    messages->Clear();
    QString kept;
    commands->runEditor = [&](NodeEditorDialog& editor) {
        editor.PasteText(QStringLiteral("1.50\t2"));
        editor.accept();
        // Read inside the function, after the refusal. A table that stored the parsed number would
        // give "1.5" here.
        kept = editor.Table()->CellText(0, NodeTableModel::kX);
        return false;
    };
    commands->actNewFunction->trigger();
    QCOMPARE(kept, QStringLiteral("1.50"));
}

void UserSplineCommandsTest::editorPastesSpreadsheetRowsAndCurveParameters() {
    commands->runEditor = [&](NodeEditorDialog& editor) {
        // A header, a comment, tab-separated rows with a blank line, then one cell for y.
        editor.PasteText(QStringLiteral("x\ty\n# copied\n0\t0\n\n3\t4\r\n3,8\n7"));
        // The header, the comment and the blank line are skipped, which leaves four nodes, the
        // last with x = 7 and no y. A paste starts at the current cell, so the single 8 fills that
        // gap.
        editor.TableView()->setCurrentIndex(editor.Table()->index(3, NodeTableModel::kY));
        editor.PasteText(QStringLiteral("8"));
        editor.ParameterBox(Parameter::Uniform)->setChecked(false);
        editor.ParameterBox(Parameter::Centripetal)->setChecked(true);
        Choose(editor.End(NodeEditorDialog::kXStart), EndKind::FirstDerivative, "1");
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    commands->actNewCurve->trigger();
    QVERIFY2(messages->Texts().empty(),
             messages->Texts().empty() ? "" : messages->Texts()[0].c_str());
    UserChart* chart = commands->ActiveUserChart();
    QVERIFY(chart);
    const UserSpline& s = chart->Spline();
    QCOMPARE(s.kind, SplineKind::Curve);
    // The 3 appears twice in x, which a function spline could not take; a curve runs along its
    // parameter, so its x need not increase.
    QCOMPARE(s.x, (std::vector<double>{0, 3, 3, 7}));
    QCOMPARE(s.y, (std::vector<double>{0, 4, 8, 8}));
    // The order is uniform, chord, centripetal. Chord was never touched in the form, so it is on
    // by default.
    QCOMPARE(s.parameters, (std::array<bool, 3>{false, true, true}));
    // Chord and centripetal curves, then the nodes; the legends name the parameters.
    QCOMPARE(chart->nArrays, 3);
    QCOMPARE(QString::fromUtf8(chart->arrays[0].legend), QStringLiteral("Chord-length parameter"));
    QCOMPARE(QString::fromUtf8(chart->arrays[1].legend), QStringLiteral("Centripetal parameter"));
    const PlotCurve& chord = chart->Plot().CurveOf(Parameter::Chord);
    // The x of a curve is a spline over the parameter t, so the 1 typed for the x start is dx/dt
    // at the first node.
    const EndDerivatives dx = EndsOf(&chord.t, 4, chord.fitX);
    QVERIFY(std::fabs(dx.firstAtStart - 1) < 1e-9);
}

void UserSplineCommandsTest::editNodesRecomputesTheSameWindow() {
    UserChart* chart = commands->OpenNodeFile(Write("a.csv", "0,0\n1,1\n2,0\n"));
    QVERIFY(chart);
    // Kept as an address, to tell later whether the plot was recomputed in place.
    const std::vector<double>* curve = &chart->Plot().FunctionCurve().y;
    commands->runEditor = [&](NodeEditorDialog& editor) {
        // The form starts from the chart's nodes; one more row is typed at the end.
        const QModelIndex last = editor.Table()->index(editor.Table()->NodeRows(), 0);
        // The index lies one row past the last node, and typing there adds a node: three rows from
        // the file become four.
        editor.Table()->setData(last, QStringLiteral("3"));
        editor.Table()->setData(last.siblingAtColumn(1), QStringLiteral("-1"));
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    commands->actEditNodes->trigger();
    QCOMPARE(Windows(), 6);
    QCOMPARE(commands->ActiveUserChart(), chart);
    QCOMPARE(chart->Spline().x, (std::vector<double>{0, 1, 2, 3}));
    // The same vector as before the edit, so the chart's pointers to it still hold.
    QCOMPARE(&chart->Plot().FunctionCurve().y, curve);
    // The curve has 301 points and the nodes are four, so both arrays follow the new data and not
    // the three nodes of the file.
    QCOMPARE(chart->arrays[0].last, 300);
    QCOMPARE(chart->arrays[1].last, 3);
}

void UserSplineCommandsTest::savedNodesReadBackAsTheSameSpline() {
    commands->actCopyTask->trigger();  // Task 0, with its end slopes
    UserChart* chart = commands->ActiveUserChart();
    QVERIFY(chart);
    const QByteArray path = QFile::encodeName(dir->filePath("task0.csv"));
    QVERIFY(commands->SaveNodes(chart, path));
    QCOMPARE(SubOf(chart)->windowTitle(), QStringLiteral("task0.csv"));
    QFile f(QFile::decodeName(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file must hold exactly the text the writer makes, byte for byte.
    QCOMPARE(f.readAll().toStdString(), NodeFileText(chart->Spline()));
    UserSpline read;
    // The reader returns an error or nothing, so no value means success.
    QVERIFY(!ReadNodeFile(path.toStdString(), &read).has_value());
    // The whole spline is compared, not just the nodes: a field the writer left out would come
    // back at its default.
    QCOMPARE(read, chart->Spline());
    QCOMPARE(read.yEnds.start, (EndCondition{EndKind::FirstDerivative, -6}));

    // A folder that is not there: the system's reason, and nothing written.
    messages->Clear();
    const QByteArray bad = QFile::encodeName(dir->filePath("no/such/dir/x.csv"));
    QVERIFY(!commands->SaveNodes(chart, bad));
    QCOMPARE(static_cast<int>(messages->Texts().size()), 1);
    QVERIFY(QString::fromStdString(messages->Texts().front())
                .endsWith(QStringLiteral("No such file or directory")));
    // A failed save must not rename the window, which still stands for the last file written.
    QCOMPARE(SubOf(chart)->windowTitle(), QStringLiteral("task0.csv"));
}

void UserSplineCommandsTest::copiedTaskDrawsAsTheTaskAndLeavesItAlone() {
    frame->OnTask2();
    Chart* task = frame->pChart[2];
    QVERIFY(task);
    QCOMPARE(commands->ActiveTaskChart(), task);
    commands->OnCopyTask();
    UserChart* copy = commands->ActiveUserChart();
    QVERIFY(copy);
    QCOMPARE(Windows(), 6);
    // The task's chart is the same object as before; the copy has a window of its own.
    QCOMPARE(frame->pChart[2], task);
    QCOMPARE(copy->Spline().x, frame->taskData.x2);
    // The uniform curve is the task's own, bit for bit, in the task's colours.
    QCOMPARE(*copy->arrays[0].pX, frame->taskData.x2Uniform);
    QCOMPARE(*copy->arrays[0].pY, frame->taskData.y2Uniform);
    QCOMPARE(copy->arrays[0].pen->colour, task->arrays[0].pen->colour);
    QCOMPARE(copy->arrays[1].pen->colour, task->arrays[1].pen->colour);
    QCOMPARE(copy->arrays[2].pen->colour, task->arrays[2].pen->colour);
    // The copy draws other parameters too, so the uniform curve is left out of the range.
    QCOMPARE(copy->arrays[0].bNoRange, 1);
    // The frame is new for this test, so the numbering starts again at 1.
    QCOMPARE(SubOf(copy)->windowTitle(), QStringLiteral("Untitled 1"));
}

void UserSplineCommandsTest::droppedFileOpens() {
    const QByteArray path = Write("dropped.csv", "0,0\n1,2\n2,1\n");
    // The events hold a pointer to this object and do not copy it, so it must outlive them both.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QFile::decodeName(path))});
    const QPoint at = frame->rect().center();
    // Qt delivers a drop only where the drag was accepted before, so the enter event is sent first
    // and its answer checked.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    // Retried, so the file may also be opened after the drop event has returned.
    QTRY_COMPARE(Windows(), 6);
    QCOMPARE(SubOf(commands->ActiveUserChart())->windowTitle(), QStringLiteral("dropped.csv"));
}

void UserSplineCommandsTest::userChartExportsItsPicture() {
    // The comment line sets the kind. Read as a function, these nodes would be refused, since x
    // stays at 1 for the last two.
    QVERIFY(commands->OpenNodeFile(Write("curve.csv", "# kind: curve\n0,0\n1,0\n1,1\n")));
    const QString svg = dir->filePath("curve.svg");
    QVERIFY(frame->ExportPicture(QFile::encodeName(svg)));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The picture takes its title from the window, which is named after the file.
    QVERIFY(text.contains("<title>curve.csv</title>"));
    // The file names no parameter, so the chord-length curve is drawn by default and its legend
    // must be in the picture.
    QVERIFY(text.contains("Chord-length parameter"));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(UserSplineCommandsTest)
#include "user_spline_commands_test.moc"
