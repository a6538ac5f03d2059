// The main frame offscreen: its start-up, the task buttons, the routing of the view commands, the
// failure paths of PaintWindow, and the menus, toolbar and status bar it builds. Every message box
// goes to a recorder, so that nothing blocks.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/about_box.h"
#include "app/main_frame.h"
#include "app/status_indicators.h"
#include "chart/chart.h"
#include "platform/message_box.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "tests/app/frame_test_support.h"
#include "taskcharts/task_charts.h"

using namespace velmora;

namespace {

// Texts the program shows, copied from where they are defined for the user.
const std::string kUsageNote =
    "Увеличение изображения - щелчок левой кнопкой мыши,\nуменьшение - щелчок левой кнопкой при "
    "нажатой 'Ctrl',\nперетаскивание - при нажатой правой кнопке мыши.";
// Compared whole in the failed-create test, line break included.
const std::string kCreateFailed = "!pChart[e]->Create()\nНе могу создать окно";

// The view of a chart, compared whole.
struct View {
    // The defaulted == compares the doubles exactly, so a test that expects an untouched view also
    // catches a drift in the last digit.
    double zoomX, zoomY, offX, offY, kx, ky;
    bool operator==(const View&) const = default;
};
View ViewOf(const Chart* c) {
    return {c->zoomX, c->zoomY, c->offX, c->offY, c->kx, c->ky};
}
// 17 significant digits tell any two doubles apart; with fewer, a failure could print two unequal
// views as the same text.
QString Show(const View& v) {
    return QStringLiteral("zoom (%1, %2) off (%3, %4) k (%5, %6)")
        .arg(v.zoomX, 0, 'g', 17)
        .arg(v.zoomY, 0, 'g', 17)
        .arg(v.offX, 0, 'g', 17)
        .arg(v.offY, 0, 'g', 17)
        .arg(v.kx, 0, 'g', 17)
        .arg(v.ky, 0, 'g', 17);
}

// Converted to QString so that QCOMPARE can take a whole list and print the differing text.
QStringList Texts(const RecordingMessageBox& box) {
    QStringList list;
    for (const std::string& t : box.Texts()) {
        list << QString::fromStdString(t);
    }
    return list;
}

// A closed subwindow is removed by a deferred delete, which processEvents() does not deliver
// outside a running event loop. Sending these events by hand, with null for any receiver, makes
// the deletion happen now.
void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpOpensFiveWindowsShowsTheNoteOnceAndCascades();
    void taskButtonOfAnOpenWindowKeepsItsView();
    void closingAWindowClearsItsEntryAndTheButtonOpensAFreshFittedOne();
    // Not a test itself: QtTest calls it to fill the table of rows for the function of the same
    // name.
    void closingTheActiveWindowActivatesTheOneUnderIt_data();
    void closingTheActiveWindowActivatesTheOneUnderIt();
    void viewCommandsActOnTheActiveChartOnly();
    void viewCommandsReachTheCurrentChartWhileAModalBoxIsUp();
    void viewCommandsAreGreyedWithNoChartOpen();
    void taskNumberOutOfRangeIsReportedAndTouchesNothing();
    void failedCreateIsReportedAndTheEntryCleared();
    void menusCarryTheirTextsAndGreyTheUnhandledItems();
    void toolbarHasItsThirteenEntriesWithTheirPromptsThenTheEditNodesModeButton();
    void windowMenuListsTheOpenChartsAndTileLeavesNoOverlap();
    void cascadeFollowsTheStackingOrderWithTheActiveWindowLowest();
    void tilesGiveTheFrontWindowTheFirstTileAndKeepItActive();
    void viewMenuTogglesTheBars();
    void greyedMenuItemsShowTheirPromptsWhileThePointerRestsOnThem();
    void statusBarShowsReadyAndLightsOnlyReportedLockKeys();
    void aboutBoxShowsItsTextsInOrder();

private:
    // Declared before the frame, so that it would also outlive the frame if the members were
    // simply destroyed in reverse order.
    std::unique_ptr<RecordingMessageBox> messages;
    // Behaves as the plain main frame until a test sets `failing`.
    std::unique_ptr<FailingFrame> frame;
    // What the usage note saw when it was shown: open windows, any of them visible.
    int windowsAtNote = -1;
};

void MainFrameTest::init() {
    // One test object serves all the functions, so the mark of the previous run has to be wiped;
    // -1 means the note has not been seen.
    windowsAtNote = -1;
    messages = std::make_unique<RecordingMessageBox>();
    // A sink of its own in front of the recorder notes the state at the moment of the note.
    frame = std::make_unique<FailingFrame>();
    FailingFrame* f = frame.get();
    // SetMessageBoxSink() returns the sink it replaces. Setting null for a moment is the way to
    // get hold of the recorder's own sink, which the new one then calls.
    MessageBoxSink recorder = SetMessageBoxSink(nullptr);
    SetMessageBoxSink([this, f, recorder](const std::string& text) {
        // Counts the windows at the first note; the test below -1 keeps a repeated note from
        // overwriting that number.
        if (text == kUsageNote && windowsAtNote < 0) {
            windowsAtNote = static_cast<int>(f->MdiArea()->subWindowList().size());
        }
        // Each text is passed on, so the recorder's list stays complete and in order.
        recorder(text);
    });
    // Loaded after the sink is set, because the usage note belongs to start-up and would otherwise
    // pass uncounted.
    QVERIFY(frame->LoadFrame());
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    QCoreApplication::processEvents();
}

void MainFrameTest::cleanup() {
    // The order matters: the frame goes while its messages still have a sink, then the sink, which
    // refers to both frame and recorder, and the recorder last.
    frame.reset();
    SetMessageBoxSink(nullptr);
    messages.reset();
}

void MainFrameTest::startUpOpensFiveWindowsShowsTheNoteOnceAndCascades() {
    QCOMPARE(Texts(*messages), QStringList{QString::fromStdString(kUsageNote)});
    // Five, so the note appeared after the last task window had been created and not in between.
    QCOMPARE(windowsAtNote, 5);

    const QList<QMdiSubWindow*> created = frame->MdiArea()->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(created.size(), 5);
    for (int e = 0; e < kTaskCount; ++e) {
        const Chart* chart = frame->pChart[static_cast<std::size_t>(e)];
        QVERIFY2(chart, qPrintable(QStringLiteral("task %1").arg(e)));
        QCOMPARE(chart->nIndex, e);
        // Task 0 has two arrays and the other tasks three.
        QCOMPARE(chart->nArrays, e == 0 ? 2 : 3);
        QCOMPARE(SubOf(chart)->windowTitle(), QString::fromUtf8(TaskTitle(e)));
        // Opened in the order 4, 3, 2, 1, 0.
        QCOMPARE(created[4 - e], SubOf(chart));
    }

    // Task 0 in front and active.
    const QList<QMdiSubWindow*> stacking = frame->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder runs from back to front, so the last entry is the window on top.
    QCOMPARE(stacking.last(), SubOf(frame->pChart[0]));
    // CommandTarget() gives a ChildWindow pointer; the cast brings both sides to the one type
    // QCOMPARE wants.
    QCOMPARE(frame->CommandTarget(), static_cast<ChildWindow*>(frame->pChart[0]));

    // Cascaded: none maximised, each later window right of and below the one before.
    for (int i = 0; i < created.size(); ++i) {
        QVERIFY2(!created[i]->isMaximized(), qPrintable(created[i]->windowTitle()));
        if (i > 0) {
            // Both coordinates must grow strictly. Equal x or y would mean that a window sits
            // straight above or beside the one before it.
            QVERIFY2(created[i]->x() > created[i - 1]->x() && created[i]->y() > created[i - 1]->y(),
                     qPrintable(QStringLiteral("%1 at (%2, %3) after (%4, %5)")
                                    .arg(created[i]->windowTitle())
                                    .arg(created[i]->x())
                                    .arg(created[i]->y())
                                    .arg(created[i - 1]->x())
                                    .arg(created[i - 1]->y())));
        }
    }
}

void MainFrameTest::taskButtonOfAnOpenWindowKeepsItsView() {
    Chart* two = frame->pChart[2];
    frame->actTask2->trigger();
    QCOMPARE(frame->CommandTarget(), static_cast<ChildWindow*>(two));
    frame->actZoomIn->trigger();
    const View zoomed = ViewOf(two);
    // A fitted chart has zoom 1 and one step doubles it, so the view now differs from the fitted
    // one. Had the button refitted the chart, the comparison below would show it.
    QCOMPARE(zoomed.zoomX, 2.0);

    frame->actTask0->trigger();
    frame->actTask2->trigger();
    QCOMPARE(frame->pChart[2], two);
    QCOMPARE(frame->MdiArea()->subWindowList().size(), 5);
    QVERIFY2(ViewOf(two) == zoomed, qPrintable(Show(ViewOf(two)) + " != " + Show(zoomed)));
    QCOMPARE(frame->MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), SubOf(two));
    // The one text is the start-up note: going to an open window reports nothing.
    QCOMPARE(messages->Texts().size(), std::size_t{1});
}

void MainFrameTest::closingAWindowClearsItsEntryAndTheButtonOpensAFreshFittedOne() {
    Chart* one = frame->pChart[1];
    frame->actTask2->trigger();
    frame->actZoomIn->trigger();
    SubOf(frame->pChart[2])->close();
    // The window has to be really gone before the entry and the window count are read.
    DeleteClosed();
    // The entry must turn null. A pointer left here would make the button treat the closed chart
    // as open.
    QCOMPARE(frame->pChart[2], nullptr);
    // The neighbouring entry keeps its chart, so the close cleared the right one.
    QCOMPARE(frame->pChart[1], one);
    QCOMPARE(frame->MdiArea()->subWindowList().size(), 4);

    frame->actTask2->trigger();
    Chart* fresh = frame->pChart[2];
    QVERIFY(fresh);
    QCOMPARE(frame->MdiArea()->subWindowList().size(), 5);
    QMdiSubWindow* sub = SubOf(fresh);
    QCOMPARE(sub->windowTitle(), QStringLiteral("2D сплайны. Задача 2"));
    // A window opened by its button comes up maximised, unlike the cascaded ones of start-up.
    QVERIFY(sub->isMaximized());
    QCOMPARE(fresh->nArrays, 3);
    QCOMPARE(frame->MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), sub);
    // Lets the resize of the maximised window finish; a view recorded earlier would belong to
    // another size.
    QCoreApplication::processEvents();
    // Fitted: zoom 1, and fitting again at the same size changes nothing.
    const View opened = ViewOf(fresh);
    QCOMPARE(opened.zoomX, 1.0);
    QCOMPARE(opened.zoomY, 1.0);
    // Fitting must be repeatable: at an unchanged size it gives the same scales and offsets to the
    // last bit.
    fresh->FitAll();
    QVERIFY2(ViewOf(fresh) == opened, qPrintable(Show(ViewOf(fresh)) + " != " + Show(opened)));
}

// The task whose window is the client area's current one; -1 for none.
int CurrentTask(const CMainFrame& f) {
    // The current subwindow, not the active one: the client area can have no active window while
    // it still has a current one.
    const QMdiSubWindow* current = f.MdiArea()->currentSubWindow();
    for (int e = 0; e < kTaskCount; ++e) {
        // The check for null is needed because SubOf() returns null for a closed chart. With no
        // current window, null would equal null and a closed task would be reported in place of
        // -1.
        if (current && current == SubOf(f.pChart[static_cast<std::size_t>(e)])) {
            return e;
        }
    }
    return -1;
}

// Steps: a digit presses that task's button, "c" closes the active window through its window
// menu's Close, "k" with Ctrl+W, "C" cascades; after each close the window directly under the
// closed one in the stacking order is the active one. Start-up stacks 4, 3, 2, 1, 0 from the back.
void MainFrameTest::closingTheActiveWindowActivatesTheOneUnderIt_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("activeAfterEachClose");
    // From the back the stack starts as 4, 3, 2, 1, 0. Pressing 3 gives 4, 2, 1, 0, 3 and pressing
    // 1 gives 4, 2, 0, 3, 1. Closing 1 uncovers 3, and closing 3 uncovers 0.
    QTest::newRow("3, 1, close, close") << "3 1 c c" << QList<int>{3, 0};
    QTest::newRow("3, 1, Ctrl+W twice") << "3 1 k k" << QList<int>{3, 0};
    // With no button pressed, the closes run down the start-up stack: 0 goes and 1 is active, then
    // 2, 3 and 4.
    QTest::newRow("at start-up") << "c c c c" << QList<int>{1, 2, 3, 4};
    // Task 2 closed and opened again is the newest window; pressed after it, Task 4 (the oldest)
    // is closed over it.
    QTest::newRow("reopened, cascaded") << "2 c 2 C 4 c c" << QList<int>{0, 2, 0};
}

void MainFrameTest::closingTheActiveWindowActivatesTheOneUnderIt() {
    QFETCH(QString, steps);
    QFETCH(QList<int>, activeAfterEachClose);
    // The frame is made the active window first, because the closes depend on activation and one
    // of them on a key press.
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QList<int> active;
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("C")) {
            // Cascading must leave the stacking alone. In "2 c 2 C 4 c c" it stays 4, 3, 1, 0, 2;
            // pressing 4 makes it 3, 1, 0, 2, 4, so the two closes uncover 2 and then 0.
            frame->actWindowCascade->trigger();
        } else if (step == QLatin1String("c") || step == QLatin1String("k")) {
            QMdiSubWindow* sub = frame->MdiArea()->currentSubWindow();
            QVERIFY(sub);
            if (step == QLatin1String("c")) {
                QAction* close = nullptr;
                // The marker for the access key is stripped from a copy of the text, so the menu
                // keeps its own. An item that does not match leaves the earlier find in place.
                for (QAction* a : sub->systemMenu()->actions()) {
                    close =
                        a->text().remove(QLatin1Char('&')) == QLatin1String("Close") ? a : close;
                }
                QVERIFY(close);
                close->trigger();
            } else {
                // Sent to the chart's own widget, where a user's key press would arrive, and not
                // to the frame.
                QTest::keyClick(sub->widget(), Qt::Key_W, Qt::ControlModifier);
            }
            // The deletion and the events that follow it may both move the activation, so the
            // active task is read after the two.
            DeleteClosed();
            QCoreApplication::processEvents();
            active << CurrentTask(*frame);
        } else {
            // Digits go straight to PaintWindow(), which takes the task number.
            frame->PaintWindow(step.toInt());
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(active, activeAfterEachClose);
}

void MainFrameTest::viewCommandsActOnTheActiveChartOnly() {
    frame->MdiArea()->setActiveSubWindow(SubOf(frame->pChart[1]));
    std::vector<View> before;
    for (const Chart* c : frame->pChart) {
        // Copies the numbers, as the charts themselves are about to change.
        before.push_back(ViewOf(c));
    }
    frame->actZoomInX->trigger();
    for (int e = 0; e < kTaskCount; ++e) {
        const View now = ViewOf(frame->pChart[static_cast<std::size_t>(e)]);
        if (e == 1) {
            // Zooming in x doubles that axis and must leave zoomY alone, which the next comparison
            // checks.
            QCOMPARE(now.zoomX, before[1].zoomX * 2.0);
            QCOMPARE(now.zoomY, before[1].zoomY);
        } else {
            QVERIFY2(now == before[static_cast<std::size_t>(e)],
                     qPrintable(QStringLiteral("task %1: ").arg(e) + Show(now)));
        }
    }
    frame->actFitAll->trigger();
    QCOMPARE(frame->pChart[1]->zoomX, 1.0);
}

void MainFrameTest::viewCommandsReachTheCurrentChartWhileAModalBoxIsUp() {
    frame->MdiArea()->setActiveSubWindow(SubOf(frame->pChart[3]));
    const View before = ViewOf(frame->pChart[3]);
    // The frame is the parent, as for a box that the program itself would put up.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmora"), QStringLiteral("modal"),
                    QMessageBox::Ok, frame.get());
    bool activeWhileModal = true;
    // The timer is set before exec() and fires inside the box's own event loop, so the lambda runs
    // while the box is up. With the box as context the call is dropped if the box is gone.
    QTimer::singleShot(0, &box, [&] {
        // The offscreen platform leaves the activation alone; under a window system the client
        // area has no active window while the modal box has the focus.
        frame->MdiArea()->setActiveSubWindow(nullptr);
        // Stored and checked after exec(): QVERIFY in here would return from the lambda alone, and
        // the box would stay open.
        activeWhileModal = frame->MdiArea()->activeSubWindow() != nullptr;
        frame->actZoomIn->trigger();
        // Ends exec(); without it the test would wait for a click that does not come.
        box.accept();
    });
    box.exec();
    QVERIFY(!activeWhileModal);
    // The command arrived although the client area had no active window, so its target cannot have
    // been taken from the active subwindow alone.
    QCOMPARE(frame->pChart[3]->zoomX, before.zoomX * 2.0);
    // Just dismissed: the next command still reaches it.
    frame->actZoomOut->trigger();
    // Doubling and halving are exact in binary, so the old zoom comes back without a rounding
    // difference.
    QCOMPARE(frame->pChart[3]->zoomX, before.zoomX);
}

void MainFrameTest::viewCommandsAreGreyedWithNoChartOpen() {
    // Checked before the closes, so that the greying below is known to be a change.
    QVERIFY(frame->actZoomIn->isEnabled());
    for (Chart* c : frame->pChart) {
        SubOf(c)->close();
    }
    DeleteClosed();
    QCoreApplication::processEvents();
    for (const Chart* c : frame->pChart) {
        QCOMPARE(c, nullptr);
    }
    QCOMPARE(frame->CommandTarget(), nullptr);
    for (QAction* a : {frame->actFitAll, frame->actZoomIn, frame->actZoomOut, frame->actZoomInX,
                       frame->actZoomOutX, frame->actWindowCascade, frame->actWindowTileHorz,
                       frame->actWindowTileVert}) {
        // The action's data holds its command number, which names the failing one even where a
        // text is empty.
        QVERIFY2(!a->isEnabled(), qPrintable(QString::number(a->data().toInt())));
        // Triggering a disabled action must do nothing, here with no chart to receive the command.
        a->trigger();
    }
    frame->actTask4->trigger();
    // Read straight after the button, without processing events: the commands have to be enabled
    // as part of opening the chart.
    QVERIFY(frame->actZoomIn->isEnabled());
    for (QAction* a :
         {frame->actWindowCascade, frame->actWindowTileHorz, frame->actWindowTileVert}) {
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    }
}

void MainFrameTest::taskNumberOutOfRangeIsReportedAndTouchesNothing() {
    struct Row {
        int e;
        const char* expected;  // the format of PaintWindow's message with e put in
    };
    // The values are the first above the valid 0 to 4, the first below it, and the largest int,
    // which would overflow if the range check did arithmetic such as e + 1.
    const Row rows[] = {
        {5, "CMainFrame::PaintWindow()\nНеверный параметр e=5"},
        {-1, "CMainFrame::PaintWindow()\nНеверный параметр e=-1"},
        {2147483647, "CMainFrame::PaintWindow()\nНеверный параметр e=2147483647"},
    };
    // A copy of the entries, so the comparison in the loop finds a single pointer that was changed
    // or cleared.
    const auto before = frame->pChart;
    for (const Row& row : rows) {
        // Cleared for each row, which also removes the start-up note before the first.
        messages->Clear();
        frame->PaintWindow(row.e);
        QCOMPARE(Texts(*messages), QStringList{QString::fromUtf8(row.expected)});
        QCOMPARE(frame->MdiArea()->subWindowList().size(), 5);
        QVERIFY(frame->pChart == before);
        // No override cursor may be left behind on the early return, or the whole application
        // would keep showing it.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
}

void MainFrameTest::failedCreateIsReportedAndTheEntryCleared() {
    SubOf(frame->pChart[3])->close();
    DeleteClosed();
    messages->Clear();
    // From here CreateChild() returns false, so the button takes the path for a window that could
    // not be made.
    frame->failing = true;
    frame->actTask3->trigger();
    QCOMPARE(Texts(*messages), QStringList{QString::fromStdString(kCreateFailed)});
    // The entry has to be empty again, or the next press would find a chart that has no window.
    QCOMPARE(frame->pChart[3], nullptr);
    QCOMPARE(frame->MdiArea()->subWindowList().size(), 4);
    // The failure path too must put the cursor back.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    frame->failing = false;
    frame->actTask3->trigger();
    QVERIFY(frame->pChart[3]);
    QCOMPARE(SubOf(frame->pChart[3])->windowTitle(), QString::fromUtf8(TaskTitle(3)));
    // Still the one text from the failure: the second attempt worked and reported nothing.
    QCOMPARE(messages->Texts().size(), std::size_t{1});
}

void MainFrameTest::menusCarryTheirTextsAndGreyTheUnhandledItems() {
    // The text is compared with its access key marker and with the key name after the tab, as the
    // menu stores them.
    struct Item {
        const char* text;  // "-" for a separator
        bool enabled;
    };
    struct Popup {
        const char* title;
        std::vector<Item> items;
    };
    // The main menu, item by item with its shortcut and whether it is enabled; Window lists the
    // charts after these.
    const std::vector<Popup> expected = {
        {"&File",
         {{"&New\tCtrl+N", true},
          {"&Open...\tCtrl+O", true},
          {"&Close", false},
          {"&Save\tCtrl+S", false},
          {"Save &As...", false},
          {"-", true},
          {"&Print...\tCtrl+P", false},
          {"Print Pre&view", false},
          {"P&rint Setup...", true},
          {"&Export Picture...", true},
          {"-", true},
          {"Recent File", false},
          {"-", true},
          {"E&xit", true}}},
        {"&Edit",
         {{"&Undo\tCtrl+Z", false},
          {"-", true},
          {"Cu&t\tCtrl+X", false},
          {"&Copy\tCtrl+C", false},
          {"&Paste\tCtrl+V", false}}},
        {"&View", {{"&Toolbar", true}, {"&Status Bar", true}}},
        {"&Window",
         {{"Окна &каскадом", true}, {"Окна &горизонтально", true}, {"Окна &вертикально", true}}},
        {"&Help", {{"&About Velmora...", true}}},
    };
    // The Spline menu of the user's own splines sits between View and Window (its own test
    // covers it); the others are as listed.
    QList<QAction*> popups = frame->menuBar()->actions();
    // Taken out of the local list, not of the menu bar; what remains lines up by index with the
    // expected menus.
    popups.removeIf([](const QAction* a) {
        return a->menu() && a->menu()->title() == QStringLiteral("&Spline");
    });
    QCOMPARE(popups.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t p = 0; p < expected.size(); ++p) {
        QMenu* menu = popups[static_cast<qsizetype>(p)]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString::fromUtf8(expected[p].title));
        const QList<QAction*> items = menu->actions();
        // At least as many, not exactly: the Window menu goes on with the open charts, and other
        // menus may hold more after the listed items. Stopping here on a shorter menu also keeps
        // the index below in range.
        QVERIFY2(items.size() >= static_cast<qsizetype>(expected[p].items.size()),
                 expected[p].title);
        for (std::size_t i = 0; i < expected[p].items.size(); ++i) {
            const Item& want = expected[p].items[i];
            const QAction* got = items[static_cast<qsizetype>(i)];
            const QString where = QStringLiteral("%1 item %2").arg(expected[p].title).arg(i);
            if (QString::fromUtf8(want.text) == QStringLiteral("-")) {
                QVERIFY2(got->isSeparator(), qPrintable(where));
                // A separator has no text or state worth comparing, so the remaining checks are
                // skipped.
                continue;
            }
            QCOMPARE(got->text(), QString::fromUtf8(want.text));
            QVERIFY2(got->isEnabled() == want.enabled, qPrintable(where));
        }
    }
    // No accelerators: the shortcut texts are only texts.
    for (const QAction* popup : popups) {
        // Goes over the items past the expected ones as well, but not over the Spline menu, which
        // was removed from the list above.
        for (const QAction* a : popup->menu()->actions()) {
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
        }
    }
}

void MainFrameTest::toolbarHasItsThirteenEntriesWithTheirPromptsThenTheEditNodesModeButton() {
    struct Entry {
        int id;  // 0 for a separator
        const char* prompt;
        const char* tooltip;
    };
    // Five tasks, a separator, five view commands, a separator and About make the thirteen. An
    // empty string demands an empty prompt or tooltip; it does not mean that the check is skipped.
    const Entry expected[] = {
        {ID_TASK_0, "", ""},
        {ID_TASK_1, "", ""},
        {ID_TASK_2, "", ""},
        {ID_TASK_3, "", ""},
        {ID_TASK_4, "", ""},
        {0, "", ""},
        {ID_FIT_ALL, "", ""},
        {ID_ZOOM_IN, "", ""},
        {ID_ZOOM_OUT, "", ""},
        {ID_ZOOM_IN_X, "", ""},
        {ID_ZOOM_OUT_X, "", ""},
        {0, "", ""},
        {ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
    };
    // The thirteen entries of the task and view commands, then live editing's button after "?".
    const QList<QAction*> actions = frame->ToolBar()->actions();
    // The count comes first because the entries are then read by fixed index, up to 13.
    QCOMPARE(actions.size(), qsizetype{14});
    QAction* editMode = actions[13];
    QCOMPARE(editMode->toolTip(), QStringLiteral("Edit Nodes Mode"));
    QVERIFY(!editMode->statusTip().isEmpty());
    QVERIFY(editMode->isCheckable() && !editMode->isChecked());
    QVERIFY(!editMode->isEnabled());  // Task 0 in front
    QCOMPARE(editMode->icon().pixmap(QSize(20, 15)).size(), QSize(20, 15));
    // An icon with some colour in it, as opposed to one drawn in greys throughout.
    QVERIFY(!editMode->icon().pixmap(QSize(20, 15)).toImage().allGray());
    QCOMPARE(frame->ToolBar()->iconSize(), QSize(20, 15));
    for (int i = 0; i < 13; ++i) {
        const Entry& want = expected[i];
        QAction* got = actions[i];
        if (want.id == 0) {
            QVERIFY(got->isSeparator());
            continue;
        }
        QCOMPARE(got->data().toInt(), want.id);
        QCOMPARE(got->statusTip(), QString::fromUtf8(want.prompt));
        QCOMPARE(got->toolTip(), QString::fromUtf8(want.tooltip));
        const QPixmap image = got->icon().pixmap(QSize(20, 15));
        QCOMPARE(image.size(), QSize(20, 15));
        // The task buttons and Fit All may be grey and the others must show colour. The test for
        // the tasks goes by number, so the ids up to ID_TASK_4 have to stay the tasks' own.
        QVERIFY2(!image.toImage().allGray() || want.id <= ID_TASK_4 || want.id == ID_FIT_ALL,
                 qPrintable(QString::number(want.id)));
    }
    // A chart window's own menu prompts too.
    QStringList systemPrompts;
    for (const QAction* a : SubOf(frame->pChart[0])->systemMenu()->actions()) {
        if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Close")) {
            systemPrompts << a->statusTip();
        }
    }
    // Comparing with a list of one checks two things: a single item is called Close, and it
    // carries this prompt.
    QCOMPARE(
        systemPrompts,
        QStringList{QStringLiteral("Close the active window and prompts to save the documents")});
    // The menu prompts from the string table.
    QCOMPARE(frame->actFileNew->statusTip(), QStringLiteral("Create a new document"));
    QCOMPARE(frame->actWindowTileVert->statusTip(),
             QStringLiteral("Arrange windows as non-overlapping tiles"));
    QCOMPARE(frame->actAppExit->statusTip(),
             QStringLiteral("Quit the application; prompts to save documents"));
}

void MainFrameTest::windowMenuListsTheOpenChartsAndTileLeavesNoOverlap() {
    frame->MdiArea()->setActiveSubWindow(SubOf(frame->pChart[2]));
    // Emitted by hand in place of opening the menu, since this signal is what brings the list of
    // charts up to date.
    emit frame->WindowMenu()->aboutToShow();
    QStringList listed;
    QString checked;
    const QList<QAction*> items = frame->WindowMenu()->actions();
    // Items 0 to 2 arrange the windows and item 3 is the separator, so the charts start at 4.
    for (qsizetype i = 4; i < items.size(); ++i) {
        listed << items[i]->text();
        if (items[i]->isChecked()) {
            checked = items[i]->text();
        }
    }
    QVERIFY(items[3]->isSeparator());
    // Numbered in order of creation, so Task 4, opened first, has number 1 and Task 0 number 5,
    // whatever the stacking.
    const QStringList want = {
        QStringLiteral("&1 2D сплайны. Задача 4"), QStringLiteral("&2 2D сплайны. Задача 3"),
        QStringLiteral("&3 2D сплайны. Задача 2"), QStringLiteral("&4 2D сплайны. Задача 1"),
        QStringLiteral("&5 Сплайн y(x). Задача 0")};
    QCOMPARE(listed, want);
    // The mark is on the active chart, Task 2, third in the list.
    QCOMPARE(checked, want[2]);
    // The first listed chart, so Task 4 has to become the command target.
    items[4]->trigger();
    QCOMPARE(frame->CommandTarget(), static_cast<ChildWindow*>(frame->pChart[4]));

    for (QAction* tile : {frame->actWindowTileHorz, frame->actWindowTileVert}) {
        tile->trigger();
        const QList<QMdiSubWindow*> subs = frame->MdiArea()->subWindowList();
        const QRect room = frame->MdiArea()->viewport()->rect();
        int area = 0;
        for (int i = 0; i < subs.size(); ++i) {
            QVERIFY(room.contains(subs[i]->geometry()));
            area += subs[i]->width() * subs[i]->height();
            // Starting at i + 1 visits each pair once, ten pairs for five windows.
            for (int j = i + 1; j < subs.size(); ++j) {
                QVERIFY2(!subs[i]->geometry().intersects(subs[j]->geometry()),
                         qPrintable(subs[i]->windowTitle() + " / " + subs[j]->windowTitle()));
            }
        }
        // The windows lie inside the area and do not overlap, so equal sums mean that they cover
        // it without a gap.
        QCOMPARE(area, room.width() * room.height());
    }
}

// The captions of a window in the client area's coordinates: the strip above its contents.
QRect CaptionOf(const QMdiSubWindow* sub) {
    // The top of the contents in the window's own coordinates, which is also the height of
    // everything above them.
    const int contentsTop = sub->widget()->mapTo(sub, QPoint(0, 0)).y();
    return QRect(sub->x(), sub->y(), sub->width(), contentsTop);
}

// Keeps the order it is given, so a failed cascade check prints the windows from back to front.
QString Describe(const QList<QMdiSubWindow*>& windows) {
    QStringList parts;
    for (const QMdiSubWindow* sub : windows) {
        parts
            << QStringLiteral("%1 at (%2, %3)").arg(sub->windowTitle()).arg(sub->x()).arg(sub->y());
    }
    return parts.join(QStringLiteral("; "));
}

void MainFrameTest::cascadeFollowsTheStackingOrderWithTheActiveWindowLowest() {
    // Tile first, so that the cascade has to move every window; then 2 and 4 to the front, which
    // makes the stacking order 3, 1, 0, 2, 4 from the back, unlike the order of creation.
    frame->actWindowTileVert->trigger();
    // From 4, 3, 2, 1, 0 this gives 4, 3, 1, 0, 2, and Task 4 then moves from the back to the
    // front: 3, 1, 0, 2, 4.
    frame->actTask2->trigger();
    frame->actTask4->trigger();
    QMdiSubWindow* four = SubOf(frame->pChart[4]);
    QCOMPARE(frame->MdiArea()->currentSubWindow(), four);

    frame->actWindowCascade->trigger();
    QCoreApplication::processEvents();
    const QList<QMdiSubWindow*> stacking = frame->MdiArea()->subWindowList(QMdiArea::StackingOrder);
    const QList<QMdiSubWindow*> expected = {SubOf(frame->pChart[3]), SubOf(frame->pChart[1]),
                                            SubOf(frame->pChart[0]), SubOf(frame->pChart[2]), four};
    // The cascade moves and sizes the windows but must not restack them, even if it activates them
    // on the way.
    QCOMPARE(stacking, expected);
    QCOMPARE(frame->MdiArea()->currentSubWindow(), four);
    QCOMPARE(frame->CommandTarget(), static_cast<ChildWindow*>(frame->pChart[4]));

    const QRect room = frame->MdiArea()->viewport()->rect();
    for (qsizetype i = 0; i < stacking.size(); ++i) {
        const QMdiSubWindow* sub = stacking[i];
        QVERIFY2(!sub->isMaximized() && room.contains(sub->geometry()),
                 qPrintable(Describe(stacking)));
        // One size for the five of them, so the offset between neighbours is what leaves each
        // caption uncovered.
        QCOMPARE(sub->size(), four->size());
        if (i > 0) {
            // Each window right of and below the one behind it: Task 4, in front, lowest.
            QVERIFY2(sub->x() > stacking[i - 1]->x() && sub->y() > stacking[i - 1]->y(),
                     qPrintable(Describe(stacking)));
        }
        // No window in front of it covers any of its caption.
        const QRect caption = CaptionOf(sub);
        // Guards the loop below: a strip without height would not show that the title can be read.
        QVERIFY(caption.height() > 0);
        // Later entries lie in front, so those are the ones that could cover this caption.
        for (qsizetype j = i + 1; j < stacking.size(); ++j) {
            QVERIFY2(!stacking[j]->geometry().intersects(caption),
                     qPrintable(sub->windowTitle() + " under " + stacking[j]->windowTitle() + ": " +
                                Describe(stacking)));
        }
    }
}

void MainFrameTest::tilesGiveTheFrontWindowTheFirstTileAndKeepItActive() {
    for (QAction* tile : {frame->actWindowTileHorz, frame->actWindowTileVert}) {
        // Pressing 3 and then 1 puts Task 1 in front with Task 3 next. It is done anew in each
        // round, so the second arrangement does not depend on what the first left.
        frame->actTask3->trigger();
        frame->actTask1->trigger();
        QMdiSubWindow* one = SubOf(frame->pChart[1]);
        tile->trigger();
        QCoreApplication::processEvents();
        // The corner of the client area is the first tile.
        QCOMPARE(one->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(frame->MdiArea()->currentSubWindow(), one);
        QCOMPARE(frame->MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), one);
        // The window that was next in the stacking gets the second tile.
        const QMdiSubWindow* three = SubOf(frame->pChart[3]);
        const bool horizontal = tile == frame->actWindowTileHorz;
        // Horizontal here means side by side: the second tile starts where the first one's width
        // ends. Vertical puts it below, at the first one's height.
        QVERIFY2(horizontal ? three->y() == 0 && three->x() == one->width()
                            : three->x() == 0 && three->y() == one->height(),
                 qPrintable(QStringLiteral("%1: Task 3 at (%2, %3)")
                                .arg(tile->text())
                                .arg(three->x())
                                .arg(three->y())));
    }
}

// Opens the popup titled `title` with a real click on the menu bar.
QMenu* OpenPopup(QMainWindow* frame, const char* title) {
    // Returns null when no menu has the title. The click lands in the middle of the title, in the
    // menu bar's coordinates, so the popup opens as it does for a user.
    for (QAction* popup : frame->menuBar()->actions()) {
        if (popup->menu() && popup->menu()->title() == QString::fromUtf8(title)) {
            QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {},
                              frame->menuBar()->actionGeometry(popup).center());
            return popup->menu();
        }
    }
    return nullptr;
}

void MainFrameTest::greyedMenuItemsShowTheirPromptsWhileThePointerRestsOnThem() {
    struct Row {
        const char* menu;
        QAction* item;
        const char* prompt;  // the first field of the item's string
    };
    const Row rows[] = {
        {"&File", frame->actFileClose, "Close the active document"},
        {"&File", frame->actFileSave, "Save the active document"},
        {"&File", frame->actFileSaveAs, "Save the active document with a new name"},
        {"&File", frame->actFilePrint, "Print the active document"},
        {"&File", frame->actFilePrintPreview, "Display full pages"},
        {"&File", frame->actFileMru, "Open this document"},
        {"&Edit", frame->actEditUndo, "Undo the last action"},
        {"&Edit", frame->actEditCut, "Cut the selection and put it on the Clipboard"},
        {"&Edit", frame->actEditCopy, "Copy the selection and put it on the Clipboard"},
        {"&Edit", frame->actEditPaste, "Insert Clipboard contents"},
    };
    QStatusBar* bar = frame->StatusBar();
    for (const Row& row : rows) {
        // The row has to be greyed to begin with, as enabled items are covered at the end of the
        // test.
        QVERIFY2(!row.item->isEnabled(), row.prompt);
        QMenu* menu = OpenPopup(frame.get(), row.menu);
        QVERIFY(menu);
        // The popup may need a few turns of the event loop to appear, and its item positions are
        // taken after that.
        QTRY_VERIFY(menu->isVisible());
        // Opening alone shows no prompt, so the text that follows comes from the pointer.
        QCOMPARE(bar->currentMessage(), QString());
        const QRect at = menu->actionGeometry(row.item);
        // An item missing from this menu would give an empty rectangle, and the pointer would then
        // rest on nothing useful.
        QVERIFY2(at.isValid(), row.prompt);
        QTest::mouseMove(menu, at.center());
        QCOMPARE(bar->currentMessage(), QString::fromUtf8(row.prompt));
        // The prompt and "Ready" share the left of the bar, so the pane has to give way while a
        // prompt shows.
        QVERIFY(!frame->Indicators()->ReadyPane()->isVisible());
        // Along the item the prompt stays.
        QTest::mouseMove(menu, at.center() + QPoint(at.width() / 4, 0));
        QCOMPARE(bar->currentMessage(), QString::fromUtf8(row.prompt));

        // On a separator, or off the menu, "Ready" comes back.
        const QList<QAction*> items = menu->actions();
        // The first separator of the menu; both menus in the table have one.
        const auto separator =
            std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); });
        QVERIFY(separator != items.end());
        QTest::mouseMove(menu, menu->actionGeometry(*separator).center());
        QCOMPARE(bar->currentMessage(), QString());
        QVERIFY(frame->Indicators()->ReadyPane()->isVisible());

        // Back on the greyed item, then closing the menu takes the prompt away too.
        QTest::mouseMove(menu, at.center());
        QCOMPARE(bar->currentMessage(), QString::fromUtf8(row.prompt));
        menu->hide();
        QCoreApplication::processEvents();
        // Hiding the menu sends no move off the item, so the prompt has to be cleared by the
        // closing itself.
        QCOMPARE(bar->currentMessage(), QString());
    }

    // An enabled item keeps its own prompt, also straight after a greyed one.
    QMenu* file = OpenPopup(frame.get(), "&File");
    QTRY_VERIFY(file->isVisible());
    QTest::mouseMove(file, file->actionGeometry(frame->actFileSave).center());
    // Straight from the greyed item to an enabled one: clearing the first prompt must not wipe out
    // the second.
    QTest::mouseMove(file, file->actionGeometry(frame->actFileOpen).center());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Open an existing document"));
    file->hide();
}

void MainFrameTest::viewMenuTogglesTheBars() {
    QVERIFY(frame->ToolBar()->isVisible());
    frame->actViewToolbar->trigger();
    QVERIFY(!frame->ToolBar()->isVisible());
    // The check mark has to follow the bar, so that the next trigger shows it again.
    QVERIFY(!frame->actViewToolbar->isChecked());
    frame->actViewToolbar->trigger();
    QVERIFY(frame->ToolBar()->isVisible());

    QVERIFY(frame->StatusBar()->isVisible());
    frame->actViewStatusBar->trigger();
    QVERIFY(!frame->StatusBar()->isVisible());
    frame->actViewStatusBar->trigger();
    QVERIFY(frame->StatusBar()->isVisible());
}

void MainFrameTest::statusBarShowsReadyAndLightsOnlyReportedLockKeys() {
    StatusIndicators* panes = frame->Indicators();
    QCOMPARE(panes->ReadyPane()->text(), QStringLiteral("Ready"));
    // Offscreen there is no keyboard state to read: all unlit.
    QCOMPARE(LockKeyState::Query().has_value(), false);
    // An unknown state shows as empty text, the same as a key that is off.
    QCOMPARE(panes->CapsPane()->text(), QString());
    QCOMPARE(panes->NumPane()->text(), QString());
    QCOMPARE(panes->ScrollPane()->text(), QString());

    struct Row {
        const char* name;
        LockKeyState state;
        const char* caps;
        const char* num;
        const char* scroll;
    };
    // The order of the flags is caps, num, scroll. The second row follows a lit CAP and expects it
    // empty, so showing a state must also put out what it does not report.
    const Row rows[] = {
        {"caps", {true, false, false}, "CAP", "", ""},
        {"num+scroll", {false, true, true}, "", "NUM", "SCRL"},
        {"none", {false, false, false}, "", "", ""},
    };
    for (const Row& row : rows) {
        panes->Show(row.state);
        QCOMPARE(panes->CapsPane()->text(), QString::fromUtf8(row.caps));
        QCOMPARE(panes->NumPane()->text(), QString::fromUtf8(row.num));
        QCOMPARE(panes->ScrollPane()->text(), QString::fromUtf8(row.scroll));
    }
    panes->Show(std::nullopt);
    QCOMPARE(panes->CapsPane()->text(), QString());

    // A prompt hides "Ready" and it comes back when the prompt goes.
    frame->StatusBar()->showMessage(frame->actFileNew->statusTip());
    // A temporary message takes the place of the normal panes for as long as it stands.
    QVERIFY(!panes->ReadyPane()->isVisible());
    frame->StatusBar()->clearMessage();
    QVERIFY(panes->ReadyPane()->isVisible());
}

void MainFrameTest::aboutBoxShowsItsTextsInOrder() {
    // Shown with show() and not exec(), so the test can go on to inspect it.
    CAboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Velmora"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    std::vector<std::pair<int, QString>> texts;
    const QLabel* icon = nullptr;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        // The icon is told from the texts by its empty text, as there is no name to look it up by.
        if (label->text().isEmpty()) {
            icon = label;
        } else {
            // Kept with its height in the box, because findChildren() does not promise the order
            // seen on screen.
            texts.emplace_back(label->y(), label->text());
            QVERIFY2(about.rect().contains(label->geometry()), qPrintable(label->text()));
        }
    }
    // Pairs sort by y first, which puts the texts in reading order from top to bottom.
    std::sort(texts.begin(), texts.end());
    QCOMPARE(texts.size(), std::size_t{4});
    QCOMPARE(texts[0].second, QStringLiteral("Velmora Version 1.1"));
    QCOMPARE(texts[1].second, QStringLiteral("Примеры построения кубических сплайнов"));
    QVERIFY(icon);
    // Read after the check on `icon`, which is null if no label without text was found.
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    const auto* ok = about.findChild<QPushButton*>();
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Includes the icon's label: none of them may reach under the button.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        QVERIFY2(!label->geometry().intersects(ok->geometry()), qPrintable(label->text()));
    }
    // The button was found as a pointer to const, while the click needs one it may change.
    QTest::mouseClick(const_cast<QPushButton*>(ok), Qt::LeftButton);
    // The braces turn the enumerator into an int, the type result() returns, as QCOMPARE needs
    // equal types.
    QCOMPARE(about.result(), int{QDialog::Accepted});
}

// Supplies main() with a QApplication and runs the private slots as tests. The generated file
// included after it is needed because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
