// The real start-up, offscreen: the application object's InitInstance builds the main frame, the
// five task windows, the usage note and the cascade, and shows the frame maximised; the test
// then runs the event loop until every chart window has presented its first frame. Until then
// each chart renders exactly one picture, whatever its creation, fit, cascade and maximise
// asked for, and that picture is the one the window shows. The cases run in order on that one
// start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <set>

#include "app/main_frame.h"
#include "app/spline_demo_app.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "taskcharts/task_charts.h"

namespace velmora {
namespace {

// A start-up that has not painted every window by then has hung.
constexpr qint64 kGiveUpMs = 20000;

// Notes the chart windows that have received a paint event.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    std::size_t Painted() const { return painted_.size(); }

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::Paint && dynamic_cast<QtWindowHost*>(object)) {
            painted_.insert(object);
        }
        return false;
    }

private:
    std::set<QObject*> painted_;
};

CSplineDemoApp* app = nullptr;
RecordingMessageBox* messages = nullptr;
PaintWatch* watch = nullptr;

const QImage& SurfaceOf(const Chart& chart) {
    return static_cast<const QtMemoryDC*>(chart.m_dc.get())->Image();
}

TEST(StartUpRenders, OnePicturePerChartUntilTheFirstFrame) {
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(watch->Painted(), static_cast<std::size_t>(kTaskCount))
        << "not every chart window was painted";
    EXPECT_EQ(messages->Texts().size(), 1u) << "the usage note, once";
    for (int e = 0; e < kTaskCount; ++e) {
        SCOPED_TRACE(TaskTitle(e));
        const Chart* chart = frame->pChart[static_cast<std::size_t>(e)];
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->nRendered, 1);
        EXPECT_EQ(chart->bRenderPending, 0);
        EXPECT_EQ(chart->bSurfaceBlank, 0);
    }
}

// The one picture is the fitted view at the window's final size, and it is what each window
// shows: the window's own paint of it equals the surface pixel for pixel.
TEST(StartUpRenders, TheOnePictureIsTheFittedViewTheWindowShows) {
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    for (int e = 0; e < kTaskCount; ++e) {
        SCOPED_TRACE(TaskTitle(e));
        Chart* chart = frame->pChart[static_cast<std::size_t>(e)];
        ASSERT_NE(chart, nullptr);
        auto* host = dynamic_cast<QtWindowHost*>(chart->Host());
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(chart->cxClient, host->width());
        EXPECT_EQ(chart->cyClient, host->height());
        EXPECT_EQ(chart->zoomX, 1.0);
        EXPECT_EQ(chart->zoomY, 1.0);
        const QImage shown = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& surface = SurfaceOf(*chart);
        ASSERT_EQ(shown.size(),
                  QSize(chart->cxClient, chart->cyClient) * surface.devicePixelRatio());
        EXPECT_TRUE(shown == surface.copy(QRect(QPoint(0, 0), shown.size())))
            << "the window does not show its surface";
        EXPECT_EQ(chart->nRendered, 1) << "presenting the picture again rendered it again";
    }
}

// Once the windows are on the screen, a view change renders at once, exactly once.
TEST(StartUpRenders, AViewChangeAfterStartUpRendersOnce) {
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    Chart* chart = frame->pChart[0];
    ASSERT_NE(chart, nullptr);
    const int before = chart->nRendered;
    chart->ZoomIn();
    EXPECT_EQ(chart->nRendered, before + 1);
    QApplication::processEvents();
    EXPECT_EQ(chart->nRendered, before + 1);
    chart->FitAll();
    EXPECT_EQ(chart->nRendered, before + 2);
}

// A minimised window cannot be seen: a zoom there sets the view at once and renders when the
// window is shown again, once, the picture it then shows.
TEST(StartUpRenders, AMinimisedWindowRendersWhenShownAgain) {
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    Chart* chart = frame->pChart[2];
    ASSERT_NE(chart, nullptr);
    auto* host = dynamic_cast<QtWindowHost*>(chart->Host());
    ASSERT_NE(host, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(host->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMinimized();
    QApplication::processEvents();
    ASSERT_FALSE(host->isVisible());
    const int before = chart->nRendered;
    const double zoomX = chart->zoomX;
    chart->ZoomIn();
    EXPECT_EQ(chart->zoomX, zoomX * 2.0) << "the view changes at once";
    EXPECT_EQ(chart->nRendered, before) << "rendered for a window nobody can see";
    sub->showNormal();
    QElapsedTimer waited;
    waited.start();
    while (chart->nRendered == before && waited.elapsed() < kGiveUpMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(chart->nRendered, before + 1);
    const QImage shown = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& surface = SurfaceOf(*chart);
    ASSERT_EQ(shown.size(), QSize(chart->cxClient, chart->cyClient) * surface.devicePixelRatio());
    EXPECT_TRUE(shown == surface.copy(QRect(QPoint(0, 0), shown.size())));
    EXPECT_EQ(chart->nRendered, before + 1);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    velmora::RecordingMessageBox recorder;
    velmora::messages = &recorder;
    velmora::CSplineDemoApp application(argc, argv);
    velmora::app = &application;
    velmora::PaintWatch paints;
    velmora::watch = &paints;
    if (!application.InitInstance()) {
        return 1;
    }
    QElapsedTimer waited;
    waited.start();
    while (paints.Painted() < static_cast<std::size_t>(velmora::kTaskCount) &&
           waited.elapsed() < velmora::kGiveUpMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return RUN_ALL_TESTS();
}
