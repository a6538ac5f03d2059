#include "app/status_indicators.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include "res/string_table.h"

namespace velmora {

namespace {

// Room around an indicator's text inside its sunken pane.
constexpr int kPanePadding = 8;

QLabel* IndicatorPane(QStatusBar* bar, int id) {
    auto* pane = new QLabel(bar);
    const QString text = QString::fromUtf8(LoadResString(id));
    pane->setProperty("indicatorText", text);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    // Unlit panes keep their width, as the text they show when lit needs it.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 2 * kPanePadding);
    bar->addPermanentWidget(pane);
    return pane;
}

// Wide enough for the usual coordinates from the start; a longer text (a point's legend and its
// coordinates) widens it for the rest of the run, so that the pane and the indicators right of it
// stay put while the pointer moves.
constexpr const char* kReadoutSample = "x = -0.000000  y = -0.000000";

QLabel* MakeReadoutPane(QStatusBar* bar) {
    auto* pane = new QLabel(bar);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QString::fromUtf8(kReadoutSample)) +
                          2 * kPanePadding);
    bar->addPermanentWidget(pane);
    return pane;
}

void Light(QLabel* pane, bool on) {
    pane->setText(on ? pane->property("indicatorText").toString() : QString());
}

}  // namespace

StatusIndicators::StatusIndicators(QStatusBar* bar)
    : QObject(bar),
      ready_(new QLabel(QString::fromUtf8(LoadResString(AFX_IDS_IDLEMESSAGE)), bar)),
      readout_(MakeReadoutPane(bar)),
      caps_(IndicatorPane(bar, ID_INDICATOR_CAPS)),
      num_(IndicatorPane(bar, ID_INDICATOR_NUM)),
      scroll_(IndicatorPane(bar, ID_INDICATOR_SCRL)) {
    // A normal item: a prompt shown in the bar hides it, and it shows again when the prompt goes.
    bar->addWidget(ready_, 1);
    QCoreApplication::instance()->installEventFilter(this);
    Refresh();
}

void StatusIndicators::Refresh() {
    Show(LockKeyState::Query());
}

void StatusIndicators::Show(const std::optional<LockKeyState>& state) {
    const LockKeyState s = state.value_or(LockKeyState{});
    Light(caps_, s.capsLock);
    Light(num_, s.numLock);
    Light(scroll_, s.scrollLock);
}

void StatusIndicators::ShowReadout(const QString& text) {
    const int needed = readout_->fontMetrics().horizontalAdvance(text) + 2 * kPanePadding;
    if (needed > readout_->minimumWidth()) {
        readout_->setMinimumWidth(needed);
    }
    readout_->setText(text);
}

bool StatusIndicators::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ApplicationActivate:
        case QEvent::ApplicationStateChange:
            // A key event reaches its top-level window first and then each widget on its way to
            // the focus widget: one read, at the window.
            if (watched->isWindowType() || watched == QCoreApplication::instance()) {
                Refresh();
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace velmora
