#include "platform/qt/first_frame_signal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>

// Xlib's macros clash with Qt's names: included after Qt.
#include <X11/Xlib.h>

namespace velmora {

namespace {

// Every request made so far has been carried out by the X server once a reply to a later one
// has come back; without an X connection (offscreen) there is nothing to wait for.
void RoundTripToServer() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* display = x11 ? x11->display() : nullptr) {
        XSync(display, False);
    }
}

void PrintMoment(const QString& label) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::printf("velmora-frame %s %lld\n", qPrintable(label), ns);
    std::fflush(stdout);
}

}  // namespace

FirstFrameSignal* FirstFrameSignal::InstallFromEnvironment(std::function<bool(QObject*)> watched,
                                                           std::size_t count,
                                                           const QString& label) {
    if (!qEnvironmentVariableIsSet(kVariable) || !QCoreApplication::instance()) {
        return nullptr;
    }
    const bool exitAfter = qEnvironmentVariable(kVariable) == QLatin1String("exit");
    auto* signal = new FirstFrameSignal(std::move(watched), count, label, exitAfter);
    signal->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(signal);
    return signal;
}

FirstFrameSignal::FirstFrameSignal(std::function<bool(QObject*)> watched, std::size_t count,
                                   QString label, bool exitAfter)
    : watched_(std::move(watched)),
      count_(count),
      label_(std::move(label)),
      exitAfter_(exitAfter) {}

bool FirstFrameSignal::eventFilter(QObject* object, QEvent* e) {
    if (e->type() != QEvent::Paint || signalled_) {
        return false;
    }
    if (qobject_cast<QMessageBox*>(object)) {
        NotePainted(object);
    } else if (watched_(object) && painted_.insert(object).second && painted_.size() == count_) {
        // The paint event is delivered before the window system flushes the painted area; a
        // queued call runs once that flush has been made.
        QTimer::singleShot(0, this, &FirstFrameSignal::Presented);
    }
    return false;
}

void FirstFrameSignal::Presented() {
    RoundTripToServer();
    PrintMoment(label_);
    signalled_ = true;
    if (exitAfter_) {
        QCoreApplication::exit(0);
    }
}

void FirstFrameSignal::NotePainted(QObject* box) {
    if (!notes_.insert(box).second) {
        return;
    }
    QTimer::singleShot(0, box, [] {
        RoundTripToServer();
        PrintMoment(QStringLiteral("note"));
    });
}

}  // namespace velmora
