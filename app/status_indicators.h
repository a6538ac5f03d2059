#pragma once

#include <QObject>
#include <optional>

#include "platform/qt/lock_key_state.h"

class QLabel;
class QStatusBar;

namespace velmora {

// The panes of the main frame's status bar: the message pane showing "Ready" whenever no prompt
// is shown, the pointer readout of the chart under the pointer, and the CAP, NUM and SCRL panes,
// lit while their lock key is on. The lock states are
// read again after every key event and whenever the program becomes active, since they may have
// changed while another program had the keyboard.
class StatusIndicators : public QObject {
public:
    explicit StatusIndicators(QStatusBar* bar);

    // Reads the lock keys and lights the panes; with no answer from the window system all stay
    // unlit.
    void Refresh();
    void Show(const std::optional<LockKeyState>& state);
    // What the chart under the pointer says of the place there; empty clears the pane. The pane
    // never narrows: it keeps the width of the widest text it has shown.
    void ShowReadout(const QString& text);

    QLabel* ReadyPane() const { return ready_; }
    QLabel* ReadoutPane() const { return readout_; }
    QLabel* CapsPane() const { return caps_; }
    QLabel* NumPane() const { return num_; }
    QLabel* ScrollPane() const { return scroll_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* ready_;
    // Created before the indicators, so that it lies left of CAP.
    QLabel* readout_;
    QLabel* caps_;
    QLabel* num_;
    QLabel* scroll_;
};

}  // namespace velmora
