#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QStatusBar;

namespace velmora {

// The status-bar prompt of a greyed menu item while the pointer rests on it. Qt shows the prompts
// of enabled items itself but sends no status tip for disabled ones; this filter shows those, so
// that every item of a menu explains itself.
class MenuPrompts : public QObject {
public:
    MenuPrompts(QStatusBar* statusBar, QObject* parent);

    // Watches the pointer over `menu`, whose items may change while it is watched.
    void Watch(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerAt(QAction* action);
    void Clear();

    QPointer<QStatusBar> statusBar;
    // The greyed item whose prompt is shown, if any.
    QPointer<QAction> shown;
};

}  // namespace velmora
