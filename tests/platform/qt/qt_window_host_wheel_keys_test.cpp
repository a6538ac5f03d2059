// The Qt host's wheel, leave and key routing, driven by real Qt events: the wheel's delta, flags
// and position, a wheel that never reaches the widgets behind, the pointer leaving, the virtual
// key of each key a chart answers (the plus and minus keys of US and other layouts, the keypad),
// the key flags, keys the window refuses passed on, and a click giving the window the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "platform/qt/qt_window_host.h"

namespace velmora {
namespace {

struct Received {
    std::string what;
    unsigned code = 0;
    unsigned flags = 0;
    int delta = 0;
    Point pt;
};

class ProbeWindow : public ChildWindow {
public:
    void OnMouseWheel(unsigned flags, int zDelta, Point pt) override {
        got.push_back({"wheel", 0, flags, zDelta, pt});
    }
    void OnMouseLeave() override { got.push_back({"leave", 0, 0, 0, Point{}}); }
    bool OnKeyDown(unsigned nChar, unsigned flags) override {
        got.push_back({"key", nChar, flags, 0, Point{}});
        return takeKeys;
    }
    std::vector<Received> got;
    bool takeKeys = true;
};

// The widget the host lives in: what reaches it was passed on by the host. QTest presses the
// modifier keys of a click as keys of their own; those do not count.
class Parent : public QWidget {
public:
    int keys = 0;
    int wheels = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
                break;
            default:
                ++keys;
        }
    }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

struct Hosted {
    Hosted() {
        parent.resize(200, 150);
        probe = new ProbeWindow;
        host = new QtWindowHost(probe, &parent);
        host->setGeometry(0, 0, 200, 150);
        parent.show();
        QApplication::setActiveWindow(&parent);
        QApplication::processEvents();
    }
    Parent parent;
    ProbeWindow* probe = nullptr;  // owned by host
    QtWindowHost* host = nullptr;  // owned by parent
};

void SendWheel(QWidget* w, QPoint at, QPoint angle, Qt::KeyboardModifiers keys,
               Qt::MouseButtons buttons = Qt::NoButton) {
    QWheelEvent wheel(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), angle, buttons, keys,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

TEST(WindowHostInput, WheelCarriesItsDeltaFlagsAndPositionAndStaysWithTheHost) {
    Hosted h;
    SendWheel(h.host, QPoint(40, 30), QPoint(0, 120), Qt::NoModifier);
    SendWheel(h.host, QPoint(41, 31), QPoint(0, -45), Qt::ShiftModifier | Qt::ControlModifier);
    SendWheel(h.host, QPoint(42, 32), QPoint(0, 240), Qt::NoModifier, Qt::RightButton);
    // A sideways wheel is no zoom, and it does not scroll what lies behind either.
    SendWheel(h.host, QPoint(43, 33), QPoint(120, 0), Qt::NoModifier);
    ASSERT_EQ(h.probe->got.size(), 3u);
    EXPECT_EQ(h.probe->got[0].delta, 120);
    EXPECT_EQ(h.probe->got[0].flags, 0u);
    EXPECT_EQ(h.probe->got[0].pt, (Point{40, 30}));
    EXPECT_EQ(h.probe->got[1].delta, -45);
    EXPECT_EQ(h.probe->got[1].flags, MK_SHIFT | MK_CONTROL);
    EXPECT_EQ(h.probe->got[2].flags, MK_RBUTTON);
    EXPECT_EQ(h.probe->got[2].delta, 240);
    EXPECT_EQ(h.parent.wheels, 0);
}

TEST(WindowHostInput, LeavingTellsTheWindow) {
    Hosted h;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(h.host, &leave);
    ASSERT_EQ(h.probe->got.size(), 1u);
    EXPECT_EQ(h.probe->got[0].what, "leave");
}

TEST(WindowHostInput, KeysArriveAsVirtualKeysWithTheirFlags) {
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        unsigned code;  // 0: not routed
        unsigned flags;
    };
    const Row rows[] = {
        {"plus", Qt::Key_Plus, Qt::NoModifier, VK_OEM_PLUS, 0},
        {"shift_plus (US: Shift + '=')", Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS, MK_SHIFT},
        {"equal (US plus key)", Qt::Key_Equal, Qt::NoModifier, VK_OEM_PLUS, 0},
        {"shift_equal (German Shift + 0)", Qt::Key_Equal, Qt::ShiftModifier, 0, 0},
        {"keypad_plus", Qt::Key_Plus, Qt::KeypadModifier, VK_ADD, 0},
        {"shift_keypad_plus", Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, VK_ADD,
         MK_SHIFT},
        {"minus", Qt::Key_Minus, Qt::NoModifier, VK_OEM_MINUS, 0},
        {"shift_underscore (US Shift + '-')", Qt::Key_Underscore, Qt::ShiftModifier, VK_OEM_MINUS,
         MK_SHIFT},
        {"underscore_without_shift", Qt::Key_Underscore, Qt::NoModifier, 0, 0},
        {"keypad_minus", Qt::Key_Minus, Qt::KeypadModifier, VK_SUBTRACT, 0},
        {"ctrl_plus", Qt::Key_Plus, Qt::ControlModifier, VK_OEM_PLUS, MK_CONTROL},
        {"alt_minus", Qt::Key_Minus, Qt::AltModifier, VK_OEM_MINUS, MK_ALT},
        {"meta_minus", Qt::Key_Minus, Qt::MetaModifier, VK_OEM_MINUS, MK_ALT},
        {"home", Qt::Key_Home, Qt::NoModifier, VK_HOME, 0},
        {"keypad_home", Qt::Key_Home, Qt::KeypadModifier, VK_HOME, 0},
        {"left", Qt::Key_Left, Qt::NoModifier, VK_LEFT, 0},
        {"up", Qt::Key_Up, Qt::NoModifier, VK_UP, 0},
        {"right", Qt::Key_Right, Qt::NoModifier, VK_RIGHT, 0},
        {"down", Qt::Key_Down, Qt::NoModifier, VK_DOWN, 0},
        {"letter", Qt::Key_A, Qt::NoModifier, 0, 0},
        {"asterisk (German Shift + '+')", Qt::Key_Asterisk, Qt::ShiftModifier, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Hosted h;
        QTest::keyClick(h.host, r.key, r.keys);
        if (r.code == 0) {
            EXPECT_TRUE(h.probe->got.empty());
            EXPECT_EQ(h.parent.keys, 1) << "passed on";
            continue;
        }
        ASSERT_EQ(h.probe->got.size(), 1u);
        EXPECT_EQ(h.probe->got[0].code, r.code);
        EXPECT_EQ(h.probe->got[0].flags, r.flags);
        EXPECT_EQ(h.parent.keys, 0);
    }
}

TEST(WindowHostInput, KeysTheWindowRefusesArePassedOn) {
    Hosted h;
    h.probe->takeKeys = false;
    QTest::keyClick(h.host, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(h.probe->got.size(), 1u);
    EXPECT_EQ(h.parent.keys, 1);
}

TEST(WindowHostInput, AClickGivesTheWindowTheKeyboard) {
    Hosted h;
    EXPECT_EQ(h.host->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(h.host, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(h.host->hasFocus());
}

}  // namespace
}  // namespace velmora
