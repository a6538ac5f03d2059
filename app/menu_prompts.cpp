/*
 * Turns pointer events of the watched menus into status-bar prompts for greyed items. `shown`
 * remembers whose prompt is up, so leaving or hiding a menu touches the bar only after a prompt
 * from here.
 */
#include "app/menu_prompts.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>

namespace velmora {

MenuPrompts::MenuPrompts(QStatusBar* bar, QObject* parent) : QObject(parent), statusBar(bar) {}

void MenuPrompts::Watch(QMenu* menu) {
    menu->installEventFilter(this);
}

bool MenuPrompts::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseMove:
            PointerAt(menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            Clear();
            break;
        default:
            break;
    }
    // The event is never consumed, so the menu still does its own tracking.
    return false;
}

void MenuPrompts::PointerAt(QAction* action) {
    if (action && !action->isEnabled() && !action->isSeparator() &&
        !action->statusTip().isEmpty()) {
        // Moves within the same item don't post the message again.
        if (action != shown && statusBar) {
            statusBar->showMessage(action->statusTip());
            shown = action;
        }
        return;
    }
    // An enabled item shows its own prompt.
    if (action && action->isEnabled() && !action->isSeparator()) {
        // Forgotten without clearing the bar: a later Leave or Hide then doesn't wipe the enabled
        // item's prompt.
        shown = nullptr;
        return;
    }
    Clear();
}

void MenuPrompts::Clear() {
    if (shown && statusBar) {
        statusBar->clearMessage();
    }
    shown = nullptr;
}

}  // namespace velmora
