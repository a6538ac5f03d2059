// The language of the application's start and of View > Language: --lang, else the choice kept in
// the settings, else the program's own texts; a choice in the menu shows at once, is kept, and
// brings Qt's own dialogs in that language. Offscreen, the messages recorded, the settings in a
// scratch folder seeded with VELMORA_TEST_STORED; the application gets VELMORA_TEST_ARGS and
// must start in VELMORA_TEST_EXPECT.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/spline_demo_app.h"
#include "chart/chart.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "tests/app/frame_test_support.h"

namespace velmora {
namespace {

CSplineDemoApp* app = nullptr;
RecordingMessageBox* messages = nullptr;
QString settingsFile;

std::string Title(int e) {
    return SubOf(app->MainFrame()->pChart[static_cast<std::size_t>(e)])
        ->windowTitle()
        .toStdString();
}

std::string Stored() {
    return QSettings(settingsFile, QSettings::IniFormat)
        .value("Settings/Language")
        .toString()
        .toStdString();
}

// The landscape orientation button's text in Print Setup's dialog, read once it is up.
std::string LandscapeShownByPrintSetup() {
    std::string shown;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget())) {
            if (const auto* landscape = dialog->findChild<QRadioButton*>("landscape")) {
                shown = landscape->text().remove(QLatin1Char('&')).toStdString();
            }
            dialog->reject();
        }
    });
    app->MainFrame()->actFilePrintSetup->trigger();
    return shown;
}

TEST(LanguageStartTest, StartsInTheLanguageAskedFor) {
    const bool english = qgetenv("VELMORA_TEST_EXPECT") == "en";
    ASSERT_EQ(messages->Texts().size(), 1u);
    EXPECT_EQ(messages->Texts()[0].rfind(english ? "Zoom in - " : "Увеличение изображения", 0), 0u)
        << messages->Texts()[0];
    EXPECT_EQ(Title(4), english ? "2D splines. Task 4" : "2D сплайны. Задача 4");
    EXPECT_EQ(app->MainFrame()->actViewLanguageEnglish->isChecked(), english);
    EXPECT_EQ(app->MainFrame()->actViewLanguageRussian->isChecked(), !english);
    // A start keeps no choice of its own.
    EXPECT_EQ(Stored(), qgetenv("VELMORA_TEST_STORED").toStdString());
}

TEST(LanguageStartTest, TheMenuSwitchesAtOnceAndKeepsTheChoice) {
    CMainFrame* frame = app->MainFrame();
    frame->actViewLanguageEnglish->trigger();
    EXPECT_EQ(Title(0), "Spline y(x). Task 0");
    EXPECT_STREQ(frame->pChart[1]->arrays[0].legend, "Uniform partition");
    EXPECT_TRUE(frame->actViewLanguageEnglish->isChecked());
    EXPECT_FALSE(frame->actViewLanguageRussian->isChecked());
    EXPECT_EQ(Stored(), "en");
    EXPECT_EQ(LandscapeShownByPrintSetup(), "Landscape");

    frame->actViewLanguageRussian->trigger();
    EXPECT_EQ(Title(0), "Сплайн y(x). Задача 0");
    EXPECT_STREQ(frame->pChart[1]->arrays[0].legend, "Равномерное разбиение");
    EXPECT_TRUE(frame->actViewLanguageRussian->isChecked());
    EXPECT_EQ(Stored(), "ru");
    // Chosen now: Qt's own dialogs in Russian too, and only while they are up.
    EXPECT_EQ(LandscapeShownByPrintSetup(), "Альбомная");
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Landscape").toStdString(),
              "Landscape");
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    velmora::settingsFile = config.path() + "/Local AppWizard-Generated Applications/Velmora.conf";
    const QByteArray stored = qgetenv("VELMORA_TEST_STORED");
    if (!stored.isEmpty()) {
        QSettings seed(velmora::settingsFile, QSettings::IniFormat);
        seed.setValue("Settings/Language", QString::fromLatin1(stored));
    }
    testing::InitGoogleTest(&argc, argv);

    QList<QByteArray> given = qgetenv("VELMORA_TEST_ARGS").split(' ');
    std::vector<char*> args = {argv[0]};
    for (QByteArray& a : given) {
        if (!a.isEmpty()) {
            args.push_back(a.data());
        }
    }
    int appArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    velmora::RecordingMessageBox recorder;
    velmora::messages = &recorder;
    velmora::CSplineDemoApp application(appArgc, args.data());
    velmora::InstallQtTranslation();
    velmora::app = &application;
    if (!application.InitInstance()) {
        return 1;
    }
    return RUN_ALL_TESTS();
}
