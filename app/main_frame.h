#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_frame.h"
#include "taskcharts/task_texts.h"
#include "tasks/task_data.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;

namespace velmora {

class StatusIndicators;
class LiveEditingCommands;
class UserSplineCommands;

// Task window commands of the toolbar.
constexpr int ID_TASK_0 = 32778;
constexpr int ID_TASK_1 = 32779;
constexpr int ID_TASK_2 = 32783;
constexpr int ID_TASK_3 = 32784;
constexpr int ID_TASK_4 = 32785;

// The framework's standard commands that the menus and the toolbar carry.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_WINDOW_TILE_VERT = 57652;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int AFX_IDS_SCSIZE = 61184;
constexpr int AFX_IDS_SCMOVE = 61185;
constexpr int AFX_IDS_SCMINIMIZE = 61186;
constexpr int AFX_IDS_SCMAXIMIZE = 61187;
constexpr int AFX_IDS_SCCLOSE = 61190;
constexpr int AFX_IDS_SCRESTORE = 61202;
constexpr int AFX_IDS_MDICHILD = 61215;

// The main window: a multiple-document frame whose child windows are the task charts. It owns
// the task data, the toolbar and the status bar; each chart is owned by its own window.
//
// Construction builds nothing visible; LoadFrame creates the bars and the client area and runs
// the start-up of the tasks.
class CMainFrame : public QMainWindow, public ChartFrame {
    Q_DECLARE_TR_FUNCTIONS(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // The window's creation: bars, client area, the five task windows, the usage note, the
    // cascade. False refuses the window.
    bool LoadFrame();

    // A QtWindowHost in a QMdiSubWindow that deletes itself when closed.
    bool CreateChild(ChildWindow* window, const std::string& utf8Title, std::uint32_t style,
                     const Rect& rect) override;

    void OpenAllTasks();
    void PaintWindow(int e);
    void OnTask0() { PaintWindow(0); }
    void OnTask1() { PaintWindow(1); }
    void OnTask2() { PaintWindow(2); }
    void OnTask3() { PaintWindow(3); }
    void OnTask4() { PaintWindow(4); }

    // The child window the view commands go to: the active one; while the program is inactive
    // (a modal box is up or has just gone, or another program has the focus) the one that was
    // active last. Null with no chart window open.
    ChildWindow* CommandTarget() const;
    // Routes a view command to CommandTarget(); with no chart open nothing handles it.
    void RouteToActiveChild(int id);

    // Where the frame goes when it is restored from maximised: the default size, a share of the
    // screen's available area, centred in it, so that its title bar stays on the screen.
    static QRect NormalGeometry(const QRect& available);
    // NormalGeometry on the frame's screen.
    QRect NormalGeometry() const;
    // File > Export Picture: asks for a file and exports the active chart into it. The dialog
    // opens in ExportFolder().
    void OnFileExportPicture();
    // The folder of the picture exported last in this run; before the first, the user's pictures
    // folder (the home folder where there is none).
    QString ExportFolder() const;
    // The active chart as it shows, at its current view and client size, into `path` (the file
    // system's bytes): PNG, SVG, PDF or another raster form by the extension; an extension that
    // nothing writes is refused with the list of those that are. A failure is shown in a message
    // box and leaves no file of that name; false then, and with no chart window open.
    bool ExportPicture(const QByteArray& path);
    // The pointer readout of a chart, in the status bar's pane left of CAP.
    void ShowPointerReadout(const std::string& utf8Text) override;

    // The entries of the recent-file list that the application loaded from its settings.
    void SetRecentFiles(const QStringList& files);

    // Every text of the frame and its charts again, in the language of the translators installed
    // now: the menus' own texts, the chart windows' titles, their captions and legends (redrawn at
    // once) and the pointer readout. Runs at every LanguageChange.
    void RetranslateUi();
    // The texts the task charts show now; the charts point into them.
    const TaskTexts& Texts() const { return *taskTexts; }

    QMdiArea* MdiArea() const { return mdiArea; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    QStatusBar* StatusBar() const { return m_wndStatusBar; }
    StatusIndicators* Indicators() const { return indicators; }
    QMenu* FileMenu() const { return menuFile; }
    QMenu* WindowMenu() const { return menuWindow; }
    QMenu* LanguageMenu() const { return menuLanguage; }
    // The Spline menu's commands: the user's own spline charts.
    UserSplineCommands* SplineCommands() const { return splineCommands; }
    LiveEditingCommands* LiveEditing() const { return liveEditing; }

    TaskData taskData;
    std::string strTitle;

    // One action per command; the application connects New, Open, Print Setup and About.
    QAction* actTask0 = nullptr;
    QAction* actTask1 = nullptr;
    QAction* actTask2 = nullptr;
    QAction* actTask3 = nullptr;
    QAction* actTask4 = nullptr;
    QAction* actFitAll = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actZoomInX = nullptr;
    QAction* actZoomOutX = nullptr;
    QAction* actFileNew = nullptr;
    QAction* actFileOpen = nullptr;
    QAction* actFileClose = nullptr;
    QAction* actFileSave = nullptr;
    QAction* actFileSaveAs = nullptr;
    QAction* actFilePrint = nullptr;
    QAction* actFilePrintPreview = nullptr;
    QAction* actFilePrintSetup = nullptr;
    QAction* actFileExportPicture = nullptr;
    QAction* actFileMru = nullptr;
    QAction* actAppExit = nullptr;
    QAction* actEditUndo = nullptr;
    QAction* actEditCut = nullptr;
    QAction* actEditCopy = nullptr;
    QAction* actEditPaste = nullptr;
    QAction* actViewToolbar = nullptr;
    QAction* actViewStatusBar = nullptr;
    // View > Language; the application connects them.
    QAction* actViewLanguageRussian = nullptr;
    QAction* actViewLanguageEnglish = nullptr;
    QAction* actWindowCascade = nullptr;
    QAction* actWindowTileHorz = nullptr;
    QAction* actWindowTileVert = nullptr;
    QAction* actAppAbout = nullptr;

protected:
    // A restore from maximised that would leave the frame beyond the screen's available area, or
    // covering all of it (the frame is laid out at the maximised size), takes the normal geometry
    // instead.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A node file dropped on the main window opens as a user chart.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* MakeAction(int id, const char* text, const char* iconPath = nullptr);
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void RetranslateActions();
    void SetPrompt(QAction* action);
    void RetranslateCharts();
    void UpdateWindowMenu();
    void UpdateCommandState();
    // The Window menu's arrangements: open windows that are not minimised, in stacking order.
    QList<QMdiSubWindow*> WindowsToArrange() const;
    // Puts the windows, given back to front, into the rectangles: the first rectangle to the back
    // window, or with frontFirst to the front one.
    void Arrange(const QList<QMdiSubWindow*>& backToFront, const std::vector<QRect>& rects,
                 bool frontFirst);
    // The room the windows are arranged in: the client area's viewport.
    QRect ArrangeArea() const;
    void CascadeSubWindows();
    void TileSubWindows(bool horizontal);
    void ChildDestroyed();
    void SetSystemMenuPrompts(QMdiSubWindow* sub);
    void FitRestoredGeometry();

    QMdiArea* mdiArea = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    StatusIndicators* indicators = nullptr;
    UserSplineCommands* splineCommands = nullptr;
    LiveEditingCommands* liveEditing = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuWindow = nullptr;
    QMenu* menuLanguage = nullptr;
    // Outlives the charts, which point into it; replaced only after every chart points elsewhere.
    std::unique_ptr<TaskTexts> taskTexts;
    QIcon childIcon;
    QPointer<QMdiSubWindow> lastActive;
    QStringList recentFiles;
    QString exportFolder;
    // A restore from maximised whose geometry has not arrived yet.
    bool restoring = false;
};

}  // namespace velmora
