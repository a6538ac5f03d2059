// A chart in the Qt window host, driven by real Qt mouse events and looked at through the widget's
// own paint: click zoom, the inverted band, the pan preview and its re-render, the minimised
// window, the surface that is never reallocated, and (run again with QT_SCALE_FACTOR=2) the same
// geometry with a sharp picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

// The host's client area; within the offscreen screen even at scale 2 (400 x 400 window pixels),
// so that the whole client area lies on the surface.
constexpr QSize kClient(360, 280);
constexpr QRgb kChartBackground = 0xFFFFFFD9;  // brushBack 0xD9FFFF as an image pixel

struct Curve {
    Curve() {
        for (int j = 0; j <= 40; ++j) {
            x.push_back(j * 0.25);
            y.push_back(std::sin(j * 0.25));
        }
    }
    std::vector<double> x;
    std::vector<double> y;
};

std::unique_ptr<Chart> MakeChart(const Curve& curve, int bZoomXY, int bFreeAspect) {
    zoomFactor = 2.0;
    auto chart = std::make_unique<Chart>(0);
    chart->SetMode(bZoomXY, bFreeAspect);
    chart->SetAxes(1.0, 1.0, "x", "y");
    chart->AddArray(&curve.x, &curve.y, nullptr, 0xC80000, 2, "sin", 0, 0);
    return chart;
}

// The device pixel ratio the registration runs this test at (VELMORA_EXPECT_DPR), so that a run
// meant for a scaled screen cannot pass unscaled; 0 in a run by hand without it.
qreal RegisteredRatio() {
    bool ok = false;
    const double ratio = qEnvironmentVariable("VELMORA_EXPECT_DPR").toDouble(&ok);
    return ok ? ratio : 0.0;
}

void ExpectRegisteredRatio(const QWidget& host, const QImage& surface) {
    const qreal want = RegisteredRatio();
    if (want > 0) {
        EXPECT_EQ(host.devicePixelRatioF(), want) << "the window's device pixel ratio";
        EXPECT_EQ(surface.devicePixelRatio(), want) << "the surface's device pixel ratio";
    }
}

// A chart window in an MDI area, created the way the frame creates one: hosted, sized, then
// asked to build its surface.
class HostedChart {
public:
    explicit HostedChart(int bZoomXY = 1, int bFreeAspect = 0) {
        area.resize(kClient + QSize(60, 80));
        chart = MakeChart(curve, bZoomXY, bFreeAspect).release();
        host = new QtWindowHost(chart);
        sub = area.addSubWindow(host);
        area.show();
        sub->showNormal();
        sub->resize(sub->size() - host->size() + kClient);
        QApplication::processEvents();
        chart->OnCreateClient();
        QApplication::processEvents();
        ExpectRegisteredRatio(*host, Surface());
    }

    const QImage& Surface() const { return static_cast<QtMemoryDC*>(chart->m_dc.get())->Image(); }
    QImage Shown() const { return host->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    qreal Ratio() const { return Surface().devicePixelRatio(); }
    // What the window system shows of the host once pending paints ran: the repaint manager paints
    // only the areas that changed. Not the widget's own paint (Shown()): that is a paint request,
    // which has the chart paint again.
    QImage Presented() const {
        QApplication::processEvents();
        const qreal r = Ratio();
        const QRect client(host->mapTo(&area, QPoint(0, 0)) * r, host->size() * r);
        const QImage all = host->screen()
                               ->grabWindow(area.winId())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
        if (all.size() == area.size() * r) {
            return all.copy(client);
        }
        // The offscreen platform's grab of a scaled window stops at its size in window pixels.
        // What that platform presents is the window's backing store: read it there.
        QPaintDevice* store = area.backingStore()->paintDevice();
        if (store->devType() != QInternal::Image) {
            ADD_FAILURE() << "neither the grab nor the backing store shows the window";
            return QImage();
        }
        return static_cast<const QImage*>(store)
            ->convertToFormat(QImage::Format_RGB32)
            .copy(client);
    }

    Curve curve;
    QMdiArea area;
    Chart* chart = nullptr;  // owned by host
    QtWindowHost* host = nullptr;
    QMdiSubWindow* sub = nullptr;
};

void SendMove(QWidget* w, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = {}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton,
                     buttons, keys);
    QApplication::sendEvent(w, &move);
}

// Compares the shown device pixels with `expected(x, y)` in device pixels and reports the first
// few differences.
void ExpectPixels(const QImage& shown, const std::function<QRgb(int, int)>& expected,
                  const std::string& what) {
    ASSERT_FALSE(shown.isNull()) << what << ": no picture";
    int failures = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb want = expected(x, y);
            const QRgb got = shown.pixel(x, y);
            if (want != got && ++failures <= 5) {
                ADD_FAILURE() << what << ": device pixel (" << x << ", " << y << ") expected 0x"
                              << std::hex << want << " actual 0x" << got << std::dec;
            }
        }
    }
    EXPECT_EQ(failures, 0) << what;
}

// Saved for a look when VELMORA_SNAPSHOT_DIR names a folder.
void Snapshot(const QImage& image, const char* name) {
    const QString dir = qEnvironmentVariable("VELMORA_SNAPSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString suffix = QString::number(image.devicePixelRatio());
        image.save(QDir(dir).filePath(QString("%1-x%2.png").arg(name, suffix)));
    }
}

struct ClickCase {
    const char* name;
    int bZoomXY;
    Qt::KeyboardModifiers keys;
    double fx;  // expected factor on zoomX, from the exact flag test
    double fy;
};

TEST(ChartWindowHost, RealClicksZoomByTheExactFlagSet) {
    const ClickCase cases[] = {
        {"click", 1, {}, 2.0, 2.0},
        {"Ctrl-click", 1, Qt::ControlModifier, 0.5, 0.5},
        {"Ctrl+Shift-click", 1, Qt::ControlModifier | Qt::ShiftModifier, 2.0, 2.0},
        {"Ctrl-click, x-only chart", 0, Qt::ControlModifier, 0.5, 1.0},
        {"click, x-only chart", 0, {}, 2.0, 1.0},
    };
    for (const ClickCase& c : cases) {
        HostedChart t(c.bZoomXY, 0);
        QTest::mouseClick(t.host, Qt::LeftButton, c.keys, QPoint(50, 40));
        EXPECT_EQ(t.chart->zoomX, c.fx) << c.name;
        EXPECT_EQ(t.chart->zoomY, c.fy) << c.name;
    }
}

bool OnOutline(const Rect& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom &&
           (x == rc.left || x == rc.right - 1 || y == rc.top || y == rc.bottom - 1);
}

// The band inverts exactly the outline's pixels of the picture, and erasing it restores the
// picture bit for bit.
TEST(ChartWindowHost, RubberBandInvertsExactlyAndVanishesOnRelease) {
    HostedChart t(0, 0);
    // Each step is presented before the next, so that a band left behind would show.
    QTest::mousePress(t.host, Qt::LeftButton, {}, QPoint(100, 100));
    t.Presented();
    SendMove(t.host, QPoint(130, 120), Qt::LeftButton);
    t.Presented();
    SendMove(t.host, QPoint(50, 60), Qt::LeftButton);
    EXPECT_EQ(t.chart->bDragged, 1);
    const Rect band{50, 60, 100, 100};
    ASSERT_EQ(t.chart->rcDrag, band);
    const QImage surface = t.Surface();
    const qreal r = t.Ratio();
    const QImage presented = t.Presented();
    const QImage shown = t.Shown();
    Snapshot(shown, "band");
    ExpectPixels(
        shown,
        [&](int x, int y) {
            const QRgb p = surface.pixel(x, y);
            return OnOutline(band, static_cast<int>(x / r), static_cast<int>(y / r))
                       ? (p ^ 0x00FFFFFF)
                       : p;
        },
        "band (50, 60, 100, 100)");
    EXPECT_TRUE(presented == shown) << "the window system shows another band";

    QTest::mouseRelease(t.host, Qt::LeftButton, {}, QPoint(50, 60));
    // A counted drag in an x-only chart refits the view, which renders a new picture.
    EXPECT_EQ(t.chart->zoomX, 1.0);
    const QImage after = t.Surface();
    ExpectPixels(
        t.Shown(), [&](int x, int y) { return after.pixel(x, y); }, "after release");
    ExpectPixels(
        t.Presented(), [&](int x, int y) { return after.pixel(x, y); },
        "shown by the window system after release");
}

TEST(ChartWindowHost, RightDragShowsTheShiftedPictureAndRerendersAtTheOrigin) {
    HostedChart t;
    const int cx = t.chart->cxClient;
    const int cy = t.chart->cyClient;
    ASSERT_EQ(QSize(cx, cy), kClient);
    const qreal r = t.Ratio();
    const double offX = t.chart->offX;
    const double offY = t.chart->offY;

    QTest::mousePress(t.host, Qt::RightButton, {}, QPoint(200, 150));
    SendMove(t.host, QPoint(215, 140), Qt::RightButton);
    SendMove(t.host, QPoint(230, 130), Qt::RightButton);
    EXPECT_EQ(t.chart->xBlit, 30);
    EXPECT_EQ(t.chart->yBlit, -20);
    EXPECT_EQ(t.chart->offX, offX + 30);
    EXPECT_EQ(t.chart->offY, offY - 20);
    EXPECT_EQ(t.host->cursor().shape(), Qt::SizeAllCursor);

    const QImage surface = t.Surface();
    const int mx = cx / 2;
    const int my = cy / 2;
    // Window pixel (x, y) shows the picture's (x - 30, y + 20), the background where the shift
    // uncovers the window, and the black cross-hair on top.
    const auto panned = [&](bool crossHair) {
        return [&, crossHair](int dx, int dy) -> QRgb {
            const int x = static_cast<int>(dx / r);
            const int y = static_cast<int>(dy / r);
            if (crossHair && ((y == my && x >= mx - 10 && x < mx + 10) ||
                              (x == mx && y >= my - 10 && y < my + 10))) {
                return 0xFF000000;
            }
            if (x - 30 < 0 || y + 20 >= cy) {
                return kChartBackground;
            }
            return surface.pixel(dx - static_cast<int>(30 * r), dy + static_cast<int>(20 * r));
        };
    };
    const QImage preview = t.Presented();
    Snapshot(preview, "pan");
    ExpectPixels(preview, panned(true), "pan preview by (+30, -20)");

    // A paint request from the system during the drag copies the picture at the shift again,
    // over the cross-hair.
    ExpectPixels(t.Shown(), panned(false), "paint during the drag");

    QTest::mouseRelease(t.host, Qt::RightButton, {}, QPoint(230, 130));
    EXPECT_EQ(t.chart->xBlit, 0);
    EXPECT_EQ(t.chart->yBlit, 0);
    const QImage rendered = t.Surface();
    const QImage shown = t.Presented();
    Snapshot(shown, "pan-released");
    ExpectPixels(
        shown, [&](int x, int y) { return rendered.pixel(x, y); }, "after release");
}

TEST(ChartWindowHost, MoveWithNoButtonChangesNothing) {
    HostedChart t;
    const QImage before = t.Shown();
    const double offX = t.chart->offX;
    const double zoomX = t.chart->zoomX;
    const qint64 key = t.Surface().cacheKey();
    QTest::mouseMove(t.host, QPoint(120, 90));
    SendMove(t.host, QPoint(140, 100), Qt::NoButton);
    EXPECT_EQ(t.chart->offX, offX);
    EXPECT_EQ(t.chart->zoomX, zoomX);
    EXPECT_EQ(t.Surface().cacheKey(), key);
    EXPECT_TRUE(t.Shown() == before);
}

// Minimising sends the size message for a minimised window: no refit, no rendering.
TEST(ChartWindowHost, MinimisedWindowChangesNothing) {
    HostedChart t;
    const int cx = t.chart->cxClient;
    const int cy = t.chart->cyClient;
    const double kx = t.chart->kx;
    const double offX = t.chart->offX;
    const qint64 key = t.Surface().cacheKey();
    const std::size_t ops = t.host->Picture().Ops().size();
    t.sub->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(t.sub->isMinimized());
    EXPECT_EQ(t.chart->cxClient, cx);
    EXPECT_EQ(t.chart->cyClient, cy);
    EXPECT_EQ(t.chart->kx, kx);
    EXPECT_EQ(t.chart->offX, offX);
    EXPECT_EQ(t.Surface().cacheKey(), key) << "the picture was rendered again";
    EXPECT_EQ(t.host->Picture().Ops().size(), ops);
}

// One surface per chart, the screen's size in device pixels, kept through every resize.
TEST(ChartWindowHost, SurfaceIsAllocatedOnceAndNeverReallocated) {
    HostedChart t;
    const QScreen* screen = t.host->screen();
    const qreal ratio = screen->devicePixelRatio();
    const QSize device(static_cast<int>(std::lround(screen->geometry().width() * ratio)),
                       static_cast<int>(std::lround(screen->geometry().height() * ratio)));
    const Bitmap* bitmap = t.chart->bitmap.get();
    const uchar* bits = t.Surface().constBits();
    EXPECT_EQ(t.Surface().size(), device);
    EXPECT_EQ(t.Surface().devicePixelRatio(), ratio);
    EXPECT_EQ(t.chart->bm.bmWidth, device.width());
    EXPECT_EQ(t.chart->bm.bmHeight, device.height());
    EXPECT_EQ(t.chart->bm.bmBitsPixel, 32);
    EXPECT_EQ(t.chart->bm.bmPlanes, 1);
    EXPECT_EQ(t.chart->bm.bmWidthBytes, 32 * device.width() / 8 + 2);

    const QSize sizes[] = {QSize(200, 150), QSize(390, 380), QSize(120, 100)};
    for (const QSize& s : sizes) {
        t.sub->resize(s);
        QApplication::processEvents();
        EXPECT_EQ(t.chart->cxClient, t.host->width());
        EXPECT_EQ(t.chart->bitmap.get(), bitmap);
        EXPECT_EQ(t.Surface().constBits(), bits);
        EXPECT_EQ(t.Surface().size(), device);
    }
    t.sub->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(t.Surface().constBits(), bits);
    std::printf("surface %d x %d device pixels at ratio %g: %lld bytes\n", device.width(),
                device.height(), ratio, static_cast<long long>(t.Surface().sizeInBytes()));
}

// The chart's geometry is in window pixels, the same as on an unscaled screen of the same client
// size (the recording host is the unscaled reference); the picture reaches the window device pixel
// for device pixel, so nothing is resampled or blurred.
TEST(ChartWindowHost, GeometryStaysInWindowPixelsAndThePictureIsSharp) {
    HostedChart t;
    Curve curve;
    RecordingWindowHost reference;
    reference.SetClientSize(kClient.width(), kClient.height());
    auto unscaled = MakeChart(curve, 1, 0);
    unscaled->AttachHost(&reference);
    unscaled->OnCreateClient();
    EXPECT_EQ(t.chart->cxClient, unscaled->cxClient);
    EXPECT_EQ(t.chart->cyClient, unscaled->cyClient);
    EXPECT_EQ(t.chart->rcPlot, unscaled->rcPlot);
    EXPECT_EQ(t.chart->kx, unscaled->kx);
    EXPECT_EQ(t.chart->ky, unscaled->ky);
    EXPECT_EQ(t.chart->offX, unscaled->offX);
    EXPECT_EQ(t.chart->offY, unscaled->offY);
    for (std::size_t j = 0; j < curve.x.size(); ++j) {
        EXPECT_EQ(t.chart->MapX(curve.x[j]), unscaled->MapX(curve.x[j])) << "point " << j;
        EXPECT_EQ(t.chart->MapY(curve.y[j]), unscaled->MapY(curve.y[j])) << "point " << j;
    }

    const qreal r = t.Ratio();
    const QImage shown = t.Shown();
    EXPECT_EQ(shown.size(), kClient * r);
    const QImage surface = t.Surface();
    Snapshot(shown, "chart");
    ExpectPixels(
        shown, [&](int x, int y) { return surface.pixel(x, y); }, "window against surface");
}

// A window larger than the screen: the part beyond the surface shows the window background.
TEST(ChartWindowHost, WindowLargerThanTheScreenShowsTheBackgroundBeyondTheSurface) {
    Curve curve;
    QtWindowHost host(MakeChart(curve, 1, 0).release());
    const QSize screen = host.screen()->geometry().size();
    host.resize(screen + QSize(40, 30));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.Window()->OnCreateClient();
    const QImage shown = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage surface =
        static_cast<QtMemoryDC*>(static_cast<Chart*>(host.Window())->m_dc.get())->Image();
    ExpectRegisteredRatio(host, surface);
    const QRgb background = host.palette().color(QPalette::Base).rgb();
    ExpectPixels(
        shown,
        [&](int x, int y) {
            return x < surface.width() && y < surface.height() ? surface.pixel(x, y) : background;
        },
        "window of the screen's size + (40, 30)");
}

}  // namespace
}  // namespace velmora
