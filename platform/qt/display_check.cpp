#include "platform/qt/display_check.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

// Xlib's macros (None, Bool, Status ...) clash with Qt's names: included after Qt.
#include <X11/Xlib.h>

namespace velmora {

namespace {

// The least colour depth of an X screen that the charts can be drawn on (15-bit TrueColor).
constexpr int kLeastDepth = 15;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of a Qt option given as "-name value" or "--name value"; the last one counts, as in
// Qt.
std::string OptionValue(const std::vector<std::string>& args, const std::string& name) {
    std::string value;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-" + name || args[i] == "--" + name) {
            value = args[i + 1];
        }
    }
    return value;
}

// The folders Qt looks for platform plugins in.
QStringList PluginFolders() {
    QStringList folders;
    const QString platformPath = QString::fromStdString(Env("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!platformPath.isEmpty()) {
        folders << platformPath;
    }
    for (const QString& path : QString::fromStdString(Env("QT_PLUGIN_PATH"))
                                   .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// Whether a platform plugin answers to `key`, read from the plugins' metadata without loading them.
bool HasPlatformPlugin(const QString& key) {
    for (const QString& folder : PluginFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file))
                                         .metaData()
                                         .value(QStringLiteral("MetaData"))
                                         .toObject();
            for (const auto& k : meta.value(QStringLiteral("Keys")).toArray()) {
                if (k.toString().compare(key, Qt::CaseInsensitive) == 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::shared_ptr<void> OpenXDisplay(const std::string& name) {
    Display* display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (!display) {
        return nullptr;
    }
    return std::shared_ptr<void>(display, [](void* d) { XCloseDisplay(static_cast<Display*>(d)); });
}

bool HasWaylandSocket() {
    std::string socket = Env("WAYLAND_DISPLAY");
    if (socket.empty()) {
        socket = "wayland-0";
    }
    if (socket.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        socket = runtime + "/" + socket;
    }
    std::error_code error;
    return std::filesystem::is_socket(socket, error);
}

// Why the platform `name` cannot start; empty when it may. An X connection opened is handed to
// `held`.
std::string Unusable(const std::string& name, const std::string& xDisplay,
                     std::shared_ptr<void>* held) {
    const QString key = QString::fromStdString(name);
    if (!HasPlatformPlugin(key)) {
        return "no window system plugin \"" + name + "\"";
    }
    if (name == "xcb") {
        *held = OpenXDisplay(xDisplay);
        if (!*held) {
            return xDisplay.empty() ? "DISPLAY is not set"
                                    : "cannot open the X display \"" + xDisplay + "\"";
        }
        // Qt draws into windows of the screen's depth; below 15 bits (an 8-bit palette display)
        // it paints nothing but warnings.
        auto* display = static_cast<Display*>(held->get());
        const int depth = DefaultDepth(display, DefaultScreen(display));
        if (depth < kLeastDepth) {
            const std::string why = "the X display \"" + std::string(DisplayString(display)) +
                                    "\" has a colour depth of " + std::to_string(depth) +
                                    " bits, " + std::to_string(kLeastDepth) + " or more are needed";
            held->reset();
            return why;
        }
    }
    if (key.startsWith(QStringLiteral("wayland")) && !HasWaylandSocket()) {
        return "no Wayland compositor";
    }
    return "";
}

}  // namespace

DisplayCheck DisplayCheck::Run(const std::vector<std::string>& args) {
    std::string spec = OptionValue(args, "platform");
    if (spec.empty()) {
        spec = Env("QT_QPA_PLATFORM");
    }
    if (spec.empty()) {
        // Qt's own choice: X, or Wayland first in a Wayland session.
        spec = "xcb";
        if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland") {
            spec = "wayland;xcb";
        }
    }
    std::string xDisplay = OptionValue(args, "display");
    if (xDisplay.empty()) {
        xDisplay = Env("DISPLAY");
    }

    // Qt tries the platforms of a ';'-separated list in order; each may carry ':'-options.
    DisplayCheck check;
    check.usable = false;
    for (const QString& entry :
         QString::fromStdString(spec).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const std::string name = entry.section(QLatin1Char(':'), 0, 0).toStdString();
        std::shared_ptr<void> held;
        const std::string why = Unusable(name, xDisplay, &held);
        if (why.empty()) {
            DisplayCheck ok;
            ok.heldConnection = std::move(held);
            return ok;
        }
        check.reason += (check.reason.empty() ? "" : ", ") + why;
    }
    if (check.reason.empty()) {
        return DisplayCheck{};  // nothing to judge: Qt decides
    }
    return check;
}

}  // namespace velmora
