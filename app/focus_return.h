#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace velmora {

// Gives the keyboard back when a window of the program that had it closes (a message box, the
// About box, a file dialog): to the window it belongs to, else to the main window. A window
// manager does this by itself; without one the focus would stay nowhere, and the menus would not
// answer Alt and their letters until a window was clicked.
class FocusReturn : public QObject {
public:
    // Watches every window of the application; lives as long as `mainWindow`.
    explicit FocusReturn(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GiveTo(QWidget* target);

    QPointer<QWidget> main_;
};

}  // namespace velmora
