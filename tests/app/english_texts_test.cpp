// The frame in English: every text it shows (menus, prompts, window titles, messages, the texts
// the charts draw, the About box) holds no Cyrillic letter; a switch back shows the program's own
// Russian texts byte for byte and its added texts in Russian, and the open charts follow a switch.
// Offscreen, the messages recorded.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/derivatives_chart.h"
#include "app/language_switch.h"
#include "app/library_error_box.h"
#include "app/library_error_texts.h"
#include "app/library_error_translation.h"
#include "app/live_editing_commands.h"
#include "app/main_frame.h"
#include "app/node_editor_dialog.h"
#include "app/status_indicators.h"
#include "app/user_chart.h"
#include "app/user_spline_commands.h"
#include "chart/chart.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_dc.h"
#include "platform/recording_message_box.h"
#include "platform/translation.h"
#include "res/string_table.h"
#include "spline/library_error.h"
#include "taskcharts/task_charts.h"
#include "tests/app/frame_test_support.h"

namespace velmora {
namespace {

bool HasCyrillic(const std::string& utf8) {
    // Every Cyrillic letter of U+0400 ... U+04FF starts with the byte 0xD0 ... 0xD3.
    for (const unsigned char c : utf8) {
        if (c >= 0xD0 && c <= 0xD3) {
            return true;
        }
    }
    return false;
}

// Every text the frame shows outside its charts' pictures, each with where it is.
struct Shown {
    std::vector<std::string> where;
    std::vector<std::string> text;
    void Add(const std::string& w, const QString& t) {
        where.push_back(w);
        text.push_back(t.toStdString());
    }
};

void AddMenu(Shown& shown, const QString& path, const QMenu* menu) {
    shown.Add(path.toStdString() + " title", menu->title());
    for (const QAction* a : menu->actions()) {
        const std::string at = (path + " > " + a->text()).toStdString();
        shown.Add(at, a->text());
        shown.Add(at + " prompt", a->statusTip());
        shown.Add(at + " tooltip", a->toolTip());
        if (a->menu()) {
            AddMenu(shown, path + " > " + a->text(), a->menu());
        }
    }
}

Shown FrameTexts(CMainFrame& frame) {
    Shown shown;
    shown.Add("frame title", frame.windowTitle());
    for (const QAction* popup : frame.menuBar()->actions()) {
        if (popup->menu()) {
            // The Window menu lists the charts when it is shown.
            emit popup->menu()->aboutToShow();
            AddMenu(shown, popup->text(), popup->menu());
        }
    }
    for (const QMdiSubWindow* sub : frame.MdiArea()->subWindowList()) {
        shown.Add("chart window title", sub->windowTitle());
    }
    return shown;
}

void DeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<std::string> ChartTexts(CMainFrame& frame) {
    std::vector<std::string> texts;
    for (Chart* chart : frame.pChart) {
        RecordingDC dc;
        chart->Render(&dc);
        const std::vector<std::string> drawn = dc.Texts();
        texts.insert(texts.end(), drawn.begin(), drawn.end());
    }
    return texts;
}

std::vector<std::string> AboutTexts() {
    CAboutBox about;
    std::vector<std::string> texts{about.windowTitle().toStdString()};
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        texts.push_back(label->text().toStdString());
    }
    return texts;
}

class EnglishTextsTest : public testing::Test {
protected:
    void SetUp() override {
        InstallQtTranslation();
        messages = std::make_unique<RecordingMessageBox>();
        libraryErrors = std::make_unique<LibraryErrorTranslation>(CurrentLanguage);
    }
    void TearDown() override {
        frame.reset();
        libraryErrors.reset();
        messages.reset();
        ResetLanguage();
        SetTranslationSink(nullptr);
    }
    void Start() {
        frame = std::make_unique<FailingFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        QCoreApplication::processEvents();
    }
    static void Switch(Language language) {
        ASSERT_TRUE(ApplyLanguage(language));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // What the readout says with the pointer on node 0 of Task 0 (x = 0, y = 5).
    std::string ReadoutAtNode() {
        Chart* chart = frame->pChart[0];
        chart->ShowReadout(Point{chart->MapX(0), chart->MapY(frame->taskData.y0[0])});
        return frame->Indicators()->ReadoutPane()->text().toStdString();
    }

    std::unique_ptr<RecordingMessageBox> messages;
    std::unique_ptr<LibraryErrorTranslation> libraryErrors;
    std::unique_ptr<FailingFrame> frame;
};

TEST_F(EnglishTextsTest, StartedInEnglishNoTextHoldsACyrillicLetter) {
    Switch(Language::English);
    Start();
    const Shown shown = FrameTexts(*frame);
    for (std::size_t i = 0; i < shown.text.size(); ++i) {
        EXPECT_FALSE(HasCyrillic(shown.text[i])) << shown.where[i] << ": " << shown.text[i];
    }
    const std::vector<std::string> drawn = ChartTexts(*frame);
    for (const std::string& t : drawn) {
        EXPECT_FALSE(HasCyrillic(t)) << t;
    }
    // English, not merely without Cyrillic letters.
    const struct {
        const char* legend;
        long charts;
    } legends[] = {{"spline", 1},
                   {"points the spline passes through", 1},
                   {"Uniform partition", 4},
                   {"Non-uniform partition", 4},
                   {"Points the splines pass through", 4}};
    for (const auto& l : legends) {
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), l.legend), l.charts) << l.legend;
    }
    EXPECT_EQ(SubOf(frame->pChart[0])->windowTitle().toStdString(), "Spline y(x). Task 0");

    // Every message: the usage note, the frame's failures, the chart's, the library's.
    frame->PaintWindow(7);
    SubOf(frame->pChart[2])->close();
    DeleteLater();
    frame->failing = true;
    frame->PaintWindow(2);
    frame->failing = false;
    Chart crowded;
    for (int i = 0; i <= Chart::kMaxArrays; ++i) {
        crowded.AddArray(nullptr, &frame->taskData.y0, nullptr, 0, 1, nullptr, 0, 0);
    }
    for (int routine = 0; routine <= 28; ++routine) {
        for (const int code : {0, 1, 2, 65, 66, 67, 68, 69, 70}) {
            ShowLibraryError(code, routine);
        }
    }
    frame->MdiArea()->setActiveSubWindow(SubOf(frame->pChart[0]));
    EXPECT_FALSE(frame->ExportPicture("/nonexistent-folder/picture.png"));
    const std::vector<std::string>& said = messages->Texts();
    ASSERT_GE(said.size(), 5u + 29u * 9u);
    EXPECT_EQ(said[0],
              "Zoom in - left mouse click,\nzoom out - left click with 'Ctrl' held down,\ndrag - "
              "with the right mouse button held down.");
    EXPECT_EQ(said[1], "CMainFrame::PaintWindow()\nInvalid parameter e=7");
    EXPECT_EQ(said[2], "!pChart[e]->Create()\nCannot create the window");
    EXPECT_EQ(
        said[3],
        "Chart::AddArray()\nThe number of arrays must not be greater than 20\nNow nArrays=21");
    EXPECT_EQ(said[4 + 9 * 3 + 3], TranslatedLibraryErrorText(65, 3));
    EXPECT_EQ(said.back().rfind("CMainFrame::ExportPicture()\nCannot write the picture to the "
                                "file\n/nonexistent-folder/picture.png\n",
                                0),
              0u)
        << said.back();
    for (const std::string& text : said) {
        EXPECT_FALSE(HasCyrillic(text)) << text;
    }

    for (const std::string& text : AboutTexts()) {
        EXPECT_FALSE(HasCyrillic(text)) << text;
    }
    EXPECT_EQ(ReadoutAtNode(), "points the spline passes through  #0: x = 0  y = 5");
}

// The framework's English texts: its menus' standard items and the prompts and tooltips of its
// string table, with Edit > Redo beside Undo, which the string table knows too. They stay English
// in every language; the prompts of the program's own commands are not among them.
std::vector<std::string> FrameworkTexts() {
    // clang-format off
    std::vector<std::string> texts = {
        "&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
        "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "Recent File", "E&xit",
        "&Edit", "&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
        "&Redo\tCtrl+Shift+Z", "Redo the last undone change",
        "&View", "&Toolbar", "&Status Bar", "&Window", "&Help", "&About Velmora..."};
    // clang-format on
    for (int id = 0; id <= 0xFFFF; ++id) {
        const char* s = LoadResString(id);
        if (s == nullptr || id == ID_FILE_EXPORT_PICTURE || id == ID_VIEW_LANGUAGE_RUSSIAN ||
            id == ID_VIEW_LANGUAGE_ENGLISH) {
            continue;
        }
        for (const QString& field : QString::fromUtf8(s).split(QLatin1Char('\n'))) {
            texts.push_back(field.toStdString());
        }
    }
    return texts;
}

// Russian again after English: the program's Russian texts, the texts of its charts, its messages
// and the framework's English exactly as a start without a language shows them; the texts added
// to the program in English are Russian now, as in a start in Russian.
TEST_F(EnglishTextsTest, BackInRussianEveryTextIsTheProgramsOwnByteForByte) {
    Start();
    const Shown ownShown = FrameTexts(*frame);
    const std::vector<std::string> ownDrawn = ChartTexts(*frame);
    const std::vector<std::string> ownAbout = AboutTexts();
    const std::string ownReadout = ReadoutAtNode();
    const std::vector<std::string> ownSaid = messages->Texts();
    frame.reset();
    messages->Clear();

    Switch(Language::Russian);
    Start();
    const Shown russianStart = FrameTexts(*frame);
    frame.reset();
    messages->Clear();

    Switch(Language::English);
    Start();
    Switch(Language::Russian);
    const Shown shown = FrameTexts(*frame);
    EXPECT_EQ(shown.text, russianStart.text);
    const std::vector<std::string> framework = FrameworkTexts();
    ASSERT_EQ(shown.text.size(), ownShown.text.size());
    int added = 0;
    for (std::size_t i = 0; i < shown.text.size(); ++i) {
        const std::string& own = ownShown.text[i];
        const bool kept = own.empty() || HasCyrillic(own) || own == "English" ||
                          std::find(framework.begin(), framework.end(), own) != framework.end();
        if (kept) {
            EXPECT_EQ(shown.text[i], own) << ownShown.where[i];
        } else {
            ++added;
            EXPECT_TRUE(HasCyrillic(shown.text[i])) << ownShown.where[i] << ": " << shown.text[i];
        }
    }
    EXPECT_GE(added, 30);
    EXPECT_EQ(ChartTexts(*frame), ownDrawn);
    EXPECT_EQ(AboutTexts(), ownAbout);
    EXPECT_EQ(ReadoutAtNode(), ownReadout);
    EXPECT_EQ(ownReadout, "точки, через которые проводится сплайн  #0: x = 0  y = 5");
    messages->Clear();
    frame->OpenAllTasks();
    EXPECT_EQ(messages->Texts(), ownSaid);
}

// Russian chosen: the Spline menu, the editing commands and the node editor in Russian, each
// menu's mnemonics still one per letter.
TEST_F(EnglishTextsTest, RussianChosenShowsTheAddedTextsInRussian) {
    Switch(Language::Russian);
    Start();
    QMenu* spline = nullptr;
    for (const QAction* popup : frame->menuBar()->actions()) {
        if (popup->text() == QStringLiteral("&Сплайн")) {
            spline = popup->menu();
        }
    }
    ASSERT_NE(spline, nullptr);
    std::vector<std::string> items;
    for (const QAction* a : spline->actions()) {
        items.push_back(a->text().toStdString());
    }
    const std::vector<std::string> expected = {"Новый сплайн &функции...",
                                               "Новый сплайн &кривой...",
                                               "",
                                               "&Открыть узлы...",
                                               "&Сохранить узлы...",
                                               "",
                                               "&Изменить узлы...",
                                               "Копировать &задачу как новый сплайн",
                                               "",
                                               "&Режим правки узлов\tCtrl+E"};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(frame->SplineCommands()->actNewCurve->statusTip().toStdString(),
              "Введите или вставьте точки плоской кривой и посмотрите её построение с "
              "параметром равномерным, по длине хорды или центростремительным");
    EXPECT_EQ(frame->actFileExportPicture->text().toStdString(), "&Экспорт рисунка...");
    EXPECT_EQ(frame->actFileExportPicture->toolTip().toStdString(), "Экспорт рисунка");

    // A mnemonic letter names one item of its menu; the menu bar's titles likewise.
    const auto unique = [](const QString& where, const QList<QAction*>& actions) {
        std::vector<QChar> letters;
        for (const QAction* a : actions) {
            const qsizetype at = a->text().indexOf(QLatin1Char('&'));
            if (a->isVisible() && at >= 0 && at + 1 < a->text().size()) {
                letters.push_back(a->text().at(at + 1).toLower());
            }
        }
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
            << where.toStdString();
    };
    unique(QStringLiteral("menu bar"), frame->menuBar()->actions());
    for (const QAction* popup : frame->menuBar()->actions()) {
        emit popup->menu()->aboutToShow();
        unique(popup->text(), popup->menu()->actions());
    }

    UserSpline curve;
    curve.kind = SplineKind::Curve;
    NodeEditorDialog editor(curve, frame->SplineCommands()->actNewCurve->toolTip(), frame.get());
    std::vector<std::string> dialog;
    for (const QAbstractButton* b : editor.findChildren<QAbstractButton*>()) {
        dialog.push_back(b->text().toStdString());
    }
    for (const QGroupBox* g : editor.findChildren<QGroupBox*>()) {
        dialog.push_back(g->title().toStdString());
    }
    for (const QComboBox* c : editor.findChildren<QComboBox*>()) {
        dialog.push_back(c->itemText(0).toStdString());
    }
    for (const char* text :
         {"&Добавить строку", "&Удалить строки", "&Вставить", "&Равномерный", "По длине &хорды",
          "&Центростремительный", "Краевые условия", "Естественное"}) {
        EXPECT_NE(std::find(dialog.begin(), dialog.end(), text), dialog.end()) << text;
    }
    EXPECT_EQ(editor.windowTitle().toStdString(), "Новый сплайн кривой");
}

// An open user chart follows a switch: its legends (the readout's names with them), its
// curvature combs and its untitled name; its derivatives window's title after it.
TEST_F(EnglishTextsTest, AUserChartFollowsASwitch) {
    Start();
    frame->MdiArea()->setActiveSubWindow(SubOf(frame->pChart[1]));
    frame->SplineCommands()->actCopyTask->trigger();
    UserChart* curve = frame->SplineCommands()->ActiveUserChart();
    ASSERT_NE(curve, nullptr);
    curve->NodeEditing().SetCurvature(true);
    const auto drawn = [](Chart* chart) {
        RecordingDC dc;
        chart->Render(&dc);
        return dc.Texts();
    };
    const auto has = [](const std::vector<std::string>& texts, const char* text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has(drawn(curve), "Nodes"));
    EXPECT_TRUE(has(drawn(curve), "Chord-length parameter: curvature"));
    EXPECT_EQ(SubOf(curve)->windowTitle().toStdString(), "Untitled 1");

    Switch(Language::Russian);
    EXPECT_TRUE(has(drawn(curve), "Узлы"));
    EXPECT_TRUE(has(drawn(curve), "Параметр по длине хорды"));
    EXPECT_TRUE(has(drawn(curve), "Параметр по длине хорды: кривизна"));
    EXPECT_FALSE(has(drawn(curve), "Nodes"));
    EXPECT_EQ(SubOf(curve)->windowTitle().toStdString(), "Без имени 1");
    EXPECT_EQ(curve->Title(), "Без имени 1");
    EXPECT_STREQ(curve->nodeLegend, "Узлы");

    Switch(Language::English);
    EXPECT_TRUE(has(drawn(curve), "Nodes"));
    EXPECT_TRUE(has(drawn(curve), "Chord-length parameter: curvature"));
    EXPECT_EQ(SubOf(curve)->windowTitle().toStdString(), "Untitled 1");

    frame->MdiArea()->setActiveSubWindow(SubOf(frame->pChart[0]));
    frame->SplineCommands()->actCopyTask->trigger();
    UserChart* function = frame->SplineCommands()->ActiveUserChart();
    ASSERT_NE(function, nullptr);
    frame->LiveEditing()->actDerivatives->trigger();
    ASSERT_NE(function->NodeEditing().Derivatives(), nullptr);
    Switch(Language::Russian);
    EXPECT_TRUE(has(drawn(function), "Сплайн"));
    EXPECT_EQ(SubOf(function->NodeEditing().Derivatives())->windowTitle().toStdString(),
              "Производные: Без имени 2");
}

// A switch redraws every open chart at once with its new captions and legends, renames its
// window, and names the point under the pointer by its new legend; the view stays as it was.
TEST_F(EnglishTextsTest, SwitchingRedrawsTheOpenChartsAtOnce) {
    Start();
    ReadoutAtNode();
    frame->pChart[3]->ZoomIn();
    const double zoom = frame->pChart[3]->zoomX;
    std::vector<int> rendered;
    for (const Chart* chart : frame->pChart) {
        rendered.push_back(chart->nRendered);
    }
    Switch(Language::English);
    for (int e = 0; e < kTaskCount; ++e) {
        const Chart* chart = frame->pChart[static_cast<std::size_t>(e)];
        EXPECT_GT(chart->nRendered, rendered[static_cast<std::size_t>(e)]) << e;
        EXPECT_STREQ(chart->arrays[0].legend, frame->Texts().Legend(e, 0)) << e;
        EXPECT_EQ(SubOf(chart)->windowTitle().toStdString(), frame->Texts().Title(e)) << e;
    }
    EXPECT_EQ(frame->pChart[3]->zoomX, zoom);
    EXPECT_EQ(SubOf(frame->pChart[1])->windowTitle().toStdString(), "2D splines. Task 1");
    EXPECT_EQ(frame->Indicators()->ReadoutPane()->text().toStdString(),
              "points the spline passes through  #0: x = 0  y = 5");
    EXPECT_EQ(frame->actWindowCascade->text().toStdString(), "&Cascade Windows");
    // A chart window opened after the switch is English from the start.
    SubOf(frame->pChart[2])->close();
    DeleteLater();
    ASSERT_EQ(frame->pChart[2], nullptr);
    frame->OnTask2();
    EXPECT_EQ(SubOf(frame->pChart[2])->windowTitle().toStdString(), "2D splines. Task 2");
    EXPECT_STREQ(frame->pChart[2]->arrays[1].legend, "Non-uniform partition");
    // Nothing left to do when the texts stay the same: no chart is drawn again.
    rendered.clear();
    for (const Chart* chart : frame->pChart) {
        rendered.push_back(chart->nRendered);
    }
    frame->RetranslateUi();
    for (int e = 0; e < kTaskCount; ++e) {
        EXPECT_EQ(frame->pChart[static_cast<std::size_t>(e)]->nRendered,
                  rendered[static_cast<std::size_t>(e)])
            << e;
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The library's reports reach the message box, as in the program.
    velmora::InstallLibraryErrorBox();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
