// The language switch on the toolkit's translators: the compiled English and Russian installed
// and removed, the choice kept in the settings (also when they cannot be written), and Qt's own
// dialogs in the chosen language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/language_settings.h"
#include "app/language_switch.h"
#include "app/qt_dialog_translation.h"

namespace velmora {
namespace {

// A source of the program and one of Qt's page setup.
QString Legend() {
    return QCoreApplication::translate("TaskWindows", "Равномерное разбиение");
}
// A text the code writes in English.
QString Added() {
    return QCoreApplication::translate("UserSpline", "Nodes");
}
QString Landscape() {
    return QCoreApplication::translate("QPageSetupWidget", "Landscape");
}

class LanguageSwitchTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    }
    void TearDown() override { ResetLanguage(); }

    // Where QSettings keeps the program's settings.
    QString SettingsFile() const { return QSettings().fileName(); }

    QTemporaryDir config;
};

TEST_F(LanguageSwitchTest, EnglishIsInstalledAndRemoved) {
    EXPECT_FALSE(LanguageChosen());
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
    EXPECT_EQ(Legend().toStdString(), "Равномерное разбиение");
    EXPECT_EQ(Added().toStdString(), "Nodes");

    ASSERT_TRUE(ApplyLanguage(Language::English));
    EXPECT_TRUE(LanguageChosen());
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Legend().toStdString(), "Uniform partition");
    // Applied again: still one translation, still English.
    ASSERT_TRUE(ApplyLanguage(Language::English));
    EXPECT_EQ(Legend().toStdString(), "Uniform partition");

    // Russian chosen: the program's Russian as it is, the texts written in English in Russian.
    ASSERT_TRUE(ApplyLanguage(Language::Russian));
    EXPECT_TRUE(LanguageChosen());
    EXPECT_EQ(Legend().toStdString(), "Равномерное разбиение");
    EXPECT_EQ(Added().toStdString(), "Узлы");

    ApplyLanguage(Language::English);
    EXPECT_EQ(Added().toStdString(), "Nodes");
    ApplyLanguage(Language::Russian);
    ResetLanguage();
    EXPECT_FALSE(LanguageChosen());
    EXPECT_EQ(Legend().toStdString(), "Равномерное разбиение");
    EXPECT_EQ(Added().toStdString(), "Nodes");
    EXPECT_TRUE(QFile::exists(TranslationFile(Language::Russian)));
    EXPECT_TRUE(QFile::exists(TranslationFile(Language::English)));
}

TEST_F(LanguageSwitchTest, TheChoiceIsKeptUnderItsOwnKey) {
    EXPECT_EQ(StoredLanguage(), std::nullopt);
    StoreLanguage(Language::English);
    EXPECT_EQ(StoredLanguage(), Language::English);
    StoreLanguage(Language::Russian);
    EXPECT_EQ(StoredLanguage(), Language::Russian);
    // Beside the framework's settings, which stay as they were.
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Settings/Language").toString().toStdString(), "ru");
}

TEST_F(LanguageSwitchTest, AValueThatNamesNoLanguageIsNotedAndIgnored) {
    {
        QSettings settings;
        settings.setValue(kLanguageKey, "fr");
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(StoredLanguage(), std::nullopt);
    const std::string note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find(SettingsFile().toStdString()), std::string::npos) << note;
    EXPECT_NE(note.find("Settings/Language 'fr' names no language"), std::string::npos) << note;
}

TEST_F(LanguageSwitchTest, AnUnwritableSettingsFileLosesOnlyTheChoiceSilently) {
    // A folder where the file would be: no one can write it, not even root.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    testing::internal::CaptureStderr();
    StoreLanguage(Language::English);
    EXPECT_EQ(StoredLanguage(), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(ApplyLanguage(Language::English));
    EXPECT_EQ(Legend().toStdString(), "Uniform partition");
}

TEST_F(LanguageSwitchTest, QtsDialogsTakeTheChosenLanguage) {
    struct Row {
        const char* name;
        std::optional<Language> chosen;
        bool installed;
        const char* landscape;
    };
    const Row rows[] = {
        // With nothing chosen the framework keeps its English, as its prompts do.
        {"nothing_chosen", std::nullopt, false, "Landscape"},
        {"russian", Language::Russian, true, "Альбомная"},
        {"english", Language::English, true, "Landscape"},
    };
    for (const Row& row : rows) {
        ResetLanguage();
        if (row.chosen) {
            ASSERT_TRUE(ApplyLanguage(*row.chosen)) << row.name;
        }
        {
            const QtDialogTranslation dialogs;
            EXPECT_EQ(dialogs.Installed(), row.installed) << row.name;
            EXPECT_EQ(Landscape().toStdString(), row.landscape) << row.name;
        }
        EXPECT_EQ(Landscape().toStdString(), "Landscape") << row.name << ": after the dialog";
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("Velmora");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
