// The peer of the start-up measurement: an empty QMainWindow that fills the screen, with the same
// frame-presented signal as the program, so that both are started and timed the same way.
//
//   empty_main_window [--note]
//
// With --note it first shows a modal message box of the kind the program's usage note is (no
// icon, one OK button, plain text of the same three lines) and shows the window once the box is
// closed, as the program does. The window is given the screen's available area before it is
// shown maximised, so it covers the screen with or without a window manager.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <cstring>

#include "platform/qt/first_frame_signal.h"

namespace {

// The usage note's length and script, so that the peer's box shapes and lays out as much text.
constexpr const char* kNoteText =
    "Увеличение изображения - щелчок левой кнопкой мыши,\nуменьшение - щелчок левой кнопкой при "
    "нажатой 'Ctrl',\nперетаскивание - при нажатой правой кнопке мыши.";

}  // namespace

int main(int argc, char** argv) {
    const bool note = argc > 1 && std::strcmp(argv[1], "--note") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    velmora::FirstFrameSignal::InstallFromEnvironment(
        [&window](QObject* o) { return o == &window; }, 1, QStringLiteral("window"));
    if (note) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmora"),
                        QString::fromUtf8(kNoteText), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.setGeometry(screen->availableGeometry());
    }
    window.showMaximized();
    return app.exec();
}
