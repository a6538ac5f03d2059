/*
 * Builds and runs the main window: actions, menus, toolbar, status bar and an MDI area whose
 * subwindows hold charts through a QtWindowHost. LoadFrame fixes the order: the area, the actions,
 * the menus and bars that show them, then the task charts. PaintWindow makes or redraws the chart
 * in a task's pChart slot, and CreateChild puts a child window into a subwindow. Commands reach a
 * chart through CommandTarget, and UpdateCommandState greys what has no target when the activation
 * changes or a window goes. A change of language rewrites titles and texts in place, without
 * reopening windows.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolBar>
#include <QUrl>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdio>

#include "app/cascade_layout.h"
#include "app/live_editing_commands.h"
#include "app/menu_prompts.h"
#include "app/qt_dialog_translation.h"
#include "app/status_indicators.h"
#include "app/tile_layout.h"
#include "app/user_chart.h"
#include "app/user_spline_commands.h"
#include "app/wait_cursor.h"
#include "chart/chart.h"
#include "platform/message_box.h"
#include "platform/qt/picture_file.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "res/string_table.h"
#include "taskcharts/task_charts.h"

namespace velmora {

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools. The lookup happens in Tr at the
// moment of showing, under the same context name, so the box follows the current language.
constexpr const char* kUsageNote = QT_TRANSLATE_NOOP(
    "CMainFrame",
    "Увеличение изображения - щелчок левой кнопкой мыши,\nуменьшение - щелчок левой кнопкой при "
    "нажатой 'Ctrl',\nперетаскивание - при нажатой правой кнопке мыши.");
constexpr const char* kBadTaskFormat =
    QT_TRANSLATE_NOOP("CMainFrame", "CMainFrame::PaintWindow()\nНеверный параметр e=%i");
constexpr const char* kCreateFailed =
    QT_TRANSLATE_NOOP("CMainFrame", "!pChart[e]->Create()\nНе могу создать окно");
constexpr const char* kExportFailed = QT_TRANSLATE_NOOP(
    "CMainFrame", "CMainFrame::ExportPicture()\nНе могу записать рисунок в файл\n");

// CreateChild tests WS_MAXIMIZE before WS_VISIBLE, so a task window opens maximised. At start-up
// the cascade in LoadFrame then brings the windows back to normal size.
constexpr std::uint32_t kTaskWindowStyle =
    WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW;

// The toolbar's buttons are 20 x 15 pixels.
constexpr QSize kButtonImage(20, 15);

// A restored frame takes kNormalShareNum / kNormalShareDen of the available area each way.
constexpr int kNormalShareNum = 3;
constexpr int kNormalShareDen = 4;

// The Window menu numbers the first nine open windows with a mnemonic.
constexpr int kNumberedWindows = 9;

// A text of the frame in the language shown, for a message box.
std::string Tr(const char* source) {
    // The context must be the one the QT_TRANSLATE_NOOP texts above are marked with, or the lookup
    // finds nothing and returns the source text.
    return QCoreApplication::translate("CMainFrame", source).toStdString();
}

QIcon IconSet(int id) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/velmora/icons/%1_16.png").arg(id), QSize(16, 16));
    icon.addFile(QStringLiteral(":/velmora/icons/%1_32.png").arg(id), QSize(32, 32));
    return icon;
}

// The node files among dropped URLs, as the file system's bytes.
QList<QByteArray> DroppedFiles(const QMimeData* mime) {
    // An empty list stands for a null or URL-free drop and for one with remote URLs only; both
    // drag handlers then leave the event alone. A local file dropped together with a web link
    // yields just the file.
    QList<QByteArray> files;
    if (mime == nullptr || !mime->hasUrls()) {
        return files;
    }
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            files.append(QFile::encodeName(url.toLocalFile()));
        }
    }
    return files;
}

// The title a chart's pictures carry: the task's, or the user chart's own.
QString ChartTitle(const Chart* chart, const TaskTexts& texts) {
    // A user chart has to be caught first, because the lookup below takes nIndex as a task's
    // number.
    if (const auto* user = dynamic_cast<const UserChart*>(chart)) {
        return QString::fromStdString(user->Title());
    }
    return QString::fromUtf8(texts.Title(chart->nIndex));
}

// The first "\n"-separated field of a string of the table.
QString FirstField(const char* text) {
    // A null string counts as empty. "Title\nPrompt\nTip" gives "Title", and a text without a line
    // break is returned whole.
    const QString s = QString::fromUtf8(text ? text : "");
    return s.section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

CMainFrame::CMainFrame() : taskTexts(std::make_unique<TaskTexts>(TaskTexts::Translated())) {
    zoomFactor = 2.0;
    // A null entry means that the task has no window; PaintWindow and RetranslateCharts both go by
    // it.
    pChart.fill(nullptr);
    // Right clicks belong to the charts' pan gesture; the frame has no menu of its own for them.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
}

CMainFrame::~CMainFrame() {
    // The chart windows go first: each chart clears its pChart entry and refers to taskData,
    // both of which must still exist.
    if (mdiArea) {
        // The loop runs over this copy of the list, since each delete takes a subwindow out of the
        // area's own.
        const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
        for (QMdiSubWindow* sub : windows) {
            delete sub;
        }
    }
}

QRect CMainFrame::NormalGeometry(const QRect& available) {
    // Multiplying before dividing matters in whole numbers, where 3 / 4 alone would be 0. An
    // available area of 1920 x 1040 gives 1440 x 780, which is then centred in it.
    const QSize size(available.width() * kNormalShareNum / kNormalShareDen,
                     available.height() * kNormalShareNum / kNormalShareDen);
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(available.center());
    return rect;
}

QRect CMainFrame::NormalGeometry() const {
    // The primary screen stands in when the frame has none of its own. With no screen at all the
    // frame keeps its present geometry.
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    return on ? NormalGeometry(on->availableGeometry()) : geometry();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        return;
    }
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const Qt::WindowStates restored = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Only a true restore goes on: the frame was maximised or full screen and is now neither of
    // them, nor minimised. Going from maximised to minimised therefore changes nothing here.
    if (!(change->oldState() & restored) || (windowState() & (restored | Qt::WindowMinimized))) {
        return;
    }
    // Without a window manager the geometry stays what it was; with one, or on a platform that
    // restores by itself, the restored geometry follows as a resize.
    FitRestoredGeometry();
    // The next resizeEvent in the normal state takes this flag up and fits the frame once more. It
    // is set after the first fit, so that a resize sent during that fit does not use it up.
    restoring = true;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QByteArray> files = DroppedFiles(event->mimeData());
    // splineCommands is made in CreateMenus; without it there is nothing to open the files with.
    if (files.isEmpty() || splineCommands == nullptr) {
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has ended: a message box inside the drop would hold the drag.
    QMetaObject::invokeMethod(
        this,
        [this, files] {
            // The list was copied into this call, because the event and its mime data are gone by
            // the time it runs.
            for (const QByteArray& file : files) {
                splineCommands->OpenNodeFile(file);
            }
        },
        Qt::QueuedConnection);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (restoring && windowState() == Qt::WindowNoState) {
        // The flag is cleared before the fit, whose setGeometry can send another resize event that
        // would otherwise enter this branch again.
        restoring = false;
        FitRestoredGeometry();
    }
}

void CMainFrame::FitRestoredGeometry() {
    // Beyond the screen, or still covering all of it.
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on) {
        return;
    }
    const QRect available = on->availableGeometry();
    // With 1920 x 1040 available, a frame of 1000 x 700 lying inside it is left alone. One that
    // reaches over an edge, or is itself 1920 x 1040, becomes 1440 x 780 in the centre.
    if (!available.contains(frameGeometry()) || geometry().size() == available.size()) {
        setGeometry(NormalGeometry());
    }
}

bool CMainFrame::LoadFrame() {
    // Resource set 129: the frame's icon and its title, which is the empty first field of
    // string 129.
    setWindowIcon(IconSet(129));
    setWindowTitle(FirstField(LoadResString(IDS_FRAME_DOCUMENT)));
    // CreateChild gives this icon to each subwindow, so it has to be loaded before the tasks are
    // opened below.
    childIcon = IconSet(129);

    mdiArea = new QMdiArea(this);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Closing the active window activates the one directly under it, not the next one created.
    mdiArea->setActivationOrder(QMdiArea::StackingOrder);
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // Qt reports null when no subwindow is active any more. lastActive then keeps the earlier
        // window, which CommandTarget falls back on.
        if (sub) {
            lastActive = sub;
        }
        UpdateCommandState();
    });

    // The order counts: the menus and the toolbar show the actions made here, and CreateMenus
    // makes liveEditing, which adds its own button to the toolbar.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // Greyed items name their command in the status bar too, so that the user learns what an
    // unavailable command would do.
    auto* prompts = new MenuPrompts(m_wndStatusBar, this);
    for (const QAction* popup : menuBar()->actions()) {
        if (popup->menu()) {
            prompts->Watch(popup->menu());
        }
    }

    // The frame is shown maximised; laid out at that size from the start, the chart windows are
    // created and cascaded for the room they will have.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    if (layout()) {
        // Activating the layout now gives the MDI area its size without waiting for the frame to
        // be shown.
        layout()->activate();
    }

    OpenAllTasks();
    CascadeSubWindows();
    UpdateCommandState();
    return true;
}

// The prompt of the string table, and the tooltip after its "\n"; an id without a string shows
// neither. The prompts of the program's own commands in the language shown.
void CMainFrame::SetPrompt(QAction* action) {
    const int id = action->data().toInt();
    if (const char* s = LoadResString(id)) {
        const QString str = QCoreApplication::translate("StringTable", s);
        action->setStatusTip(str.section(QLatin1Char('\n'), 0, 0));
        // Only a string with a second field sets a tooltip; for the others Qt derives one from the
        // action's text.
        if (str.contains(QLatin1Char('\n'))) {
            action->setToolTip(str.section(QLatin1Char('\n'), 1, 1));
        }
    }
}

QAction* CMainFrame::MakeAction(int id, const char* text, const char* iconPath) {
    auto* action = new QAction(this);
    // The id has to be stored before SetPrompt, which reads it back from the action's data to find
    // the string.
    action->setData(id);
    // A null text leaves the action without one: the task and view buttons show their icons, and
    // RetranslateActions fills in the texts that follow the language.
    if (text) {
        action->setText(QString::fromUtf8(text));
    }
    if (iconPath) {
        action->setIcon(QIcon(QString::fromUtf8(iconPath)));
    }
    SetPrompt(action);
    return action;
}

void CMainFrame::CreateActions() {
    actTask0 = MakeAction(ID_TASK_0, nullptr, ":/velmora/toolbar/task0.png");
    actTask1 = MakeAction(ID_TASK_1, nullptr, ":/velmora/toolbar/task1.png");
    actTask2 = MakeAction(ID_TASK_2, nullptr, ":/velmora/toolbar/task2.png");
    actTask3 = MakeAction(ID_TASK_3, nullptr, ":/velmora/toolbar/task3.png");
    actTask4 = MakeAction(ID_TASK_4, nullptr, ":/velmora/toolbar/task4.png");
    connect(actTask0, &QAction::triggered, this, &CMainFrame::OnTask0);
    connect(actTask1, &QAction::triggered, this, &CMainFrame::OnTask1);
    connect(actTask2, &QAction::triggered, this, &CMainFrame::OnTask2);
    connect(actTask3, &QAction::triggered, this, &CMainFrame::OnTask3);
    connect(actTask4, &QAction::triggered, this, &CMainFrame::OnTask4);

    actFitAll = MakeAction(ID_FIT_ALL, nullptr, ":/velmora/toolbar/fit_all.png");
    actZoomIn = MakeAction(ID_ZOOM_IN, nullptr, ":/velmora/toolbar/zoom_in.png");
    actZoomOut = MakeAction(ID_ZOOM_OUT, nullptr, ":/velmora/toolbar/zoom_out.png");
    actZoomInX = MakeAction(ID_ZOOM_IN_X, nullptr, ":/velmora/toolbar/zoom_in_x.png");
    actZoomOutX = MakeAction(ID_ZOOM_OUT_X, nullptr, ":/velmora/toolbar/zoom_out_x.png");
    for (QAction* view : {actFitAll, actZoomIn, actZoomOut, actZoomInX, actZoomOutX}) {
        // The id is captured by value, so that one handler serves all five buttons and each sends
        // its own command to the chart.
        const int id = view->data().toInt();
        connect(view, &QAction::triggered, this, [this, id] { RouteToActiveChild(id); });
    }

    // New, Open, Print Setup and About belong to the application, which connects them.
    actFileNew = MakeAction(ID_FILE_NEW, "&New\tCtrl+N");
    actFileOpen = MakeAction(ID_FILE_OPEN, "&Open...\tCtrl+O");
    actFilePrintSetup = MakeAction(ID_FILE_PRINT_SETUP, "P&rint Setup...");
    actFileExportPicture = MakeAction(ID_FILE_EXPORT_PICTURE, nullptr);
    connect(actFileExportPicture, &QAction::triggered, this, &CMainFrame::OnFileExportPicture);
    actAppAbout = MakeAction(ID_APP_ABOUT, "&About Velmora...", ":/velmora/toolbar/about.png");

    // Commands that nothing handles show greyed.
    actFileClose = MakeAction(ID_FILE_CLOSE, "&Close");
    actFileSave = MakeAction(ID_FILE_SAVE, "&Save\tCtrl+S");
    actFileSaveAs = MakeAction(ID_FILE_SAVE_AS, "Save &As...");
    actFilePrint = MakeAction(ID_FILE_PRINT, "&Print...\tCtrl+P");
    actFilePrintPreview = MakeAction(ID_FILE_PRINT_PREVIEW, "Print Pre&view");
    actFileMru = MakeAction(ID_FILE_MRU_FILE1, "Recent File");
    actEditUndo = MakeAction(ID_EDIT_UNDO, "&Undo\tCtrl+Z");
    actEditCut = MakeAction(ID_EDIT_CUT, "Cu&t\tCtrl+X");
    actEditCopy = MakeAction(ID_EDIT_COPY, "&Copy\tCtrl+C");
    actEditPaste = MakeAction(ID_EDIT_PASTE, "&Paste\tCtrl+V");
    for (QAction* unhandled :
         {actFileClose, actFileSave, actFileSaveAs, actFilePrint, actFilePrintPreview, actFileMru,
          actEditUndo, actEditCut, actEditCopy, actEditPaste}) {
        // Undo starts greyed with the rest, but LiveEditingCommands later connects it and enables
        // it while the active user chart has something to undo.
        unhandled->setEnabled(false);
    }

    actAppExit = MakeAction(ID_APP_EXIT, "E&xit");
    connect(actAppExit, &QAction::triggered, this, &QWidget::close);

    actViewToolbar = MakeAction(ID_VIEW_TOOLBAR, "&Toolbar");
    actViewStatusBar = MakeAction(ID_VIEW_STATUS_BAR, "&Status Bar");
    actViewToolbar->setCheckable(true);
    actViewStatusBar->setCheckable(true);
    actViewLanguageRussian = MakeAction(ID_VIEW_LANGUAGE_RUSSIAN, nullptr);
    actViewLanguageEnglish = MakeAction(ID_VIEW_LANGUAGE_ENGLISH, nullptr);
    // An action group is exclusive by default: checking one language unchecks the other.
    auto* languages = new QActionGroup(this);
    for (QAction* language : {actViewLanguageRussian, actViewLanguageEnglish}) {
        language->setCheckable(true);
        languages->addAction(language);
    }
    actViewLanguageRussian->setChecked(true);

    actWindowCascade = MakeAction(ID_WINDOW_CASCADE, nullptr);
    actWindowTileHorz = MakeAction(ID_WINDOW_TILE_HORZ, nullptr);
    actWindowTileVert = MakeAction(ID_WINDOW_TILE_VERT, nullptr);
    connect(actWindowCascade, &QAction::triggered, this, &CMainFrame::CascadeSubWindows);
    connect(actWindowTileHorz, &QAction::triggered, this, [this] { TileSubWindows(true); });
    connect(actWindowTileVert, &QAction::triggered, this, [this] { TileSubWindows(false); });
    // This fills in the texts of the actions made above with a null one, so it comes after the
    // last of them.
    RetranslateActions();
}

// Runs first at the end of CreateActions, when the language menu and the two command objects do
// not exist yet, and again at each change of language; hence the tests for null. Texts passed to
// MakeAction as literals are not touched and stay as they are. The string given to tr is the key
// of the lookup, so changing it, in either language, loses its translation.
void CMainFrame::RetranslateActions() {
    actFileExportPicture->setText(tr("&Export Picture..."));
    actWindowCascade->setText(tr("Окна &каскадом"));
    actWindowTileHorz->setText(tr("Окна &горизонтально"));
    actWindowTileVert->setText(tr("Окна &вертикально"));
    // Each language by its own name, as its reader finds it; in English both are English words.
    actViewLanguageRussian->setText(tr("Русский"));
    actViewLanguageEnglish->setText(tr("English"));
    if (menuLanguage) {
        menuLanguage->setTitle(tr("&Language"));
    }
    for (QAction* added : {actFileExportPicture, actViewLanguageRussian, actViewLanguageEnglish}) {
        SetPrompt(added);
    }
    if (splineCommands) {
        splineCommands->Retranslate();
    }
    if (liveEditing) {
        liveEditing->Retranslate();
    }
}

void CMainFrame::RetranslateUi() {
    RetranslateActions();
    RetranslateCharts();
}

void CMainFrame::RetranslateCharts() {
    if (splineCommands) {
        splineCommands->RetranslateCharts();
    }
    if (liveEditing) {
        liveEditing->RetranslateWindows();
    }
    auto fresh = std::make_unique<TaskTexts>(TaskTexts::Translated());
    // When the task texts have not changed, the charts are spared a redraw.
    if (*fresh == *taskTexts) {
        return;
    }
    for (int e = 0; e < kTaskCount; ++e) {
        Chart* chart = pChart[static_cast<std::size_t>(e)];
        // A closed task has nothing to update now; PaintWindow gives it the new texts when it is
        // next opened.
        if (!chart) {
            continue;
        }
        // The texts go into the chart before Draw below, so that the redrawn picture already shows
        // them.
        ApplyTaskTexts(*chart, e, *fresh);
        if (const auto* host = dynamic_cast<const QtWindowHost*>(chart->Host())) {
            if (QWidget* sub = host->parentWidget()) {
                sub->setWindowTitle(QString::fromUtf8(fresh->Title(e)));
            }
        }
        chart->Draw();
        // A readout naming a point names it by its new legend.
        if (const auto pointer = chart->readout.Pointer()) {
            chart->ShowReadout(*pointer);
        }
    }
    // The new set is kept for charts opened later and for the titles of exported pictures.
    taskTexts = std::move(fresh);
}

void CMainFrame::CreateMenus() {
    menuFile = menuBar()->addMenu(QStringLiteral("&File"));
    // menuFile must be set by now, because SetRecentFiles fills nothing without a menu.
    SetRecentFiles(recentFiles);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(actEditUndo);
    edit->addSeparator();
    edit->addAction(actEditCut);
    edit->addAction(actEditCopy);
    edit->addAction(actEditPaste);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(actViewToolbar);
    view->addAction(actViewStatusBar);
    menuLanguage = view->addMenu(tr("&Language"));
    menuLanguage->addAction(actViewLanguageRussian);
    menuLanguage->addAction(actViewLanguageEnglish);

    splineCommands = new UserSplineCommands(this);
    QMenu* spline = splineCommands->CreateMenu(this);
    menuBar()->addMenu(spline);
    // Live editing adds its items to the Edit, View and Spline menus, so all three have to exist
    // first. Its constructor also connects to the frame's Undo and to the MDI area, both made
    // earlier in LoadFrame.
    liveEditing = new LiveEditingCommands(this);
    liveEditing->AddToMenus(edit, view, spline);

    menuWindow = menuBar()->addMenu(QStringLiteral("&Window"));
    connect(menuWindow, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowMenu);
    // The menu is filled once now and then rebuilt each time it is about to open, so its window
    // list is never older than the opening.
    UpdateWindowMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(actAppAbout);
}

void CMainFrame::SetRecentFiles(const QStringList& files) {
    // The list is kept even when there is no menu yet; CreateMenus passes it in again once there
    // is one.
    recentFiles = files;
    if (!menuFile) {
        return;
    }
    // QMenu::clear deletes only actions that the menu itself owns, here the old recent entries.
    // The frame's own actions survive and are added again below.
    menuFile->clear();
    menuFile->addAction(actFileNew);
    menuFile->addAction(actFileOpen);
    menuFile->addAction(actFileClose);
    menuFile->addAction(actFileSave);
    menuFile->addAction(actFileSaveAs);
    menuFile->addSeparator();
    menuFile->addAction(actFilePrint);
    menuFile->addAction(actFilePrintPreview);
    menuFile->addAction(actFilePrintSetup);
    menuFile->addAction(actFileExportPicture);
    menuFile->addSeparator();
    if (recentFiles.isEmpty()) {
        // With no recent files the greyed "Recent File" item holds the place.
        menuFile->addAction(actFileMru);
    } else {
        // The program has no document type: a recent entry has nothing to open either, and says
        // so as Open does.
        for (int i = 0; i < recentFiles.size(); ++i) {
            QAction* entry =
                menuFile->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(recentFiles[i]));
            // Ids count up from ID_FILE_MRU_FILE1, so the third entry, with i = 2, has that id
            // plus 2 and shows the prompt of that string.
            entry->setData(ID_FILE_MRU_FILE1 + i);
            entry->setStatusTip(QString::fromUtf8(LoadResString(ID_FILE_MRU_FILE1 + i)));
            connect(entry, &QAction::triggered, actFileOpen, &QAction::trigger);
        }
    }
    menuFile->addSeparator();
    menuFile->addAction(actAppExit);
}

void CMainFrame::CreateToolBar() {
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_wndToolBar->setIconSize(kButtonImage);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_wndToolBar->addAction(actTask0);
    m_wndToolBar->addAction(actTask1);
    m_wndToolBar->addAction(actTask2);
    m_wndToolBar->addAction(actTask3);
    m_wndToolBar->addAction(actTask4);
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(actFitAll);
    m_wndToolBar->addAction(actZoomIn);
    m_wndToolBar->addAction(actZoomOut);
    m_wndToolBar->addAction(actZoomInX);
    m_wndToolBar->addAction(actZoomOutX);
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(actAppAbout);
    // CreateMenus has run by now, so the button of the editing mode joins the end of the bar.
    if (liveEditing) {
        liveEditing->AddToToolBar(m_wndToolBar);
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    actViewToolbar->setChecked(true);
    // The connection uses triggered, not toggled: the handler below calls setChecked, which would
    // otherwise call setVisible in turn.
    connect(actViewToolbar, &QAction::triggered, m_wndToolBar, &QWidget::setVisible);
    // A floating toolbar closed with its own button unchecks the menu item.
    connect(m_wndToolBar, &QToolBar::visibilityChanged, this, [this](bool visible) {
        // Hiding the frame hides the toolbar with it. Only a change while the frame is visible
        // counts as the toolbar's own and moves the check mark.
        if (isVisible()) {
            actViewToolbar->setChecked(visible);
        }
    });
}

void CMainFrame::CreateStatusBar() {
    m_wndStatusBar = new QStatusBar(this);
    setStatusBar(m_wndStatusBar);
    indicators = new StatusIndicators(m_wndStatusBar);
    actViewStatusBar->setChecked(true);
    connect(actViewStatusBar, &QAction::triggered, m_wndStatusBar, &QWidget::setVisible);
}

bool CMainFrame::CreateChild(ChildWindow* window, const std::string& utf8Title, std::uint32_t style,
                             const Rect& rect) {
    // On false the window still belongs to the caller, who has to delete it, as PaintWindow and
    // OnDerivatives do.
    if (!mdiArea || !window) {
        return false;
    }
    auto* host = new QtWindowHost(window);
    auto* sub = new QMdiSubWindow;
    // Closing the subwindow destroys it together with its host, instead of only hiding it;
    // ChildDestroyed then brings the commands up to date.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWidget(host);
    sub->setWindowTitle(QString::fromStdString(utf8Title));
    sub->setWindowIcon(childIcon);
    mdiArea->addSubWindow(sub);
    // By default the host takes its preferred size and the subwindow adjusts around it. An
    // explicit rect is the subwindow's outer one, caption and frame included.
    if (rect == kRectDefault) {
        host->resize(host->sizeHint());
        sub->adjustSize();
    } else {
        sub->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }

    if (!window->OnCreateClient()) {
        // The host must let go of the window before it is deleted along with the subwindow, or the
        // caller would be left with a window it can no longer delete.
        host->ReleaseWindow();
        mdiArea->removeSubWindow(sub);
        delete sub;
        return false;
    }
    // Connected only after success, so that the subwindow deleted above does not reach
    // ChildDestroyed.
    connect(sub, &QObject::destroyed, this, &CMainFrame::ChildDestroyed);
    SetSystemMenuPrompts(sub);
    // A style with both flags is maximised; one with neither leaves the subwindow unshown.
    if (style & WS_MAXIMIZE) {
        sub->showMaximized();
    } else if (style & WS_VISIBLE) {
        sub->show();
    }
    return true;
}

void CMainFrame::SetSystemMenuPrompts(QMdiSubWindow* sub) {
    QMenu* menu = sub->systemMenu();
    if (!menu) {
        return;
    }
    // The window's own menu has no ids; its items are known by their texts.
    const struct {
        const char* text;
        int id;
    } prompts[] = {{"Restore", AFX_IDS_SCRESTORE},   {"Move", AFX_IDS_SCMOVE},
                   {"Size", AFX_IDS_SCSIZE},         {"Minimize", AFX_IDS_SCMINIMIZE},
                   {"Maximize", AFX_IDS_SCMAXIMIZE}, {"Close", AFX_IDS_SCCLOSE}};
    for (QAction* action : menu->actions()) {
        // Mnemonic marks are taken out before comparing, so "Mi&nimize" matches "Minimize". An
        // item whose text is not in the table gets no prompt.
        const QString text = action->text().remove(QLatin1Char('&'));
        for (const auto& p : prompts) {
            if (text == QLatin1String(p.text)) {
                action->setStatusTip(QString::fromUtf8(LoadResString(p.id)));
            }
        }
    }
}

void CMainFrame::OpenAllTasks() {
    // ConfigureTaskChart is handed taskData for each chart, so the results have to be there before
    // the first window is made.
    taskData.Compute();
    // PaintWindow brings each window to the top, so opening from the last task to the first leaves
    // task 0 in front.
    OnTask4();
    OnTask3();
    OnTask2();
    OnTask1();
    OnTask0();
    AfxMessageBox(Tr(kUsageNote));
}

void CMainFrame::PaintWindow(int e) {
    if (e < 0 || e >= kTaskCount) {
        // Only five entries exist: no window is made and no entry is touched.
        char text[128];
        std::snprintf(text, sizeof text, Tr(kBadTaskFormat).c_str(), e);
        strTitle = text;
        AfxMessageBox(strTitle);
        return;
    }
    const auto slot = static_cast<std::size_t>(e);
    WaitCursor wait;
    // An empty slot gets a new chart, configured, created and fitted to its data. A chart that is
    // already open is redrawn without FitAll, and in both cases its window comes to the front.
    if (!pChart[slot]) {
        pChart[slot] = new Chart(e);
        strTitle = taskTexts->Title(e);
        ConfigureTaskChart(*pChart[slot], e, taskData, *taskTexts);
        if (!pChart[slot]->Create(strTitle, kTaskWindowStyle, kRectDefault, this)) {
            // The wait cursor is taken off before the message box waits for an answer.
            wait.Restore();
            AfxMessageBox(Tr(kCreateFailed));
            // A chart without a window would only ever be redrawn into nothing: discard it, so
            // that the next press of the button tries afresh.
            delete pChart[slot];
            pChart[slot] = nullptr;
            return;
        }
        pChart[slot]->FitAll();
    } else {
        pChart[slot]->Draw();
    }
    if (WindowHost* host = pChart[slot]->Host()) {
        host->BringWindowToTop();
    }
}

ChildWindow* CMainFrame::CommandTarget() const {
    if (!mdiArea) {
        return nullptr;
    }
    // Qt names no active subwindow while a window other than the frame is active, a dialog for
    // instance. The current subwindow, and then the last one activated, stand in, so that commands
    // still find their chart.
    QMdiSubWindow* sub = mdiArea->activeSubWindow();
    if (!sub) {
        sub = mdiArea->currentSubWindow();
    }
    if (!sub) {
        sub = lastActive.data();
    }
    // A closed window lingers hidden until it is deleted.
    if (!sub || sub->isHidden()) {
        return nullptr;
    }
    // The subwindow's widget is the host, and the host knows the child window. A subwindow with
    // another widget gives no target.
    const auto* host = dynamic_cast<const QtWindowHost*>(sub->widget());
    return host ? host->Window() : nullptr;
}

void CMainFrame::RouteToActiveChild(int id) {
    if (ChildWindow* target = CommandTarget()) {
        target->OnCommand(id);
    }
}

void CMainFrame::ShowPointerReadout(const std::string& utf8Text) {
    // A readout that arrives before the status bar has been made is dropped.
    if (indicators) {
        indicators->ShowReadout(QString::fromStdString(utf8Text));
    }
}

void CMainFrame::UpdateCommandState() {
    // The view commands and the export depend on a target to act on, while the arranging commands
    // below depend only on there being a window.
    const bool haveChart = CommandTarget() != nullptr;
    for (QAction* view : {actFitAll, actZoomIn, actZoomOut, actZoomInX, actZoomOutX}) {
        if (view) {
            view->setEnabled(haveChart);
        }
    }
    // With no child window there is nothing to arrange.
    bool haveWindow = false;
    const QList<QMdiSubWindow*> windows =
        mdiArea ? mdiArea->subWindowList() : QList<QMdiSubWindow*>();
    for (const QMdiSubWindow* sub : windows) {
        // A closed window stays in the list, hidden, until it is deleted, and must not count. A
        // minimised one is not hidden and does count.
        haveWindow = haveWindow || !sub->isHidden();
    }
    for (QAction* arrange : {actWindowCascade, actWindowTileHorz, actWindowTileVert}) {
        if (arrange) {
            arrange->setEnabled(haveWindow);
        }
    }
    if (actFileExportPicture) {
        actFileExportPicture->setEnabled(haveChart);
    }
    if (splineCommands) {
        splineCommands->UpdateState();
    }
    if (liveEditing) {
        liveEditing->UpdateState();
    }
}

void CMainFrame::OnFileExportPicture() {
    const auto* chart = dynamic_cast<const Chart*>(CommandTarget());
    if (!chart) {
        return;
    }
    const QString png = QStringLiteral("PNG (*.png)");
    const QString svg = QStringLiteral("SVG (*.svg)");
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    QString filter = png;
    const auto* user = dynamic_cast<const UserChart*>(chart);
    // A user chart titled "wave.txt" suggests "wave.png", and the chart of task 2 suggests
    // "task2.png".
    const QString suggested = user ? QFileInfo(ChartTitle(chart, *taskTexts)).completeBaseName() +
                                         PictureFile::Extension(PictureFile::Format::Png)
                                   : QStringLiteral("task%1.png").arg(chart->nIndex);
    QString name;
    {
        // The inner block ends the life of dialogTexts as soon as the file dialog has closed.
        const QtDialogTranslation dialogTexts;
        name = QFileDialog::getSaveFileName(
            this, tr("Export Picture"), QDir(ExportFolder()).filePath(suggested),
            png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf, &filter);
    }
    // An empty name means that the dialog was cancelled; the remembered folder then stays as it
    // was.
    if (name.isEmpty()) {
        return;
    }
    // The folder is remembered before anything is written, so the next export starts there even if
    // this one fails.
    exportFolder = QFileInfo(name).absolutePath();
    // A name without an extension gets the one of the chosen type; an extension decides.
    if (QFileInfo(name).suffix().isEmpty()) {
        // "plot" with the SVG type chosen becomes "plot.svg", while "plot.pdf" is kept as typed
        // whatever type is chosen.
        name += PictureFile::Extension(filter == svg   ? PictureFile::Format::Svg
                                       : filter == pdf ? PictureFile::Format::Pdf
                                                       : PictureFile::Format::Png);
    }
    ExportPicture(QFile::encodeName(name));
}

QString CMainFrame::ExportFolder() const {
    // The folder of the last export comes first, then the user's pictures folder if it exists, and
    // the home folder otherwise.
    if (!exportFolder.isEmpty()) {
        return exportFolder;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

bool CMainFrame::ExportPicture(const QByteArray& path) {
    Chart* chart = dynamic_cast<Chart*>(CommandTarget());
    if (!chart) {
        return false;
    }
    // The cast gives null when the chart has no drawing surface or one of another kind; the source
    // then carries no ready image.
    const auto* surface = dynamic_cast<const QtMemoryDC*>(chart->m_dc.get());
    PictureSource source;
    source.size = Size{chart->cxClient, chart->cyClient};
    // The image is borrowed from the chart's own surface and the function below holds the bare
    // chart pointer, so the chart has to live until Write returns.
    source.surface = surface ? &surface->Image() : nullptr;
    // Besides any ready image, the writer gets a way to have the chart drawn afresh on a device of
    // its own.
    source.draw = [chart](DeviceContext* dc) { chart->Render(dc); };
    source.title = ChartTitle(chart, *taskTexts);
    PictureFile file(path);
    if (file.Write(source)) {
        return true;
    }
    AfxMessageBox(Tr(kExportFailed) + QFile::decodeName(path).toStdString() + "\n" +
                  file.Error().toStdString());
    return false;
}

void CMainFrame::ChildDestroyed() {
    // The dying window may still be listed by the client area: look again once it is gone.
    QMetaObject::invokeMethod(
        this, [this] { UpdateCommandState(); }, Qt::QueuedConnection);
}

void CMainFrame::UpdateWindowMenu() {
    menuWindow->clear();
    menuWindow->addAction(actWindowCascade);
    menuWindow->addAction(actWindowTileHorz);
    menuWindow->addAction(actWindowTileVert);
    // In creation order a window's number does not change when another window is activated; it
    // moves up only when an earlier window closes.
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : windows) {
        if (!sub->isHidden()) {
            open.append(sub);
        }
    }
    if (open.isEmpty()) {
        return;
    }
    menuWindow->addSeparator();
    const ChildWindow* current = CommandTarget();
    for (int i = 0; i < open.size(); ++i) {
        QMdiSubWindow* sub = open[i];
        // The first window reads "&1 " and its title, the ninth "&9 ", and the tenth "10 " without
        // a mnemonic, since a single key cannot stand for two digits.
        const QString number = i < kNumberedWindows ? QStringLiteral("&%1 ").arg(i + 1)
                                                    : QStringLiteral("%1 ").arg(i + 1);
        QAction* entry = menuWindow->addAction(number + sub->windowTitle());
        entry->setData(AFX_IDS_MDICHILD);
        entry->setStatusTip(QString::fromUtf8(LoadResString(AFX_IDS_MDICHILD)));
        // Only the current window carries a check mark.
        const auto* host = dynamic_cast<const QtWindowHost*>(sub->widget());
        if (host && host->Window() == current) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
        // An entry can outlive its window until the menu is rebuilt. The guarded pointer turns
        // null when the window is deleted, and the entry then does nothing.
        QPointer<QMdiSubWindow> target = sub;
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target) {
                mdiArea->setActiveSubWindow(target);
            }
        });
    }
}

QList<QMdiSubWindow*> CMainFrame::WindowsToArrange() const {
    QList<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> stacking = mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* sub : stacking) {
        // Hidden windows are closed ones awaiting deletion, and minimised ones keep their places;
        // neither takes up a rectangle.
        if (!sub->isHidden() && !sub->isMinimized()) {
            windows.append(sub);
        }
    }
    // The active window counts as the front one even where the stacking says otherwise.
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    if (!active) {
        active = lastActive.data();
    }
    // The active window is moved to the end only if it was in the list, so a minimised or hidden
    // one is not brought in by this step.
    if (active && windows.removeOne(active)) {
        windows.append(active);
    }
    return windows;
}

void CMainFrame::Arrange(const QList<QMdiSubWindow*>& backToFront, const std::vector<QRect>& rects,
                         bool frontFirst) {
    // Noted before anything moves, because restoring and raising windows below can change which
    // one is current.
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    // Taking the smaller count keeps both indexes in range if the layout returns fewer or more
    // rectangles than there are windows.
    const qsizetype n = std::min(backToFront.size(), static_cast<qsizetype>(rects.size()));
    for (qsizetype i = 0; i < n; ++i) {
        // For windows A, B, C from back to front, frontFirst gives the first rectangle to C and
        // the last to A; otherwise A gets the first.
        QMdiSubWindow* sub = backToFront[frontFirst ? n - 1 - i : i];
        // A maximised window fills the area, so it is restored before it is given its place.
        if (sub->isMaximized()) {
            sub->showNormal();
        }
        sub->setGeometry(rects[static_cast<std::size_t>(i)]);
    }
    // The stacking stays as it was, the active window in front.
    for (QMdiSubWindow* sub : backToFront) {
        // Each raise puts a window on top of those before it, so going from back to front ends
        // with the front window uppermost.
        sub->raise();
    }
    if (active && mdiArea->currentSubWindow() != active) {
        mdiArea->setActiveSubWindow(active);
    }
}

QRect CMainFrame::ArrangeArea() const {
    // Before the frame is first shown the client area has not laid out its viewport yet.
    return mdiArea->isVisible() ? mdiArea->viewport()->rect()
                                : QRect(QPoint(0, 0), mdiArea->maximumViewportSize());
}

void CMainFrame::CascadeSubWindows() {
    // Back window first, so that the front one lies lowest and furthest right.
    const QList<QMdiSubWindow*> windows = WindowsToArrange();
    // last() below must not be called on an empty list.
    if (windows.isEmpty()) {
        return;
    }
    QMdiSubWindow* front = windows.last();
    QStyleOptionTitleBar caption;
    // The option takes its state from the front window, so that the style measures the caption as
    // it would for that window.
    caption.initFrom(front);
    // One step is a caption and a frame, so that each caption shows above the window after it.
    const int step = front->style()->pixelMetric(QStyle::PM_TitleBarHeight, &caption, front) +
                     front->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, front);
    Arrange(windows, CascadeLayout::Rects(static_cast<int>(windows.size()), ArrangeArea(), step),
            false);
}

void CMainFrame::TileSubWindows(bool horizontal) {
    // Front window first, so that it gets the first tile.
    const QList<QMdiSubWindow*> windows = WindowsToArrange();
    Arrange(windows,
            TileLayout::Rects(
                static_cast<int>(windows.size()), ArrangeArea(),
                horizontal ? TileLayout::Direction::Horizontal : TileLayout::Direction::Vertical),
            true);
}

}  // namespace velmora
