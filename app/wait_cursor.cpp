/*
 * Pushes one cursor on Qt's override stack and pops it once: a flag stops the destructor repeating
 * an early Restore.
 */
#include "app/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace velmora {

WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    Restore();
}

void WaitCursor::Restore() {
    if (active_) {
        QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }
}

}  // namespace velmora
