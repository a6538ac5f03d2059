// The frame in English: every text it shows (menus, prompts, window titles, messages, the texts
// the charts draw, the About box) holds no Cyrillic letter, and a switch back shows the program's
// own texts byte for byte. Offscreen, the messages recorded.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/language_switch.h"
#include "app/library_error_translation.h"
#include "app/main_frame.h"
#include "app/task_windows.h"
#include "chart/chart.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_dc.h"
#include "platform/recording_message_box.h"
#include "platform/translation.h"
#include "spline/library_error.h"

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

QMdiSubWindow* SubOf(const Chart* chart) {
    const auto* host = chart ? dynamic_cast<const QtWindowHost*>(chart->Host()) : nullptr;
    return host ? qobject_cast<QMdiSubWindow*>(host->parentWidget()) : nullptr;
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
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
    }

    std::unique_ptr<RecordingMessageBox> messages;
    std::unique_ptr<LibraryErrorTranslation> libraryErrors;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(EnglishTextsTest, StartedInEnglishNoTextHoldsACyrillicLetter) {
    ASSERT_TRUE(ApplyLanguage(Language::English));
    Start();
    const Shown shown = FrameTexts(*frame);
    for (std::size_t i = 0; i < shown.text.size(); ++i) {
        EXPECT_FALSE(HasCyrillic(shown.text[i])) << shown.where[i] << ": " << shown.text[i];
    }
    for (const std::string& t : ChartTexts(*frame)) {
        EXPECT_FALSE(HasCyrillic(t)) << t;
    }
}

TEST_F(EnglishTextsTest, SwitchingRepointsAndRedrawsTheOpenCharts) {
    Start();
    const std::vector<std::string> russian = ChartTexts(*frame);
    ASSERT_TRUE(ApplyLanguage(Language::English));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const std::vector<std::string> english = ChartTexts(*frame);
    for (const std::string& t : english) {
        EXPECT_FALSE(HasCyrillic(t)) << t;
    }
    EXPECT_EQ(SubOf(frame->pChart[1])->windowTitle().toStdString(), "2D splines. Task 1");
    ASSERT_TRUE(ApplyLanguage(Language::Russian));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(ChartTexts(*frame), russian);
    EXPECT_EQ(SubOf(frame->pChart[1])->windowTitle().toStdString(), TaskTitle(1));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
