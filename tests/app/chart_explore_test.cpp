// Exploring the charts in the main frame offscreen, with real Qt events: the pointer readout in
// its status pane left of CAP (a node, a curve sample, empty space, the pointer leaving), the
// wheel zooming about the pointer, and the keys of the active chart window. Message boxes go to
// a recorder.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/main_frame.h"
#include "app/status_indicators.h"
#include "chart/chart.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"

using namespace velmora;

namespace {

QtWindowHost* HostOf(const Chart* chart) {
    return chart ? dynamic_cast<QtWindowHost*>(chart->Host()) : nullptr;
}

// The part of the surface the window shows; beyond it a zoomed picture may leave what it drew.
QImage SurfaceOf(const Chart* chart) {
    const QImage& image = static_cast<const QtMemoryDC*>(chart->m_dc.get())->Image();
    const qreal r = image.devicePixelRatio();
    return image.copy(0, 0, static_cast<int>(chart->cxClient * r),
                      static_cast<int>(chart->cyClient * r));
}

void Move(QWidget* w, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void Wheel(QWidget* w, QPoint pos, int delta) {
    QWheelEvent wheel(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

QString Shortest(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// A computed coordinate as the readout shows it: 15 significant digits.
QString Sample(double v) {
    return QString::number(v, 'g', 15);
}

struct View {
    double zoomX, zoomY, offX, offY, kx, ky;
    bool operator==(const View&) const = default;
};
View ViewOf(const Chart* c) {
    return {c->zoomX, c->zoomY, c->offX, c->offY, c->kx, c->ky};
}

}  // namespace

class ChartExploreTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readoutPaneLiesLeftOfCapAndStartsEmpty();
    void readoutNamesANodeACurveSampleAndEmptySpaceAndClearsOnLeave();
    void readoutNamesBothNodesWhereTask4GivesOneTwice();
    void readoutPaneKeepsItsWidthAsTheTextChanges();
    void wheelZoomsAboutThePointerAndFitAllRestoresThePicture();
    void keysReachTheActiveChartWindow();

private:
    std::unique_ptr<RecordingMessageBox> messages;
    std::unique_ptr<CMainFrame> frame;
};

void ChartExploreTest::init() {
    messages = std::make_unique<RecordingMessageBox>();
    frame = std::make_unique<CMainFrame>();
    QVERIFY(frame->LoadFrame());
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    QApplication::setActiveWindow(frame.get());
    QCoreApplication::processEvents();
}

void ChartExploreTest::cleanup() {
    frame.reset();
    messages.reset();
}

void ChartExploreTest::readoutPaneLiesLeftOfCapAndStartsEmpty() {
    const StatusIndicators* panes = frame->Indicators();
    QLabel* readout = panes->ReadoutPane();
    QVERIFY(readout->isVisible());
    QCOMPARE(readout->text(), QString());
    QVERIFY(readout->geometry().right() < panes->CapsPane()->geometry().left());
    QVERIFY(panes->ReadyPane()->geometry().right() < readout->geometry().left());
}

void ChartExploreTest::readoutNamesANodeACurveSampleAndEmptySpaceAndClearsOnLeave() {
    const Chart* chart = frame->pChart[0];
    QtWindowHost* host = HostOf(chart);
    QVERIFY(host);
    QLabel* pane = frame->Indicators()->ReadoutPane();
    const TaskData& d = frame->taskData;
    const QImage surface = SurfaceOf(chart);
    const QImage shown = host->grab().toImage();
    const View view = ViewOf(chart);

    // Node 3 of Task 0 (x = 3, y = 3 (0 * 4) + 5 = 5), the pointer two pixels off it.
    const QPoint node(chart->MapX(3) + 2, chart->MapY(d.y0[3]) - 1);
    Move(host, node);
    QCOMPARE(pane->text(),
             QString::fromUtf8("точки, через которые проводится сплайн  #3: x = 3  y = 5"));

    // Curve sample 5 lies halfway between nodes 0 and 1, a long way from both.
    const int j = 5;
    const QPoint sample(chart->MapX(d.x0Eval[j]) - 1, chart->MapY(d.y0Eval[j]) + 3);
    Move(host, sample);
    QCOMPARE(pane->text(), QString::fromUtf8("сплайн  #%1: x = %2  y = %3")
                               .arg(j)
                               .arg(Sample(d.x0Eval[j]))
                               .arg(Sample(d.y0Eval[j])));

    // Empty space above the curve, inside the plot: coordinates with a few decimals.
    const QPoint empty(chart->MapX(1.0), chart->rcPlot.top + 5);
    Move(host, empty);
    const QRegularExpression coordinates(
        QStringLiteral("^x = \\d\\.\\d{2,3}  y = \\d+\\.\\d{1,3}$"));
    QVERIFY2(coordinates.match(pane->text()).hasMatch(), qPrintable(pane->text()));
    QVERIFY(pane->text().startsWith(QStringLiteral("x = 1.0")) ||
            pane->text().startsWith(QStringLiteral("x = 0.99")));

    // The margin says nothing, and neither does the pointer once it has left.
    Move(host, QPoint(3, 3));
    QCOMPARE(pane->text(), QString());
    Move(host, node);
    QVERIFY(!pane->text().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(host, &leave);
    QCOMPARE(pane->text(), QString());

    // None of it touched the view, the picture or the screen.
    QCoreApplication::processEvents();
    QVERIFY(ViewOf(chart) == view);
    QCOMPARE(SurfaceOf(chart), surface);
    QCOMPARE(host->grab().toImage(), shown);
}

// Task 4 gives its node at 200 degrees twice, as nodes 7 and 8: the picture shows label 8 over
// label 7 there, and the readout names both.
void ChartExploreTest::readoutNamesBothNodesWhereTask4GivesOneTwice() {
    frame->PaintWindow(4);
    QCoreApplication::processEvents();
    const Chart* chart = frame->pChart[4];
    QtWindowHost* host = HostOf(chart);
    QVERIFY(host);
    const TaskData& d = frame->taskData;
    QCOMPARE(d.x4[7], d.x4[8]);
    QCOMPARE(d.y4[7], d.y4[8]);
    Move(host, QPoint(chart->MapX(d.x4[7]), chart->MapY(d.y4[7])));
    QCOMPARE(frame->Indicators()->ReadoutPane()->text(),
             QString::fromUtf8("Точки, через которые проводятся сплайны  #7, #8: x = %1  y = %2")
                 .arg(Shortest(d.x4[7]))
                 .arg(Shortest(d.y4[7])));
}

// Coordinates, a node with its legend, coordinates again, nothing: the pane takes the width of
// the widest text once and keeps it, so that nothing in the status bar moves with the pointer.
void ChartExploreTest::readoutPaneKeepsItsWidthAsTheTextChanges() {
    const Chart* chart = frame->pChart[0];
    QtWindowHost* host = HostOf(chart);
    QLabel* pane = frame->Indicators()->ReadoutPane();
    QLabel* caps = frame->Indicators()->CapsPane();
    const auto widthAt = [&](QPoint pt) {
        Move(host, pt);
        QCoreApplication::processEvents();
        frame->StatusBar()->layout()->activate();
        return pane->width();
    };
    const QPoint empty(chart->MapX(1.0), chart->rcPlot.top + 5);
    const QPoint node(chart->MapX(3), chart->MapY(frame->taskData.y0[3]));
    const int first = widthAt(empty);
    const int wide = widthAt(node);
    QVERIFY(pane->text().contains(QStringLiteral("#3")));
    QVERIFY2(wide >= pane->fontMetrics().horizontalAdvance(pane->text()),
             qPrintable(QStringLiteral("%1 for %2").arg(wide).arg(pane->text())));
    QVERIFY(wide >= first);
    const int capsAt = caps->x();
    QCOMPARE(widthAt(empty), wide);
    QCOMPARE(widthAt(QPoint(3, 3)), wide);
    QCOMPARE(caps->x(), capsAt);
}

void ChartExploreTest::wheelZoomsAboutThePointerAndFitAllRestoresThePicture() {
    const Chart* chart = frame->pChart[0];
    QtWindowHost* host = HostOf(chart);
    // The cascade has rescaled the start-up view; fit all is where the comparison starts.
    frame->actFitAll->trigger();
    const QImage fitted = SurfaceOf(chart);
    const View fittedView = ViewOf(chart);
    const QPoint pt(chart->rcPlot.left + 37, chart->rcPlot.bottom - 41);
    const double wx = chart->UnmapX(pt.x());
    const double wy = chart->UnmapY(pt.y());

    Wheel(host, pt, 120);
    QCOMPARE(chart->zoomX, 2.0);
    QCOMPARE(chart->zoomY, 2.0);
    QVERIFY(std::abs(chart->MapX(wx) - pt.x()) <= 1);
    QVERIFY(std::abs(chart->MapY(wy) - pt.y()) <= 1);
    QVERIFY(SurfaceOf(chart) != fitted);
    // A touchpad's small steps: four of 30 units make the next notch.
    for (int i = 0; i < 4; ++i) {
        Wheel(host, pt, 30);
    }
    QCOMPARE(chart->zoomX, 4.0);
    Wheel(host, pt, -240);
    QVERIFY(ViewOf(chart) == fittedView);
    // A horizontal wheel does nothing.
    QWheelEvent sideways(QPointF(pt), QPointF(host->mapToGlobal(pt)), QPoint(), QPoint(120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &sideways);
    QVERIFY(ViewOf(chart) == fittedView);

    Wheel(host, pt, 360);
    QVERIFY(SurfaceOf(chart) != fitted);
    frame->actFitAll->trigger();
    QCOMPARE(SurfaceOf(chart), fitted);
}

void ChartExploreTest::keysReachTheActiveChartWindow() {
    // Activating a chart window gives it the keys.
    Chart* chart = frame->pChart[2];
    QtWindowHost* host = HostOf(chart);
    frame->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(host->parentWidget()));
    QCoreApplication::processEvents();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(host));
    chart->FitAll();
    const View fitted = ViewOf(chart);

    struct Press {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        double zoomX, zoomY;
    };
    const Press presses[] = {
        {"'=' (the plus key of US layouts)", Qt::Key_Equal, Qt::NoModifier, 2, 2},
        {"'+'", Qt::Key_Plus, Qt::NoModifier, 4, 4},
        {"Shift '+'", Qt::Key_Plus, Qt::ShiftModifier, 8, 4},
        {"keypad '+'", Qt::Key_Plus, Qt::KeypadModifier, 16, 8},
        {"'-'", Qt::Key_Minus, Qt::NoModifier, 8, 4},
        {"Shift '_' (the minus key of US layouts)", Qt::Key_Underscore, Qt::ShiftModifier, 4, 4},
        {"Shift keypad '-'", Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier, 2, 4},
        {"Shift '=' is not the plus key", Qt::Key_Equal, Qt::ShiftModifier, 2, 4},
        {"Ctrl '+' belongs to the frame", Qt::Key_Plus, Qt::ControlModifier, 2, 4},
    };
    for (const Press& p : presses) {
        QTest::keyClick(host, p.key, p.keys);
        QVERIFY2(chart->zoomX == p.zoomX && chart->zoomY == p.zoomY,
                 qPrintable(QStringLiteral("%1: zoom (%2, %3)")
                                .arg(QString::fromUtf8(p.name))
                                .arg(chart->zoomX)
                                .arg(chart->zoomY)));
    }

    const double offX = chart->offX;
    const double offY = chart->offY;
    QTest::keyClick(host, Qt::Key_Left);
    QCOMPARE(chart->offX, offX - chart->cxClient / 10);
    QTest::keyClick(host, Qt::Key_Down);
    QCOMPARE(chart->offY, offY + chart->cyClient / 10);
    QTest::keyClick(host, Qt::Key_Home);
    QVERIFY(ViewOf(chart) == fitted);
    // The task windows behind it kept their views.
    QCOMPARE(frame->pChart[0]->zoomX, 1.0);
}

QTEST_MAIN(ChartExploreTest)
#include "chart_explore_test.moc"
