// Live editing in the main frame, offscreen, with real mouse and key events on the chart
// windows: off at start-up and greyed with the task charts, which keep their gestures; in a user
// chart a drag moves the node it picked and recomputes the curve, Ctrl+Z and Ctrl+Shift+Z undo and
// redo it bit for bit, the node editor's changes are steps too; Derivatives opens a window beside
// a function spline that follows every move and goes with its chart; Curvature adds one comb per
// curve. Message boxes go to a recorder.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/derivatives_chart.h"
#include "app/live_editing_commands.h"
#include "app/main_frame.h"
#include "app/node_editor_dialog.h"
#include "app/node_table_model.h"
#include "app/user_chart.h"
#include "app/user_spline_commands.h"
#include "editing/spline_derivatives.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "spline/spline.h"
#include "userspline/end_numbers.h"

using namespace velmora;

namespace {

// Null comes back both for a null chart and for a host that is not a QtWindowHost, because the
// dynamic_cast yields null. Callers that go on to parentWidget() therefore need an open chart.
QtWindowHost* HostOf(const Chart* chart) {
    return chart ? dynamic_cast<QtWindowHost*>(chart->Host()) : nullptr;
}

// Compares bit patterns instead of using ==, which is stricter for undo: 0.0 and -0.0 count as
// different here, while two NaNs with the same bits count as equal.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return false;
        }
    }
    return true;
}

// The position comes from the editing state's spline and is mapped through the chart's present
// view, so a pixel goes stale as soon as the node moves or the chart is zoomed.
QPoint NodePixel(const UserChart& chart, std::size_t k) {
    const UserSpline& s = chart.NodeEditing().Spline();
    return QPoint(chart.MapX(s.x[k]), chart.MapY(s.y[k]));
}

}  // namespace

class LiveEditingCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init() before and cleanup() after each test function, so no test sees nodes,
    // undo steps or windows left by another.
    void init();
    void cleanup();
    void offAtStartUpAndGreyedForTheTaskCharts();
    void aDragIsOneStepUndoneAndRedoneBitForBit();
    void editorChangesAreStepsToo();
    void periodicEndsMoveTogetherAndAClosedCurveFollowsItsFirstNode();
    void derivativesFollowEveryMoveBesideTheChart();
    void curvatureAddsACombPerCurve();

private:
    // Returns null when the file cannot be written, so tests check the pointer before using it.
    UserChart* Open(const QByteArray& text);
    void Drag(UserChart* chart, std::size_t k, QPoint by);

    std::unique_ptr<RecordingMessageBox> messages;
    std::unique_ptr<CMainFrame> frame;
    // Belongs to the frame: init() fetches it anew, and it must not be used once cleanup() has
    // deleted the frame.
    LiveEditingCommands* live = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
};

void LiveEditingCommandsTest::init() {
    // The recorder has to stand before the frame loads, since the start-up texts would otherwise
    // open a real box and block the run.
    messages = std::make_unique<RecordingMessageBox>();
    frame = std::make_unique<CMainFrame>();
    QVERIFY(frame->LoadFrame());
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    live = frame->LiveEditing();
    QVERIFY(live);
    // Drops what start-up reported, so that a later check for an empty list speaks for the test's
    // own steps.
    messages->Clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void LiveEditingCommandsTest::cleanup() {
    // The frame goes first, so that anything it reports while closing still finds the recorder.
    frame.reset();
    messages.reset();
    dir.reset();
}

UserChart* LiveEditingCommandsTest::Open(const QByteArray& text) {
    // Static, so the number keeps rising over the calls: two charts opened in one test, as with
    // the periodic spline and the ring, get separate files.
    static int n = 0;
    QFile f(dir->filePath(QStringLiteral("nodes%1.csv").arg(++n)));
    // write() returns the number of bytes taken, or -1, so a partial write counts as a failure as
    // well.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
        return nullptr;
    }
    // Closing flushes the buffered text; the program opens the file by name and could otherwise
    // read it empty.
    f.close();
    UserChart* chart = frame->SplineCommands()->OpenNodeFile(QFile::encodeName(f.fileName()));
    // Lets queued show and resize events run before a test turns node positions into pixels.
    QCoreApplication::processEvents();
    return chart;
}

// A press on node k, moves in ten steps to `by` from it, a release: real mouse events.
void LiveEditingCommandsTest::Drag(UserChart* chart, std::size_t k, QPoint by) {
    QtWindowHost* host = HostOf(chart);
    // Worked out once, before the press. The node follows the pointer during the drag, so asking
    // again inside the loop would add the movement twice.
    const QPoint from = NodePixel(*chart, k);
    QTest::mousePress(host, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) {
        // Built by hand so that the event says what a drag says: no button changed, the left one
        // held. For `by` (20, -60) the third step lies at 60/10, -180/10, that is (6, -18) from
        // the start, and the tenth at `by` itself.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + by * i / 10),
                         host->mapToGlobal(QPointF(from + by * i / 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once, so each step is handled before the next one is made.
        QCoreApplication::sendEvent(host, &move);
    }
    // Released where the last move ended, so the drop adds no movement of its own.
    QTest::mouseRelease(host, Qt::LeftButton, {}, from + by);
}

void LiveEditingCommandsTest::offAtStartUpAndGreyedForTheTaskCharts() {
    QVERIFY(!live->actEditMode->isChecked());
    for (QAction* a : {live->actEditMode, frame->actEditUndo, live->actRedo, live->actDerivatives,
                       live->actCurvature}) {
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    }
    // The mode's button after "?".
    const QList<QAction*> tools = frame->ToolBar()->actions();
    QCOMPARE(tools.last(), live->actEditMode);
    QCOMPARE(tools[tools.size() - 2], frame->actAppAbout);
    // Even switched on, a task chart's press zooms, and its Undo keys do nothing.
    live->actEditMode->setEnabled(true);
    // The action had to be enabled first, because trigger() does nothing on a disabled one.
    live->actEditMode->trigger();
    Chart* task = frame->pChart[0];
    // The data point (2, -1), whose y is the third entry of taskData.y0. A press right on it must
    // zoom and leave that entry alone.
    const QPoint node(task->MapX(2), task->MapY(-1));
    QTest::mouseClick(HostOf(task), Qt::LeftButton, {}, node);
    QCOMPARE(task->zoomX, 2.0);
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(task->zoomX, 2.0);
    QCOMPARE(frame->taskData.y0, (std::vector<double>{5, 1, -1, 5, 25}));
    QVERIFY(!frame->actEditUndo->isEnabled());
}

void LiveEditingCommandsTest::aDragIsOneStepUndoneAndRedoneBitForBit() {
    UserChart* chart = Open("x,y\n0,1\n1,3\n2,2\n3,4\n4,1\n");
    QVERIFY(chart);
    QVERIFY(live->actEditMode->isEnabled());
    QVERIFY(!frame->actEditUndo->isEnabled());
    // A copy, not a reference: the drags below change the chart's spline, and undo is measured
    // against these values.
    const UserSpline start = chart->Spline();
    const std::vector<double> startCurve = chart->Plot().FunctionCurve().y;

    // Off: the press zooms and nothing moves.
    Drag(chart, 2, QPoint(20, -60));
    QCOMPARE(chart->zoomX, 2.0);
    QVERIFY(chart->Spline() == start);
    // Takes back the zoom of 2 from the first drag, so that the zoom of 1.0 expected after the
    // next drag shows that the press picked a node.
    chart->FitAll();

    QTest::keyClick(frame.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(live->actEditMode->isChecked());
    QVERIFY(chart->Editing());
    Drag(chart, 2, QPoint(20, -60));
    QCOMPARE(chart->zoomX, 1.0);
    const UserSpline moved = chart->Spline();
    QCOMPARE(moved.x.size(), start.x.size());
    // Node 2 is the one dragged and is left out. QCOMPARE on doubles allows a tiny relative
    // difference; the exact comparisons follow after the undo.
    for (std::size_t k : {0u, 1u, 3u, 4u}) {
        QCOMPARE(moved.x[k], start.x[k]);
        QCOMPARE(moved.y[k], start.y[k]);
    }
    // Pixel y grows downwards, so a drag by -60 raises the node's value.
    QVERIFY(moved.y[2] > start.y[2]);
    // The chart draws the live curve, which is the plot's after the drop.
    const UserSplinePlot& plot = chart->Plot();
    // The live curve and the plot's curve are held separately. After the drop they must agree to
    // the bit, or the picture would differ from the stored spline.
    QVERIFY(SameBits(chart->NodeEditing().Live().FunctionCurve().y, plot.FunctionCurve().y));
    QVERIFY(!SameBits(plot.FunctionCurve().y, startCurve));
    // Compares addresses: the chart draws straight from the live curve's vector, so that vector
    // has to stay in place while the chart points at it.
    QCOMPARE(chart->arrays[0].pY, &chart->NodeEditing().Live().FunctionCurve().y);
    QVERIFY(frame->actEditUndo->isEnabled());
    QVERIFY(!live->actRedo->isEnabled());

    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(chart->Spline() == start);
    // Checked beside == because comparing doubles by value takes 0.0 and -0.0 for the same.
    QVERIFY(SameBits(chart->Spline().y, start.y) && SameBits(chart->Spline().x, start.x));
    QVERIFY(SameBits(chart->NodeEditing().Live().FunctionCurve().y, startCurve));
    // One undo empties the stack, which proves that the ten moves of the drag made a single step.
    QVERIFY(!frame->actEditUndo->isEnabled());
    QVERIFY(live->actRedo->isEnabled());
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(chart->Spline() == moved);
    // The menu's items do the same.
    frame->actEditUndo->trigger();
    QVERIFY(chart->Spline() == start);
    live->actRedo->trigger();
    QVERIFY(chart->Spline() == moved);
    QVERIFY(messages->Texts().empty());
}

void LiveEditingCommandsTest::periodicEndsMoveTogetherAndAClosedCurveFollowsItsFirstNode() {
    UserChart* chart = Open("# ends: periodic\n0,1\n1,3\n2,2\n3,4\n4,1\n");
    QVERIFY(chart);
    const UserSpline start = chart->Spline();
    live->actEditMode->trigger();
    Drag(chart, 4, QPoint(0, -60));
    // A reference, so it would show the undone values after the undo below; the checks on it have
    // to come first.
    const UserSpline& moved = chart->Spline();
    QVERIFY(moved.y[4] > start.y[4]);
    QCOMPARE(moved.y[0], moved.y[4]);
    QCOMPARE(moved.x, start.x);
    frame->actEditUndo->trigger();
    QVERIFY(chart->Spline() == start);

    // The closing interval runs back to wherever the first node went.
    UserChart* ring = Open(
        "# kind: curve\n# parameters: chord\n# closed: yes\n"
        "0,0\n4,0\n4,3\n0,3\n");
    QVERIFY(ring);
    // The mode switched on for the first chart still holds for this one. A second trigger here
    // would switch it off.
    Drag(ring, 0, QPoint(-40, 30));
    const UserSpline& r = ring->Spline();
    // 40 pixels left and 30 down from (0, 0) makes both coordinates negative.
    QVERIFY(r.x[0] < 0 && r.y[0] < 0);
    const PlotCurve& c = ring->NodeEditing().Live().CurveOf(Parameter::Chord);
    QCOMPARE(ring->arrays[0].pX, &c.x);
    // Four nodes on a closed curve make four intervals, 0-1, 1-2, 2-3 and 3-0, so the last point
    // lies on node 0. It is a computed point, hence the tolerance in place of a bit comparison.
    QVERIFY(std::fabs(c.x.back() - r.x[0]) < 1e-9 && std::fabs(c.y.back() - r.y[0]) < 1e-9);
    QVERIFY(messages->Texts().empty());
}

void LiveEditingCommandsTest::editorChangesAreStepsToo() {
    UserChart* chart = Open("x,y\n0,0\n1,1\n2,0\n");
    QVERIFY(chart);
    const UserSpline start = chart->Spline();
    // Stands in for running the dialog: it sets the y of row 1 to 5 and accepts without waiting
    // for a user. It must be in place before the action is triggered.
    frame->SplineCommands()->runEditor = [](NodeEditorDialog& editor) {
        editor.Table()->setData(editor.Table()->index(1, NodeTableModel::kY), QStringLiteral("5"));
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    frame->SplineCommands()->actEditNodes->trigger();
    QCOMPARE(chart->Spline().y[1], 5.0);
    // The chart and its editing state both have to take the editor's value, or the next drag would
    // start from old nodes.
    QCOMPARE(chart->NodeEditing().Spline().y[1], 5.0);
    QVERIFY(frame->actEditUndo->isEnabled());
    frame->actEditUndo->trigger();
    QVERIFY(chart->Spline() == start);
    QCOMPARE(chart->NodeEditing().Spline().y[1], 1.0);
    live->actRedo->trigger();
    QCOMPARE(chart->Spline().y[1], 5.0);
}

void LiveEditingCommandsTest::derivativesFollowEveryMoveBesideTheChart() {
    UserChart* chart = Open("x,y\n0,1\n1,3\n2,2\n3,4\n4,1\n");
    QVERIFY(chart);
    QVERIFY(live->actDerivatives->isEnabled());
    QVERIFY(!live->actCurvature->isEnabled());
    // The baseline includes this chart and the task charts, so later counts are relative: one more
    // with derivatives open.
    const int windows = static_cast<int>(frame->MdiArea()->subWindowList().size());
    live->actDerivatives->trigger();
    DerivativesChart* d = chart->NodeEditing().Derivatives();
    QVERIFY(d);
    QCOMPARE(static_cast<int>(frame->MdiArea()->subWindowList().size()), windows + 1);
    QVERIFY(live->actDerivatives->isChecked());
    // Beside it, the chart still the active window.
    QCOMPARE(frame->SplineCommands()->ActiveUserChart(), chart);
    // Host parents are the subwindows, whose geometries share the client area's coordinates and
    // can be compared directly.
    QVERIFY(!HostOf(d)->parentWidget()->geometry().intersects(
        HostOf(chart)->parentWidget()->geometry()));

    live->actEditMode->trigger();
    Drag(chart, 1, QPoint(0, 80));
    const UserChartEditing& e = chart->NodeEditing();
    std::vector<double> d1, d2;
    // The expected values come from the same routine fed with the live fit, so the window's curves
    // must match to the bit and not just closely.
    SplineDerivatives(&e.Spline().x, e.Spline().y, e.Live().FunctionCurve().fitY.B,
                      e.Live().FunctionCurve().fitY.C, e.Live().FunctionCurve().fitY.D,
                      e.Live().FunctionCurve().x, d1, d2);
    QVERIFY(SameBits(d->First(), d1));
    QVERIFY(SameBits(d->Second(), d2));
    // The first sample lies on the first node, where the offset into the cubic is 0 and the slope
    // is the linear coefficient alone.
    QCOMPARE(d->First()[0], e.Live().FunctionCurve().fitY.B[0]);

    // Unchecked it closes; checked again and its chart closed, it goes with the chart.
    live->actDerivatives->trigger();
    QTRY_COMPARE(static_cast<int>(frame->MdiArea()->subWindowList().size()), windows);
    QVERIFY(!chart->NodeEditing().Derivatives());
    live->actDerivatives->trigger();
    QVERIFY(chart->NodeEditing().Derivatives());
    HostOf(chart)->parentWidget()->close();
    // The derivatives window had raised the count to the baseline plus one; closing the chart
    // takes both away, which leaves the baseline minus one.
    QTRY_COMPARE(static_cast<int>(frame->MdiArea()->subWindowList().size()), windows - 1);
    // Both windows are gone, not only closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LiveEditingCommandsTest::curvatureAddsACombPerCurve() {
    UserChart* chart = Open(
        "# kind: curve\n# parameters: uniform, chord, centripetal\nx,y\n0,0\n1,2\n3,2.5\n4,0\n");
    QVERIFY(chart);
    QVERIFY(live->actCurvature->isEnabled());
    QVERIFY(!live->actDerivatives->isEnabled());
    const int arrays = chart->nArrays;
    live->actCurvature->trigger();
    // Three parameter choices give three curves, and so three combs appended after the existing
    // arrays.
    QCOMPARE(chart->nArrays, arrays + 3);
    QVERIFY(live->actCurvature->isChecked());
    // The second comb, since they start at index `arrays`. The reference is read again after the
    // drag, so recomputing has to leave the array entry in place.
    const ChartArray& comb = chart->arrays[static_cast<std::size_t>(arrays + 1)];
    QCOMPARE(comb.bNoRange, 1);
    QVERIFY(QString::fromUtf8(comb.legend).contains(QStringLiteral("curvature")));
    // Copies the values, because the drag refills what pY points to.
    const std::vector<double> before = *comb.pY;
    // A drag moves the combs with the curves.
    live->actEditMode->trigger();
    Drag(chart, 2, QPoint(-40, 30));
    QVERIFY(!SameBits(*comb.pY, before));
    live->actCurvature->trigger();
    QCOMPARE(chart->nArrays, arrays);
    // A task chart greys it again.
    frame->MdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(HostOf(frame->pChart[1])->parentWidget()));
    QVERIFY(!live->actCurvature->isEnabled());
    QVERIFY(!live->actEditMode->isEnabled());
    QVERIFY(!frame->actEditUndo->isEnabled());
}

QTEST_MAIN(LiveEditingCommandsTest)
#include "live_editing_commands_test.moc"
