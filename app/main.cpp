#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line_info.h"
#include "app/language_switch.h"
#include "app/library_error_translation.h"
#include "app/spline_demo_app.h"
#include "app/version_text.h"
#include "platform/qt/first_frame_signal.h"
#include "platform/qt/platform_start_guard.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window_host.h"
#include "taskcharts/task_charts.h"

namespace {

// An answer that did not reach its reader (a full disk, a closed pipe) is a failure, not success.
int Answer(const std::string& text) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        const int saved = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "velmora: cannot write to standard output: %s\n",
                     std::strerror(saved));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help answer without a display.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const velmora::CommandLineInfo early = velmora::CommandLineInfo::Parse(args);
    if (!early.error.empty() && !early.bShowHelp && !early.bShowVersion) {
        std::fprintf(stderr, "velmora: %s\nTry 'velmora --help'.\n", early.error.c_str());
        return 2;
    }
    if (early.bShowVersion) {
        return Answer(velmora::VersionText());
    }
    if (early.bShowHelp) {
        return Answer(velmora::UsageText());
    }

    // Without a usable display Qt would abort; the guard says so and leaves with a status instead.
    velmora::PlatformStartGuard guard(args);
    velmora::CSplineDemoApp app(argc, argv);
    guard.Release();
    if (const std::string refusal = velmora::PlatformStartGuard::ScreenRefusal(); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 1;
    }
    velmora::InstallQtMessageBox();
    velmora::InstallQtTranslation();
    const velmora::LibraryErrorTranslation libraryErrors(velmora::CurrentLanguage);
    velmora::FirstFrameSignal::InstallFromEnvironment(
        [](QObject* o) { return dynamic_cast<velmora::QtWindowHost*>(o) != nullptr; },
        velmora::kTaskCount, QStringLiteral("charts"));
    if (!app.InitInstance()) {
        return 1;
    }
    return app.exec();
}
