#include "app/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace velmora {

FocusReturn::FocusReturn(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // Only a window that has the keyboard hands it on; popups and tooltips never have it.
        // The widgets have let go of it by now, the window system's window not yet.
        const QWindow* handle = window->isWindow() ? window->windowHandle() : nullptr;
        if (handle && window != main_ && handle == QGuiApplication::focusWindow()) {
            QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            QPointer<QWidget> target = owner && owner->isVisible() ? owner : main_.data();
            // Once the window is gone; a window that has the keyboard by then keeps it.
            QMetaObject::invokeMethod(
                this, [this, target] { GiveTo(target); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::GiveTo(QWidget* target) {
    const QWidget* active = QApplication::activeWindow();
    if (target && target->isVisible() && !target->isMinimized() &&
        (active == nullptr || !active->isVisible())) {
        target->activateWindow();
    }
}

}  // namespace velmora
