// The Qt host of a child window, driven by real Qt events: the exact flag set of the five mouse
// messages, the size types, the class cursor, and when a paint asks the window to paint.
#include "platform/qt/qt_window_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// One routed mouse message as the window received it: the handler's name without its "On", the
// flags and the position.
struct Message {
    std::string name;
    unsigned flags = 0;
    Point pt;
};

// A window that logs what the host routes to it.
class ProbeWindow : public ChildWindow {
public:
    // Counts and draws nothing, so whatever a test finds on the screen was not drawn here.
    void OnPaint() override { ++paints; }
    void OnSize(int type, int cx, int cy) override { sizes.push_back({type, cx, cy}); }
    void OnLButtonDown(unsigned flags, Point pt) override { Log("LButtonDown", flags, pt); }
    void OnMouseMove(unsigned flags, Point pt) override { Log("MouseMove", flags, pt); }
    void OnLButtonUp(unsigned flags, Point pt) override { Log("LButtonUp", flags, pt); }
    void OnRButtonDown(unsigned flags, Point pt) override { Log("RButtonDown", flags, pt); }
    void OnRButtonUp(unsigned flags, Point pt) override { Log("RButtonUp", flags, pt); }

    struct SizeMessage {
        int type;
        int cx;
        int cy;
    };
    std::vector<Message> messages;
    std::vector<SizeMessage> sizes;
    // Showing a window may paint it more than once, so tests compare this with an earlier count
    // and not with a fixed number.
    int paints = 0;
    // Optional hook that runs inside the handler, after the message is logged, so a test can act
    // as a window would while the host is still dispatching the event.
    std::function<void(ProbeWindow&, const Message&)> onMessage;

private:
    void Log(const char* name, unsigned flags, Point pt) {
        messages.push_back({name, flags, pt});
        if (onMessage) {
            // The reference points into messages and holds only until that vector grows or is
            // cleared.
            onMessage(*this, messages.back());
        }
    }
};

// A move with buttons held, which QTest::mouseMove cannot carry.
void SendMove(QWidget* w, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
    // The button argument is NoButton because no button causes a move; those held go into buttons.
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the result can be checked right after.
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton,
                     buttons, keys);
    QApplication::sendEvent(w, &move);
}

struct FlagCase {
    const char* name;
    // May send several events; only the last message they cause is checked.
    std::function<void(QWidget*)> act;
    const char* handler;  // of the last message
    unsigned flags;       // from the message definitions: buttons held after the event + keys
};

TEST(QtWindowHost, MouseMessagesCarryTheExactFlagSet) {
    const QPoint at(40, 30);
    const FlagCase cases[] = {
        {"left press", [&](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, at); },
         "LButtonDown", MK_LBUTTON},
        {"left press with Ctrl",
         [&](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::ControlModifier, at); },
         "LButtonDown", MK_LBUTTON | MK_CONTROL},
        {"left press with Ctrl and Shift",
         [&](QWidget* w) {
             QTest::mousePress(w, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, at);
         },
         "LButtonDown", MK_LBUTTON | MK_CONTROL | MK_SHIFT},
        {"right press with Shift",
         [&](QWidget* w) { QTest::mousePress(w, Qt::RightButton, Qt::ShiftModifier, at); },
         "RButtonDown", MK_RBUTTON | MK_SHIFT},
        {"left release",
         [&](QWidget* w) {
             QTest::mousePress(w, Qt::LeftButton, {}, at);
             // The button released is no longer held after the event, so the expected flags are 0
             // and not MK_LBUTTON.
             QTest::mouseRelease(w, Qt::LeftButton, {}, at);
         },
         "LButtonUp", 0},
        {"right release with Ctrl",
         [&](QWidget* w) {
             QTest::mousePress(w, Qt::RightButton, Qt::ControlModifier, at);
             QTest::mouseRelease(w, Qt::RightButton, Qt::ControlModifier, at);
         },
         "RButtonUp", MK_CONTROL},
        {"move with no button", [&](QWidget* w) { SendMove(w, at, {}, {}); }, "MouseMove", 0},
        {"move with left held", [&](QWidget* w) { SendMove(w, at, Qt::LeftButton, {}); },
         "MouseMove", MK_LBUTTON},
        {"move with right held and Ctrl",
         [&](QWidget* w) { SendMove(w, at, Qt::RightButton, Qt::ControlModifier); }, "MouseMove",
         MK_RBUTTON | MK_CONTROL},
        {"move with both held",
         [&](QWidget* w) { SendMove(w, at, Qt::LeftButton | Qt::RightButton, {}); }, "MouseMove",
         MK_LBUTTON | MK_RBUTTON},
        {"move with left and middle held",
         [&](QWidget* w) { SendMove(w, at, Qt::LeftButton | Qt::MiddleButton, {}); }, "MouseMove",
         MK_LBUTTON | MK_MBUTTON},
    };
    for (const FlagCase& c : cases) {
        auto* probe = new ProbeWindow;
        // The host owns the probe and deletes it at the end of each round, so every case starts
        // with a new pair.
        QtWindowHost host(probe);
        host.resize(200, 150);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Drops mouse messages that showing the window may have caused, for instance with the
        // pointer already over it.
        probe->messages.clear();
        c.act(&host);
        ASSERT_FALSE(probe->messages.empty()) << c.name;
        const Message& m = probe->messages.back();
        EXPECT_EQ(m.name, c.handler) << c.name;
        // Compares the whole value, so a flag too many fails just like a missing one.
        EXPECT_EQ(m.flags, c.flags)
            << c.name << ": expected 0x" << std::hex << c.flags << " actual 0x" << m.flags;
        EXPECT_EQ(m.pt, (Point{at.x(), at.y()})) << c.name;
        // Leave no button held for the next case.
        QTest::mouseRelease(&host, Qt::LeftButton, {}, at);
        // These releases are logged too, which may move the log's storage: m must not be used
        // after them.
        QTest::mouseRelease(&host, Qt::RightButton, {}, at);
    }
}

// The window class has no double clicks: the second press of one arrives as a press. Sent to the
// window, the events take the system's path, which turns the second press into a double click.
TEST(QtWindowHost, DoubleClickIsTwoPresses) {
    auto* probe = new ProbeWindow;
    QtWindowHost host(probe);
    host.resize(200, 150);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Goes to the window handle and not to the widget, unlike the other tests' mouse events.
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    int presses = 0;
    for (const Message& m : probe->messages) {
        presses += m.name == "LButtonDown" ? 1 : 0;
    }
    EXPECT_EQ(presses, 2);
}

TEST(QtWindowHost, SizeMessagesNameTheSubWindowState) {
    QMdiArea area;
    area.resize(800, 600);
    auto* probe = new ProbeWindow;
    // On the heap, because the sub-window takes ownership of the host, and the host owns the
    // probe; the area on the stack takes them all down.
    auto* host = new QtWindowHost(probe);
    QMdiSubWindow* sub = area.addSubWindow(host);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    sub->showNormal();
    sub->resize(420, 330);
    // Delivers the pending resize and layout events, so that the last logged size is the final
    // one.
    QApplication::processEvents();
    ASSERT_FALSE(probe->sizes.empty());
    EXPECT_EQ(probe->sizes.back().type, SIZE_RESTORED);
    // The 420 x 330 above includes the sub-window's frame, so the expected size is read from the
    // host itself.
    EXPECT_EQ(probe->sizes.back().cx, host->width());
    EXPECT_EQ(probe->sizes.back().cy, host->height());

    sub->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(probe->sizes.back().type, SIZE_MAXIMIZED);
    EXPECT_EQ(probe->sizes.back().cx, host->width());

    sub->showMinimized();
    QApplication::processEvents();
    // Only the type is checked here; the size reported for a minimized window is left open.
    EXPECT_EQ(probe->sizes.back().type, SIZE_MINIMIZED);
}

// Before each mouse message the class cursor (arrow) comes back; a handler may set another.
TEST(QtWindowHost, CursorIsTheArrowUnlessTheHandlerSetsAnother) {
    auto* probe = new ProbeWindow;
    probe->onMessage = [](ProbeWindow& w, const Message& m) {
        // Exactly the right button and nothing else, so of the two moves below only the first sets
        // a cursor.
        if (m.flags == MK_RBUTTON) {
            w.SetCursor(Cursor::Wait);
            // Two cursors in one message: the later one must remain.
            w.SetCursor(Cursor::SizeAll);
        }
    };
    QtWindowHost host(probe);
    host.resize(200, 150);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    SendMove(&host, QPoint(20, 20), Qt::RightButton, {});
    EXPECT_EQ(host.cursor().shape(), Qt::SizeAllCursor);
    SendMove(&host, QPoint(25, 20), {}, {});
    EXPECT_EQ(host.cursor().shape(), Qt::ArrowCursor);
    // Outside a mouse message the cursor changes at once and needs no event.
    host.SetCursor(Cursor::Wait);
    EXPECT_EQ(host.cursor().shape(), Qt::WaitCursor);
}

// A paint the system asks for runs OnPaint; one that only presents what the window drew on its
// screen itself does not, and shows that drawing.
TEST(QtWindowHost, PaintAsksTheWindowOnlyWhenItDidNotDrawItself) {
    auto* probe = new ProbeWindow;
    probe->onMessage = [](ProbeWindow& w, const Message& m) {
        if (m.name == "LButtonDown") {
            // Draws straight on the host's screen from within the mouse handler, outside OnPaint.
            w.Host()->GetDC()->FillRect(Rect{0, 0, 200, 150}, Brush{0x0000C8});
        }
    };
    QtWindowHost host(probe);
    host.resize(200, 150);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    const int before = probe->paints;
    // repaint() paints before it returns, so the count can be read on the next line.
    host.repaint();
    EXPECT_EQ(probe->paints, before + 1);

    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(5, 5));
    // Only presents the fill made by the press, so the count stays where it was.
    host.repaint();
    EXPECT_EQ(probe->paints, before + 1);
    // grab() renders the widget once more. The drawing has been presented by now, so this paint
    // does ask the window, which makes the second OnPaint counted below; as the probe draws
    // nothing there, the fill is still visible.
    const QImage shown = host.grab().toImage();
    // The brush 0x0000C8 has its red in the low byte, while the image's pixel is 0xAARRGGBB:
    // opaque, red C8.
    EXPECT_EQ(shown.pixel(100, 75), 0xFFC80000u);
    EXPECT_EQ(probe->paints, before + 2);
}

// Cascading sizes windows by their preferred size: each chart window stays usable.
TEST(QtWindowHost, CascadeKeepsUsableWindows) {
    QMdiArea area;
    area.resize(1000, 700);
    // Does not own the hosts: they belong to the area's sub-windows.
    std::vector<QtWindowHost*> hosts;
    for (int i = 0; i < 5; ++i) {
        auto* host = new QtWindowHost(new ProbeWindow);
        hosts.push_back(host);
        area.addSubWindow(host)->show();
    }
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.cascadeSubWindows();
    QApplication::processEvents();
    // The space the sub-windows are laid out in, which can be smaller than the area's own 1000 x
    // 700.
    const QSize viewport = area.viewport()->size();
    for (const QtWindowHost* host : hosts) {
        EXPECT_GE(host->width(), 320) << "viewport " << viewport.width();
        EXPECT_GE(host->height(), 240) << "viewport " << viewport.height();
        // The width must also grow with the area: a viewport 1000 wide asks for at least 500.
        EXPECT_GE(host->width(), viewport.width() / 2);
    }
}

TEST(QtWindowHost, DestroyingTheHostDeletesItsWindow) {
    struct Tracked : ChildWindow {
        explicit Tracked(bool* deleted) : deleted(deleted) {}
        // Writes through the pointer, so the flag must outlive the object.
        ~Tracked() override { *deleted = true; }
        bool* deleted;
    };
    bool deleted = false;
    { QtWindowHost host(new Tracked(&deleted)); }
    EXPECT_TRUE(deleted);

    deleted = false;
    auto* kept = new Tracked(&deleted);
    {
        QtWindowHost host(kept);
        // Hands the window back to the caller: the host's destructor must then leave it alone.
        EXPECT_EQ(host.ReleaseWindow(), kept);
    }
    EXPECT_FALSE(deleted);
    // The released window must not keep a pointer to the host, which is gone by now.
    EXPECT_EQ(kept->Host(), nullptr);
    // After the release nobody else owns the window, so the test deletes it, with the flag still
    // in scope.
    delete kept;
}

}  // namespace
}  // namespace velmora
