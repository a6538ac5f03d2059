#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <set>

class QEvent;

namespace velmora {

// A frame-presented signal for start-up measurements, off unless the environment asks for it.
//
// With VELMORA_FIRST_FRAME set, the signal watches the paint events of the application. Once
// `count` distinct widgets that `watched` accepts have been painted, it waits until the window
// system has flushed that paint, makes one round trip to the X server (so the server has the
// pixels), prints "velmora-frame <label> <nanoseconds since the epoch>" to standard output and,
// for the value "exit", ends the program. A message box painted on the way (the usage note) stays
// for the user to close; the moment its own frame is on the screen is printed with the label
// "note".
//
// Whatever the variable's value, an unset variable costs one environment look-up.
class FirstFrameSignal : public QObject {
public:
    static constexpr const char* kVariable = "VELMORA_FIRST_FRAME";

    // Installs the signal on the application if the environment asks for it; the application
    // owns it. Returns it, or nullptr when the variable is not set.
    static FirstFrameSignal* InstallFromEnvironment(std::function<bool(QObject*)> watched,
                                                    std::size_t count, const QString& label);

protected:
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    FirstFrameSignal(std::function<bool(QObject*)> watched, std::size_t count, QString label,
                     bool exitAfter);
    void Presented();
    void NotePainted(QObject* box);

    std::function<bool(QObject*)> watched_;
    std::size_t count_;
    QString label_;
    bool exitAfter_;
    std::set<QObject*> painted_;
    std::set<QObject*> notes_;
    bool signalled_ = false;
};

}  // namespace velmora
