// The application object: its start-up with a command line, its settings, and the commands that
// belong to it (New, Open, a recent file, Print Setup, About). Offscreen, with every message box
// recorded and the settings in a scratch folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/main_frame.h"
#include "app/spline_demo_app.h"
#include "platform/recording_message_box.h"
#include "spline/library_error.h"

namespace velmora {
namespace {

const char* kNothingToOpen =
    "Velmora has no documents to open: the data of its five tasks are built in.";

CSplineDemoApp* app = nullptr;
RecordingMessageBox* messages = nullptr;
std::string startUpErrors;

QAction* FileMenuEntry(const QString& text) {
    for (QAction* a : app->MainFrame()->FileMenu()->actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

TEST(SplineDemoAppTest, StartsMaximisedWithItsSettingsNames) {
    ASSERT_TRUE(app->MainFrame());
    EXPECT_TRUE(app->MainFrame()->isMaximized());
    EXPECT_TRUE(app->MainFrame()->isVisible());
    EXPECT_EQ(QCoreApplication::organizationName().toStdString(),
              "Local AppWizard-Generated Applications");
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Velmora");
    ASSERT_FALSE(messages->Texts().empty());
    EXPECT_EQ(messages->Texts().size(), 1u) << "only the usage note at start-up";
}

// Restoring the maximised frame gives a geometry on the screen: the one it had before it was
// maximised where that fits, else the default size centred in the available area. Before each
// maximise the frame is given the normal geometry of the row, as a window manager would keep it.
TEST(SplineDemoAppTest, RestoredFromMaximisedFitsTheScreen) {
    CMainFrame* frame = app->MainFrame();
    const QRect available = frame->screen()->availableGeometry();
    const QRect centred = CMainFrame::NormalGeometry(available);
    // hand: 3/4 of the area each way, centred.
    EXPECT_EQ(centred.size(), available.size() * 3 / 4);
    EXPECT_EQ(centred.center(), available.center());
    struct Row {
        const char* name;
        QRect before;  // the normal geometry at the maximise; null: as the start-up left it
        QRect expected;
    };
    const Row rows[] = {
        {"after_start_up", QRect(), centred},
        // As the frame is laid out at start-up: a restore would change nothing visible.
        {"covering_the_area", available, centred},
        // Its title bar above the top edge, where it could not be moved.
        {"above_the_top_edge", available.translated(0, -30), centred},
        // Larger than the frame's minimum size (the status bar's panes set its width).
        {"placed_on_the_screen", QRect(available.topLeft() + QPoint(50, 60), QSize(640, 480)),
         QRect(available.topLeft() + QPoint(50, 60), QSize(640, 480))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.before.isNull()) {
            frame->showNormal();
            frame->setGeometry(row.before);
            QCoreApplication::processEvents();
            frame->showMaximized();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(frame->isMaximized());
        frame->showNormal();
        QCoreApplication::processEvents();
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(frame->geometry(), row.expected);
        EXPECT_TRUE(available.contains(frame->frameGeometry()));
        frame->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->frameGeometry(), available);
    }
}

TEST(SplineDemoAppTest, CommandLineIsNotedAndIgnored) {
    EXPECT_EQ(startUpErrors,
              "velmora: unknown option '-x' ignored\n"
              "velmora: 'data.txt' not opened: the program has no documents, its data are built "
              "in\n");
    EXPECT_EQ(app->MainFrame()->MdiArea()->subWindowList().size(), 5);
}

TEST(SplineDemoAppTest, RecentFilesComeFromTheSettingsAndOpenNothing) {
    EXPECT_EQ(app->RecentFiles(), (QStringList{"/tmp/one.dat", "/tmp/two.dat"}));
    QAction* first = FileMenuEntry(QStringLiteral("&1 /tmp/one.dat"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(FileMenuEntry(QStringLiteral("&2 /tmp/two.dat")));
    EXPECT_FALSE(FileMenuEntry(QStringLiteral("Recent File")));
    messages->Clear();
    first->trigger();
    EXPECT_EQ(messages->Texts(), std::vector<std::string>{kNothingToOpen});
}

TEST(SplineDemoAppTest, FileCommandsDoNothingHarmful) {
    struct Row {
        const char* name;
        QAction* action;
        std::vector<std::string> expected;
    };
    CMainFrame* frame = app->MainFrame();
    const Row rows[] = {
        {"new", frame->actFileNew, {}},
        {"open", frame->actFileOpen, {kNothingToOpen}},
    };
    for (const Row& row : rows) {
        messages->Clear();
        row.action->trigger();
        EXPECT_EQ(messages->Texts(), row.expected) << row.name;
        EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 5) << row.name;
    }
}

// What Print Setup showed, read while it was up.
struct SetupSeen {
    bool shown = false;
    bool modal = false;
    QString title;
    bool landscapeChecked = false;
};

// Runs File > Print Setup; while its dialog is up, notes what it shows, optionally picks the
// landscape orientation, then closes it with OK or Cancel.
SetupSeen RunPrintSetup(bool pickLandscape, bool accept) {
    SetupSeen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        poll.stop();
        seen.shown = true;
        seen.modal = dialog->isModal() && dialog->parentWidget() == app->MainFrame();
        seen.title = dialog->windowTitle();
        for (QRadioButton* button : dialog->findChildren<QRadioButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Landscape")) {
                seen.landscapeChecked = button->isChecked();
                if (pickLandscape) {
                    button->click();
                }
            }
        }
        accept ? dialog->accept() : dialog->reject();
    });
    poll.start();
    messages->Clear();
    app->MainFrame()->actFilePrintSetup->trigger();
    EXPECT_TRUE(messages->Texts().empty()) << "no message of its own";
    return seen;
}

TEST(SplineDemoAppTest, PrintSetupRunsThePlatformDialogOnTheApplicationsPrinter) {
    // Cancel: the orientation picked in the dialog is not kept.
    SetupSeen seen = RunPrintSetup(true, false);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.title.toStdString(), "Print Setup");
    EXPECT_FALSE(seen.landscapeChecked);
    QPrinter* printer = app->Printer();
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);

    // OK: the same printer, now in landscape, and the next Print Setup shows it so.
    seen = RunPrintSetup(true, true);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(app->Printer(), printer);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    seen = RunPrintSetup(false, false);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.landscapeChecked);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(app->MainFrame()->MdiArea()->subWindowList().size(), 5);
}

// The application shows the spline library's errors in its message box, with the library's text.
TEST(SplineDemoAppTest, ShowsTheLibrarysErrorsInItsMessageBox) {
    messages->Clear();
    ShowLibraryError(66, 4);
    EXPECT_EQ(messages->Texts(), std::vector<std::string>{LibraryErrorText(66, 4)});
}

TEST(SplineDemoAppTest, AboutRunsTheAboutBoxModally) {
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = dynamic_cast<CAboutBox*>(modal)) {
            shown = box->windowTitle();
            box->accept();
        }
    });
    app->MainFrame()->actAppAbout->trigger();
    EXPECT_EQ(shown.toStdString(), "About Velmora");
}

// The main window has the keyboard for its menus again after each box closes, with nothing
// clicked: the platform hands the focus back only where a window manager does.
TEST(SplineDemoAppTest, TheMainWindowHasTheKeyboardAgainAfterEachBox) {
    CMainFrame* frame = app->MainFrame();
    const auto active = [frame] {
        return QTest::qWaitFor([frame] { return QApplication::activeWindow() == frame; }, 5000);
    };
    frame->activateWindow();
    ASSERT_TRUE(active());
    for (int i = 0; i < 2; ++i) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* box = dynamic_cast<CAboutBox*>(QApplication::activeModalWidget())) {
                shown = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; });
                box->accept();
            }
        });
        frame->actAppAbout->trigger();
        EXPECT_TRUE(shown) << "pass " << i;
        EXPECT_TRUE(active()) << "after the box of pass " << i;
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        QSettings seed(config.path() + "/Local AppWizard-Generated Applications/Velmora.conf",
                       QSettings::IniFormat);
        seed.setValue("Recent File List/File1", "/tmp/one.dat");
        seed.setValue("Recent File List/File3", "/tmp/two.dat");
    }
    testing::InitGoogleTest(&argc, argv);

    std::vector<char*> args = {argv[0], const_cast<char*>("data.txt"), const_cast<char*>("-x")};
    int appArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    velmora::RecordingMessageBox recorder;
    velmora::messages = &recorder;
    velmora::CSplineDemoApp application(appArgc, args.data());
    velmora::app = &application;
    testing::internal::CaptureStderr();
    const bool started = application.InitInstance();
    velmora::startUpErrors = testing::internal::GetCapturedStderr();
    if (!started) {
        return 1;
    }
    return RUN_ALL_TESTS();
}
