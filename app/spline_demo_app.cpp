#include "app/spline_demo_app.h"

#include <QAction>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <cstdio>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/command_line_info.h"
#include "app/main_frame.h"
#include "app/user_spline_commands.h"
#include "app/window_manager.h"
#include "platform/message_box.h"
#include "res/string_table.h"

namespace velmora {

namespace {

constexpr const char* kNothingToOpen =
    "Velmora has no documents to open: the data of its five tasks are built in.";

constexpr const char* kRecentFileSection = "Recent File List";

}  // namespace

CSplineDemoApp::CSplineDemoApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The application's name is string 57344: the caption of every message box and the last
    // part of the settings' path.
    setApplicationName(QString::fromUtf8(LoadResString(AFX_IDS_APP_TITLE)));
    setApplicationDisplayName(QString::fromUtf8(LoadResString(AFX_IDS_APP_TITLE)));
    setDesktopFileName(QStringLiteral("velmora"));
}

CSplineDemoApp::~CSplineDemoApp() {
    // The frame and its chart windows go while the application still exists.
    m_pMainWnd.reset();
}

bool CSplineDemoApp::InitInstance() {
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kMruEntries);

    m_pMainWnd = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_pMainWnd.get();
    if (!frame->LoadFrame()) {
        return false;
    }
    frame->SetRecentFiles(recentFiles);
    connect(frame->actAppAbout, &QAction::triggered, this, &CSplineDemoApp::OnAppAbout);
    connect(frame->actFileNew, &QAction::triggered, this, &CSplineDemoApp::OnFileNew);
    connect(frame->actFileOpen, &QAction::triggered, this, &CSplineDemoApp::OnFileOpen);
    connect(frame->actFilePrintSetup, &QAction::triggered, this, &CSplineDemoApp::OnFilePrintSetup);

    std::vector<std::string> args;
    const QStringList all = arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        args.push_back(all[i].toStdString());
    }
    if (!ProcessShellCommand(CommandLineInfo::Parse(args))) {
        return false;
    }

    // Maximised whatever show state the program was started with. A window manager keeps the
    // geometry given first for a restore: on the screen, title bar and all. Without one the frame
    // keeps covering the available area, and a restore takes the normal geometry then.
    if (WindowManagerMaximises()) {
        frame->setGeometry(frame->NormalGeometry());
    }
    frame->showMaximized();
    return true;
}

void CSplineDemoApp::SetRegistryKey(const char* key) {
    setOrganizationName(QString::fromUtf8(key));
}

void CSplineDemoApp::LoadStdProfileSettings(int maxMru) {
    QSettings settings;
    settings.beginGroup(QString::fromUtf8(kRecentFileSection));
    recentFiles.clear();
    for (int i = 1; i <= maxMru; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty()) {
            recentFiles.append(file);
        }
    }
    settings.endGroup();
}

bool CSplineDemoApp::ProcessShellCommand(const CommandLineInfo& info) {
    // A plain file name or an option of no meaning is noted, not obeyed; node files open as user
    // charts, after the usage note and in front of the task windows.
    for (const std::string& option : info.unknownOptions) {
        std::fprintf(stderr, "velmora: unknown option '%s' ignored\n", option.c_str());
    }
    for (const std::string& file : info.fileNames) {
        std::fprintf(stderr,
                     "velmora: '%s' not opened: the program has no documents, its data are "
                     "built in\n",
                     file.c_str());
    }
    if (UserSplineCommands* commands = m_pMainWnd ? m_pMainWnd->SplineCommands() : nullptr) {
        for (const std::string& file : info.nodeFiles) {
            commands->OpenNodeFile(QByteArray::fromStdString(file));
        }
    }
    return true;
}

void CSplineDemoApp::OnAppAbout() {
    CAboutBox about(m_pMainWnd.get());
    about.exec();
}

void CSplineDemoApp::OnFileNew() {}

void CSplineDemoApp::OnFileOpen() {
    AfxMessageBox(kNothingToOpen);
}

void CSplineDemoApp::OnFilePrintSetup() {
    // The platform's dialog on the application's printer: OK keeps the changes for the rest of
    // the run, Cancel leaves the settings as they were. With no printer installed it still offers
    // the paper and its orientation.
    if (!printer) {
        printer = std::make_unique<QPrinter>();
    }
    QPageSetupDialog dialog(printer.get(), m_pMainWnd.get());
    const QString prompt = QString::fromUtf8(LoadResString(ID_FILE_PRINT_SETUP));
    dialog.setWindowTitle(prompt.section(QLatin1Char('\n'), 1, 1));
    dialog.exec();
}

}  // namespace velmora
