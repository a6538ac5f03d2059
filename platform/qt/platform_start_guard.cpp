#include "platform/qt/platform_start_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/display_check.h"

namespace velmora {

namespace {

// The least colour depth of an X screen that the charts can be drawn on (15-bit TrueColor).
constexpr int kLeastDepth = 15;

// Qt's fatal message when no platform plugin could start; stable across Qt 6.
constexpr const char* kNoPlatform = "no Qt platform plugin could be initialized";

PlatformStartGuard* active = nullptr;

}  // namespace

PlatformStartGuard::PlatformStartGuard(std::vector<std::string> args) : args_(std::move(args)) {
    active = this;
    active_ = true;
    previous_ = qInstallMessageHandler(&PlatformStartGuard::Handle);
}

PlatformStartGuard::~PlatformStartGuard() {
    Release();
}

void PlatformStartGuard::Release() {
    if (!active_) {
        return;
    }
    active_ = false;
    active = nullptr;
    qInstallMessageHandler(previous_);
    for (const Held& m : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        previous_(m.type, context, m.text);
    }
    held_.clear();
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    PlatformStartGuard* guard = active;
    if (!guard) {
        return;
    }
    if (type == QtFatalMsg && text.contains(QLatin1String(kNoPlatform))) {
        // Qt's own first complaint names the failure where the check cannot judge it.
        guard->Refuse(guard->held_.empty() ? text.section(QLatin1Char('\n'), 0, 0)
                                           : guard->held_.front().text);
    }
    if (type == QtFatalMsg) {
        // Any other fatal message ends the program as Qt means it to, the held ones first.
        const QtMessageHandler previous = guard->previous_;
        guard->Release();
        previous(type, context, text);
        return;
    }
    guard->held_.push_back({type, context.category ? context.category : "", text});
}

std::string PlatformStartGuard::ScreenRefusal() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !screen ||
        screen->depth() >= kLeastDepth) {
        return "";
    }
    const std::string reason = "the X display \"" + qEnvironmentVariable("DISPLAY").toStdString() +
                               "\" has a colour depth of " + std::to_string(screen->depth()) +
                               " bits, " + std::to_string(kLeastDepth) + " or more are needed";
    return "velmora: no usable display (" + reason +
           "); velmora-render draws the charts without one";
}

void PlatformStartGuard::Refuse(const QString& qtReason) const {
    const DisplayCheck check = DisplayCheck::Run(args_);
    const std::string reason = check.usable ? qtReason.toStdString() : check.reason;
    std::fprintf(stderr,
                 "velmora: no usable display (%s); velmora-render draws the charts without one\n",
                 reason.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace velmora
