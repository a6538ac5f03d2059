#include "platform/qt/qt_window_host.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"

namespace velmora {

namespace {

// The smallest preferred size: a chart still shows its axes, labels and legend at it.
constexpr QSize kMinimumHint(320, 240);

// A cascade sizes each window by its preferred size; two thirds of the room it lives in keeps
// every cascaded chart large enough to use while the title bars stay reachable.
constexpr int kHintNumerator = 2;
constexpr int kHintDenominator = 3;

Qt::CursorShape ToShape(Cursor cursor) {
    switch (cursor) {
        case Cursor::Wait:
            return Qt::WaitCursor;
        case Cursor::SizeAll:
            return Qt::SizeAllCursor;
        case Cursor::Arrow:
            break;
    }
    return Qt::ArrowCursor;
}

// The whole set of buttons held after the event and of the Shift and Control keys.
unsigned Flags(const QSinglePointEvent& e) {
    const Qt::MouseButtons buttons = e.buttons();
    const Qt::KeyboardModifiers keys = e.modifiers();
    unsigned flags = 0;
    flags |= buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0;
    flags |= buttons.testFlag(Qt::XButton1) ? MK_XBUTTON1 : 0;
    flags |= buttons.testFlag(Qt::XButton2) ? MK_XBUTTON2 : 0;
    flags |= keys.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= keys.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

// The window pixel under the pointer; on a scaled screen positions can fall between pixels.
Point ClientPoint(const QSinglePointEvent& e) {
    const QPointF p = e.position();
    return Point{static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

unsigned KeyFlags(const QKeyEvent& e) {
    const Qt::KeyboardModifiers keys = e.modifiers();
    unsigned flags = 0;
    flags |= keys.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= keys.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    flags |= keys.testAnyFlags(Qt::AltModifier | Qt::MetaModifier) ? MK_ALT : 0;
    return flags;
}

// The virtual key of a key event, or 0 for keys no window answers. Qt reports the character a
// key gives, so the plus and minus keys are known by what they give with and without Shift: on a
// US layout the plus key is the '=' key ('+' with Shift) and Shift turns '-' into '_'. A '=' or
// '_' reached any other way (Shift + 0 on a German layout, for one) is not taken for them. The
// keypad's plus and minus give the same character with and without Shift.
unsigned VirtualKey(const QKeyEvent& e) {
    const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
    const bool shift = e.modifiers().testFlag(Qt::ShiftModifier);
    switch (e.key()) {
        case Qt::Key_Plus:
            return keypad ? VK_ADD : VK_OEM_PLUS;
        case Qt::Key_Equal:
            return !keypad && !shift ? VK_OEM_PLUS : 0;
        case Qt::Key_Minus:
            return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
        case Qt::Key_Underscore:
            return !keypad && shift ? VK_OEM_MINUS : 0;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

}  // namespace

QtWindowHost::QtWindowHost(ChildWindow* window, QWidget* parent)
    : QWidget(parent),
      window_(window),
      dc_(&picture_, [this](const QRegion* area) { ScreenChanged(area); }) {
    // Every pixel is painted from the picture; mouse moves arrive with no button held too.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // The keys of a chart window: a click gives them to it, and so does the activation of its
    // sub-window. Tab does not take them away.
    setFocusPolicy(Qt::ClickFocus);
    picture_.SetClientSize(size());
    if (window_) {
        window_->AttachHost(this);
    }
}

QtWindowHost::~QtWindowHost() {
    // The window object may still use its host while it is destroyed; the picture refers to its
    // surface and goes with it.
    window_.reset();
    picture_ = ScreenPicture(size());
}

ChildWindow* QtWindowHost::ReleaseWindow() {
    if (window_) {
        window_->AttachHost(nullptr);
    }
    picture_ = ScreenPicture(size());
    return window_.release();
}

Rect QtWindowHost::GetClientRect() const {
    return Rect{0, 0, width(), height()};
}

DeviceContext* QtWindowHost::GetDC() {
    dc_.Reset();
    return &dc_;
}

void QtWindowHost::SetCursor(Cursor cursor) {
    if (routing_) {
        routedCursor_ = cursor;
        // The wait cursor is for the work still to come in this message.
        if (cursor != Cursor::Wait) {
            return;
        }
    }
    setCursor(ToShape(cursor));
}

qreal QtWindowHost::ScreenRatio() const {
    const QScreen* s = screen();
    return s ? s->devicePixelRatio() : 1.0;
}

ScreenMetrics QtWindowHost::GetScreenMetrics() const {
    ScreenMetrics metrics;
    if (const QScreen* s = screen()) {
        const qreal ratio = s->devicePixelRatio();
        metrics.horzRes = static_cast<int>(std::lround(s->geometry().width() * ratio));
        metrics.vertRes = static_cast<int>(std::lround(s->geometry().height() * ratio));
    }
    metrics.planes = 1;
    metrics.bitsPixel = 32;
    return metrics;
}

std::unique_ptr<MemoryDC> QtWindowHost::CreateCompatibleDC() {
    return std::make_unique<QtMemoryDC>();
}

std::unique_ptr<Bitmap> QtWindowHost::CreateBitmapIndirect(const BitmapInfo& bm) {
    // The surface holds RGB32 pixels only.
    if (bm.bmPlanes != 1 || bm.bmBitsPixel != 32) {
        return nullptr;
    }
    const qreal ratio = ScreenRatio();
    BitmapInfo windowPixels = bm;
    windowPixels.bmWidth = static_cast<int>(std::lround(bm.bmWidth / ratio));
    windowPixels.bmHeight = static_cast<int>(std::lround(bm.bmHeight / ratio));
    return QtBitmap::FromInfo(windowPixels, ratio);
}

void QtWindowHost::BringWindowToTop() {
    if (QMdiSubWindow* sub = SubWindow()) {
        sub->raise();
        if (QMdiArea* area = sub->mdiArea()) {
            area->setActiveSubWindow(sub);
        }
        return;
    }
    raise();
}

QSize QtWindowHost::sizeHint() const {
    QSize room;
    if (const QMdiSubWindow* sub = SubWindow(); sub && sub->mdiArea()) {
        room = sub->mdiArea()->viewport()->size();
    } else if (const QScreen* s = screen()) {
        room = s->availableGeometry().size();
    }
    return (room * kHintNumerator / kHintDenominator).expandedTo(kMinimumHint);
}

QMdiSubWindow* QtWindowHost::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// A minimised sub-window hides its widget instead of resizing it, so its state change is where
// the window learns of it.
void QtWindowHost::WatchSubWindow() {
    QMdiSubWindow* sub = SubWindow();
    if (sub == watched_) {
        return;
    }
    if (watched_) {
        watched_->removeEventFilter(this);
    }
    watched_ = sub;
    if (watched_) {
        watched_->installEventFilter(this);
    }
}

bool QtWindowHost::event(QEvent* e) {
    if (e->type() == QEvent::ParentChange) {
        WatchSubWindow();
    }
    return QWidget::event(e);
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watched_ && e->type() == QEvent::WindowStateChange && window_ &&
        watched_->isMinimized()) {
        window_->OnSize(SIZE_MINIMIZED, 0, 0);
    }
    return QWidget::eventFilter(watched, e);
}

void QtWindowHost::ScreenChanged(const QRegion* area) {
    presentPending_ = true;
    if (painting_) {
        return;
    }
    if (area) {
        update(*area);
    } else {
        update();
    }
}

void QtWindowHost::paintEvent(QPaintEvent* e) {
    if (window_) {
        window_->PrepareToPresent();
    }
    if (!presentPending_ && window_) {
        painting_ = true;
        window_->OnPaint();
        painting_ = false;
    }
    presentPending_ = false;
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    const QRegion region = e->region();
    if (region.rectCount() <= 1) {
        picture_.Present(painter, background);
        return;
    }
    // A band step repaints only its outlines; clipped to one rectangle at a time the copy takes
    // the fast path, where a clip of many thin rectangles costs as much as the whole copy.
    for (const QRect& area : region) {
        painter.setClipRect(area);
        picture_.Present(painter, background, area);
    }
}

void QtWindowHost::resizeEvent(QResizeEvent* e) {
    picture_.SetClientSize(e->size());
    if (!window_) {
        return;
    }
    const QMdiSubWindow* sub = SubWindow();
    int type = SIZE_RESTORED;
    if (sub && sub->isMinimized()) {
        type = SIZE_MINIMIZED;
    } else if (sub ? sub->isMaximized() : isMaximized()) {
        type = SIZE_MAXIMIZED;
    }
    window_->OnSize(type, e->size().width(), e->size().height());
}

// Every mouse message first restores the class cursor, so that a cursor set for one gesture does
// not outlive it; a handler that wants another sets it again.
template <class Handler>
void QtWindowHost::Route(Handler handler) {
    if (!window_) {
        return;
    }
    routing_ = true;
    routedCursor_ = Cursor::Arrow;
    handler(*window_);
    routing_ = false;
    setCursor(ToShape(routedCursor_));
}

void QtWindowHost::ButtonDown(QMouseEvent* e) {
    const unsigned flags = Flags(*e);
    const Point pt = ClientPoint(*e);
    if (e->button() == Qt::LeftButton) {
        Route([&](ChildWindow& w) { w.OnLButtonDown(flags, pt); });
    } else if (e->button() == Qt::RightButton) {
        Route([&](ChildWindow& w) { w.OnRButtonDown(flags, pt); });
    }
}

void QtWindowHost::mousePressEvent(QMouseEvent* e) {
    ButtonDown(e);
}

// The window class asks for no double clicks: the second press is a press like the first.
void QtWindowHost::mouseDoubleClickEvent(QMouseEvent* e) {
    ButtonDown(e);
}

void QtWindowHost::mouseMoveEvent(QMouseEvent* e) {
    const unsigned flags = Flags(*e);
    const Point pt = ClientPoint(*e);
    Route([&](ChildWindow& w) { w.OnMouseMove(flags, pt); });
}

void QtWindowHost::mouseReleaseEvent(QMouseEvent* e) {
    const unsigned flags = Flags(*e);
    const Point pt = ClientPoint(*e);
    if (e->button() == Qt::LeftButton) {
        Route([&](ChildWindow& w) { w.OnLButtonUp(flags, pt); });
    } else if (e->button() == Qt::RightButton) {
        Route([&](ChildWindow& w) { w.OnRButtonUp(flags, pt); });
    }
}

// The wheel is the window's even where it does not zoom: passed on, it would scroll the MDI area
// under the pointer.
void QtWindowHost::wheelEvent(QWheelEvent* e) {
    e->accept();
    const int delta = e->angleDelta().y();
    if (delta == 0) {
        return;
    }
    const unsigned flags = Flags(*e);
    const Point pt = ClientPoint(*e);
    Route([&](ChildWindow& w) { w.OnMouseWheel(flags, delta, pt); });
}

void QtWindowHost::leaveEvent(QEvent* e) {
    if (window_) {
        window_->OnMouseLeave();
    }
    QWidget::leaveEvent(e);
}

void QtWindowHost::keyPressEvent(QKeyEvent* e) {
    const unsigned key = VirtualKey(*e);
    if (key == 0 || !window_ || !window_->OnKeyDown(key, KeyFlags(*e))) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

}  // namespace velmora
