// The peer of the start-up measurement: an empty QMainWindow shown maximised, with the same
// frame-presented signal as the program, so that both are started and timed the same way.
#include <QApplication>
#include <QMainWindow>

#include "platform/qt/first_frame_signal.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    velmora::FirstFrameSignal::InstallFromEnvironment(
        [&window](QObject* o) { return o == &window; }, 1, QStringLiteral("window"));
    window.showMaximized();
    return app.exec();
}
