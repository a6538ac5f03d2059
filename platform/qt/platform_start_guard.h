#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace velmora {

// Keeps Qt's abort out of a start without a usable display, at no cost to a start with one.
//
// While the guard is active, Qt's messages are held back. If the application object cannot start
// its window system (Qt's fatal "no Qt platform plugin could be initialized"), the guard asks
// DisplayCheck why, prints one line naming the reason and velmora-render, and ends the process
// with status 1 instead of Qt's abort and core dump. Release() hands the messages held back to
// the handler that was installed before, in their order, and restores it. The check itself (a
// look at the platform plugins and an X connection) is made only when the start has failed.
class PlatformStartGuard {
public:
    // `args` without the program name, for the check's -platform and -display.
    explicit PlatformStartGuard(std::vector<std::string> args);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void Release();

    // Once the application object has started its window system: why the screen cannot show the
    // charts (an X screen below 15 bits of colour, where Qt paints nothing but warnings), said in
    // the same one line as a missing display; empty when it can.
    static std::string ScreenRefusal();

private:
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void Refuse(const QString& qtReason) const;

    std::vector<std::string> args_;
    QtMessageHandler previous_ = nullptr;
    std::vector<Held> held_;
    bool active_ = false;
};

}  // namespace velmora
