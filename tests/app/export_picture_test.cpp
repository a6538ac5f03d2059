// File > Export Picture in the real main frame, offscreen: the PNG is exactly the pixels the
// chart window shows, the drawings are written, an unwritable path gives the program's message
// box and leaves no file, and the item is greyed while no chart window is open.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/main_frame.h"
#include "chart/chart.h"
#include "platform/message_box.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "taskcharts/task_charts.h"

using namespace velmora;

namespace {

// Null when the chart is null or its host is not a Qt window; the caller checks the result before
// using it.
QtWindowHost* HostOf(const Chart* chart) {
    return chart ? dynamic_cast<QtWindowHost*>(chart->Host()) : nullptr;
}

// A loaded file and a window grab may come in different pixel formats, and images of unequal
// format never compare equal. Both sides of a comparison go through here first, which also takes
// alpha out of it.
QImage Rgb32(const QImage& img) {
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, so every
// test gets a newly loaded frame and an empty message record. Only the temporary folder is shared
// by them all, which is why the tests write under different file names.
class ExportPictureTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pngIsThePixelsTheWindowShows();
    void drawingsAreWrittenForTheActiveChart();
    void anUnwritablePathShowsTheReasonAndLeavesNoFile();
    void aFifoWithoutAReaderFailsAtOnce();
    void theExtensionNamesTheFormOrIsRefused();
    void dialogOpensInThePicturesFolderThenInTheOneLastUsed();
    void greyedWithoutAChartWindow();

private:
    std::unique_ptr<RecordingMessageBox> messages;
    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir dir;
};

void ExportPictureTest::init() {
    // The recorder exists before the frame does, so what the frame reports while loading is
    // recorded too.
    messages = std::make_unique<RecordingMessageBox>();
    frame = std::make_unique<CMainFrame>();
    QVERIFY(frame->LoadFrame());
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    QCoreApplication::processEvents();
    // Loading may already have left messages. Dropping them lets a test expect exactly one
    // message, or none, from its own export.
    messages->Clear();
}

void ExportPictureTest::cleanup() {
    // The reverse of the order in init(): the frame goes while the recorder is still there to take
    // its messages.
    frame.reset();
    messages.reset();
}

// After a zoom, so that the picture is the current view and not the first one.
void ExportPictureTest::pngIsThePixelsTheWindowShows() {
    frame->actZoomIn->trigger();
    QCoreApplication::processEvents();
    const Chart* chart = frame->pChart[0];
    QtWindowHost* host = HostOf(chart);
    QVERIFY(host);
    const QString path = dir.filePath(QStringLiteral("task0.png"));
    QVERIFY(frame->ExportPicture(QFile::encodeName(path)));
    QVERIFY(messages->Texts().empty());

    // In device pixels, on a scaled screen too. The run registered for a ratio must see it, so
    // that the scaled run cannot pass unscaled.
    const qreal ratio = host->devicePixelRatioF();
    // Stays false when the variable is unset or not a number, and the ratio is then not checked.
    // With VELMORA_EXPECT_DPR=2 the window must really have the ratio 2.
    bool registered = false;
    const double expectedRatio = qEnvironmentVariable("VELMORA_EXPECT_DPR").toDouble(&registered);
    if (registered) {
        QCOMPARE(ratio, expectedRatio);
    }
    QImage file;
    QVERIFY(file.load(path, "PNG"));
    // A client area of 400 x 300 at ratio 2 must give a file of 800 x 600.
    QCOMPARE(file.size(), QSize(chart->cxClient, chart->cyClient) * ratio);
    QImage shown = Rgb32(host->grab().toImage());
    // The grab carries the screen's ratio, the loaded file 1.0. QCOMPARE on images looks at the
    // ratio as well as the pixels, so it is levelled here.
    shown.setDevicePixelRatio(1.0);
    QCOMPARE(Rgb32(file), shown);
    // And what the window system presents, where its grab is in device pixels.
    QImage screen = Rgb32(host->screen()->grabWindow(frame->winId()).toImage());
    screen.setDevicePixelRatio(1.0);
    // A grab of another size, an empty one included, skips this comparison instead of failing it.
    // Otherwise the chart is cut out of the whole frame's picture: a host at (10, 40) sized 300 x
    // 200 at ratio 2 is the rectangle at (20, 80) sized 600 x 400.
    if (screen.size() == frame->size() * ratio) {
        const QRect at(host->mapTo(frame.get(), QPoint(0, 0)) * ratio, host->size() * ratio);
        QCOMPARE(Rgb32(file), screen.copy(at));
    }
}

void ExportPictureTest::drawingsAreWrittenForTheActiveChart() {
    // ExportPicture() takes no chart, only a path: it is the active window that decides what is
    // drawn, so Task 2 is brought forward first.
    frame->actTask2->trigger();
    QCoreApplication::processEvents();
    const QString svg = dir.filePath(QStringLiteral("task2.svg"));
    // The capital letters show that the extension is matched without regard to case.
    const QString pdf = dir.filePath(QStringLiteral("task2.PDF"));
    QVERIFY(frame->ExportPicture(QFile::encodeName(svg)));
    QVERIFY(frame->ExportPicture(QFile::encodeName(pdf)));
    QFile s(svg);
    QVERIFY(s.open(QIODevice::ReadOnly));
    const QByteArray text = s.readAll();
    QVERIFY(text.startsWith("<?xml"));
    // The active chart's title, and its own client size as the drawing's.
    QVERIFY(text.contains("<title>" + QByteArray(TaskTitle(2)) + "</title>"));
    const Chart* chart = frame->pChart[2];
    // The drawing is in the client's logical units, not multiplied by the device pixel ratio as
    // the PNG is.
    QVERIFY(text.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                              .arg(chart->cxClient)
                              .arg(chart->cyClient)
                              .toUtf8()));
    QFile p(pdf);
    QVERIFY(p.open(QIODevice::ReadOnly));
    QVERIFY(p.read(5) == "%PDF-");
}

void ExportPictureTest::anUnwritablePathShowsTheReasonAndLeavesNoFile() {
    // The folder "missing" is never created, so the file cannot even be opened.
    const QString path = dir.filePath(QStringLiteral("missing/task0.png"));
    QVERIFY(!frame->ExportPicture(QFile::encodeName(path)));
    QCOMPARE(messages->Texts().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(messages->Texts()[0]),
             QStringLiteral("CMainFrame::ExportPicture()\nНе могу записать рисунок в файл\n") +
                 path + QStringLiteral("\nNo such file or directory"));
    QVERIFY(!QFile::exists(path));
    // The other kind of failure: /dev/full opens normally, but writing to it fails for lack of
    // space, so the error appears only once data is written.
    QVERIFY(!frame->ExportPicture("/dev/full"));
    QVERIFY(QString::fromStdString(messages->Texts().back()).endsWith("No space left on device"));
}

// The window must not wait for a reader that may never come.
void ExportPictureTest::aFifoWithoutAReaderFailsAtOnce() {
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QElapsedTimer took;
    took.start();
    // A blocking open of a FIFO for writing waits until some program opens it for reading, and
    // none does here.
    QVERIFY(!frame->ExportPicture(fifo));
    QVERIFY(took.elapsed() < 5000);
    QCOMPARE(messages->Texts().size(), std::size_t{1});
    QVERIFY(QString::fromStdString(messages->Texts()[0])
                .endsWith(QStringLiteral("\nNo program is reading from the FIFO")));
    struct stat st {};
    // The path must still be the FIFO itself, neither removed nor replaced by a regular file.
    QCOMPARE(::lstat(fifo.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    ::unlink(fifo.constData());
}

void ExportPictureTest::theExtensionNamesTheFormOrIsRefused() {
    const QString jpeg = dir.filePath(QStringLiteral("task0.jpg"));
    QVERIFY(frame->ExportPicture(QFile::encodeName(jpeg)));
    QFile written(jpeg);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A JPEG file starts with these bytes, so the extension chose the contents and not just the
    // name.
    QVERIFY(written.read(3) == "\xFF\xD8\xFF");
    QVERIFY(messages->Texts().empty());

    const QString unknown = dir.filePath(QStringLiteral("task0.xyz"));
    QVERIFY(!frame->ExportPicture(QFile::encodeName(unknown)));
    QCOMPARE(messages->Texts().size(), std::size_t{1});
    const QString text = QString::fromStdString(messages->Texts()[0]);
    // Only the beginning is compared; the list of extensions may go on differently after .pdf.
    QVERIFY2(text.startsWith(QStringLiteral("CMainFrame::ExportPicture()\nНе могу записать рисунок "
                                            "в файл\n") +
                             unknown +
                             QStringLiteral("\nno picture format has the extension \".xyz\"; "
                                            "the name may end in .png, .svg, .pdf, ")),
             qPrintable(text));
    QVERIFY(!QFile::exists(unknown));
}

// Before any export the dialog opens in the user's pictures folder, with the task's name; then in
// the folder of the picture exported last.
void ExportPictureTest::dialogOpensInThePicturesFolderThenInTheOneLastUsed() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Points the standard folders into a temporary home, so that neither the user's own Pictures
    // folder nor their settings for it affect the result. The comparison with QStandardPaths below
    // confirms that this took effect.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));

    QStringList offered;  // the name each dialog offered, in its folder
    // Must be called before the action is triggered: the modal dialog blocks trigger(), and the
    // timer fires inside the dialog's own event loop. The file name is captured by value because
    // the argument is gone by then. If no file dialog is up, nothing is recorded and the
    // comparison at the end fails.
    const auto answer = [&](const QString& file) {
        QTimer::singleShot(0, [&offered, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                offered << dialog->selectedFiles().value(0);
                dialog->selectFile(file);
                // accept() is protected in QFileDialog, so it is invoked by name as a slot.
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
    };
    answer(dir.filePath(QStringLiteral("elsewhere/first.jpg")));
    frame->actFileExportPicture->trigger();
    answer(dir.filePath(QStringLiteral("elsewhere/second.png")));
    frame->actFileExportPicture->trigger();
    // Put back before the comparisons, since a failing one leaves the function at once.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    // The second dialog keeps the folder of first.jpg but not its name or extension: it offers
    // task0.png again.
    QCOMPARE(offered, (QStringList{pictures + QStringLiteral("/task0.png"),
                                   dir.filePath(QStringLiteral("elsewhere/task0.png"))}));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("elsewhere/first.jpg"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("elsewhere/second.png"))));
    QVERIFY(messages->Texts().empty());
}

void ExportPictureTest::greyedWithoutAChartWindow() {
    QVERIFY(frame->actFileExportPicture->isEnabled());
    QCOMPARE(frame->actFileExportPicture->statusTip(),
             QStringLiteral("Save the active chart as a PNG, SVG or PDF picture"));
    frame->MdiArea()->closeAllSubWindows();
    // Closed chart windows are deleted through deferred events, which are delivered here so that
    // the frame can notice that none is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!frame->actFileExportPicture->isEnabled());
    const QString path = dir.filePath(QStringLiteral("none.png"));
    // Called directly, past the greyed item, the export still refuses, and silently: without a
    // chart there is no message and no file.
    QVERIFY(!frame->ExportPicture(QFile::encodeName(path)));
    QVERIFY(messages->Texts().empty());
    QVERIFY(!QFile::exists(path));
    // Opening any task's chart enables the item again.
    frame->actTask3->trigger();
    QCoreApplication::processEvents();
    QVERIFY(frame->actFileExportPicture->isEnabled());
}

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(ExportPictureTest)
#include "export_picture_test.moc"
