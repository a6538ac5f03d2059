#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/language.h"

class QPrinter;

namespace velmora {

class CMainFrame;
class CommandLineInfo;

// The application: its start-up (InitInstance), its settings and the commands that belong to it
// rather than to the frame (About, New, Open, Print Setup).
class CSplineDemoApp : public QApplication {
public:
    // The settings' organisation; with the application name it names where they are kept.
    static constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
    // The recent-file list holds this many entries.
    static constexpr int kMruEntries = 4;

    CSplineDemoApp(int& argc, char** argv);
    ~CSplineDemoApp() override;
    CSplineDemoApp(const CSplineDemoApp&) = delete;
    CSplineDemoApp& operator=(const CSplineDemoApp&) = delete;

    // Sets up the settings, creates the main frame (which computes the tasks, opens their
    // windows and shows the usage note), handles the command line and shows the frame
    // maximised. False ends the program.
    bool InitInstance();

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    // View > Language: the texts in `language` at once, and the choice kept for the next start.
    void OnViewLanguage(Language language);

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    // The printer settings that Print Setup changes, kept while the program runs; made at the
    // first Print Setup.
    QPrinter* Printer() const { return printer.get(); }
    const QStringList& RecentFiles() const { return recentFiles; }

private:
    void SetRegistryKey(const char* key);
    void LoadStdProfileSettings(int maxMru);
    bool ProcessShellCommand(const CommandLineInfo& info);
    // The language of the start: --lang, else the choice kept in the settings, else the
    // program's own texts.
    void LoadLanguage(const CommandLineInfo& info);
    void ShowLanguageChecked();

    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    QStringList recentFiles;
};

}  // namespace velmora
