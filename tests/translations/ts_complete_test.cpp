// The translations: every text of every .ts under translations/ has a finished translation that
// keeps what the program relies on (its printf and Qt argument conversions, its mnemonics, its line
// breaks, the operation's name in the code's notation on the first line), the English one holds
// no Cyrillic letter, the Russian one gives every text written in English in Russian, and the .qm
// files the programs carry give exactly these translations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Message {
    std::string context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete"; empty when finished
    bool hasTranslation = false;
};

struct TsFile {
    QString path;
    QString language;
    std::vector<Message> messages;
};

TsFile Read(const QString& path) {
    TsFile ts;
    ts.path = path;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::string context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            message.hasTranslation = true;
            ts.messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ":" << xml.lineNumber() << ":"
                                 << xml.columnNumber() << ": " << xml.errorString().toStdString();
    return ts;
}

std::vector<TsFile> AllTsFiles() {
    std::vector<TsFile> files;
    const QDir dir(QStringLiteral(VELMORA_TRANSLATIONS_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        files.push_back(Read(dir.filePath(name)));
    }
    return files;
}

bool HasCyrillic(const QString& s) {
    for (const QChar c : s) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) {
            return true;
        }
    }
    return false;
}

// The printf conversions (%i, %.17g, %s, %%) and Qt's %1 ... %99, in order.
QStringList Conversions(const QString& s) {
    static const QRegularExpression conversion(
        QStringLiteral("%(%|[-+ #0]*[0-9]*(\\.[0-9]+)?[hlLqjzt]*[diouxXeEfFgGaAcsp]|[0-9]{1,2})"));
    QStringList found;
    for (auto it = conversion.globalMatch(s); it.hasNext();) {
        found << it.next().captured(0);
    }
    return found;
}

// Mnemonic marks: a single "&"; "&&" is a literal ampersand.
int Mnemonics(QString s) {
    s.replace(QStringLiteral("&&"), QString());
    return static_cast<int>(s.count(QLatin1Char('&')));
}

std::string Where(const TsFile& ts, const Message& m) {
    return ts.path.toStdString() + ": " + m.context + ": \"" + m.source.toStdString() + "\"";
}

TEST(TsCompleteTest, ThereIsAnEnglishTranslation) {
    bool english = false;
    for (const TsFile& ts : AllTsFiles()) {
        english = english || ts.language.startsWith(QLatin1String("en"));
        EXPECT_FALSE(ts.messages.empty()) << ts.path.toStdString();
    }
    EXPECT_TRUE(english) << "no .ts of language en in " VELMORA_TRANSLATIONS_DIR;
}

TEST(TsCompleteTest, EveryTextHasAFinishedTranslationThatKeepsItsStructure) {
    for (const TsFile& ts : AllTsFiles()) {
        int cyrillicSources = 0;
        for (const Message& m : ts.messages) {
            const std::string where = Where(ts, m);
            cyrillicSources += HasCyrillic(m.source) ? 1 : 0;
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.isEmpty()) << where << " has no translation";
            if (m.translation.isEmpty()) {
                continue;
            }
            if (ts.language.startsWith(QLatin1String("en"))) {
                EXPECT_FALSE(HasCyrillic(m.translation))
                    << where << " -> \"" << m.translation.toStdString() << "\"";
            }
            EXPECT_EQ(Conversions(m.translation), Conversions(m.source)) << where;
            EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source)) << where;
            EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
                << where;
            EXPECT_EQ(m.translation.startsWith(QLatin1Char('\n')),
                      m.source.startsWith(QLatin1Char('\n')))
                << where;
            EXPECT_EQ(m.translation.endsWith(QLatin1Char('\n')),
                      m.source.endsWith(QLatin1Char('\n')))
                << where;
            // "Chart::AddArray()\n...": the operation's name stays as the code writes it.
            const QString firstLine = m.source.section(QLatin1Char('\n'), 0, 0);
            if (m.source.contains(QLatin1Char('\n')) && !firstLine.isEmpty() &&
                !HasCyrillic(firstLine) && HasCyrillic(m.source)) {
                EXPECT_EQ(m.translation.section(QLatin1Char('\n'), 0, 0), firstLine) << where;
            }
        }
        std::printf("%s: %zu texts, %d of them Russian\n", qPrintable(ts.path), ts.messages.size(),
                    cyrillicSources);
    }
}

// The texts written in English that read the same in Russian: the library's table (a Russian
// program shows the library's own Russian texts), the axis captions, the language's own name,
// Edit > Redo beside the framework's Undo, and texts that are only notation.
bool SameInRussian(const Message& m) {
    static const std::vector<std::pair<std::string, QString>> kept = {
        {"TaskWindows", QStringLiteral("x")},
        {"TaskWindows", QStringLiteral("y(x)")},
        {"TaskWindows", QStringLiteral("X")},
        {"TaskWindows", QStringLiteral("Y")},
        {"CMainFrame", QStringLiteral("English")},
        {"velmora::LiveEditingCommands", QStringLiteral("&Redo\tCtrl+Shift+Z")},
        {"velmora::LiveEditingCommands", QStringLiteral("Redo the last undone change")},
        {"velmora::LiveEditingCommands", QStringLiteral("Redo")},
        {"UserSpline", QStringLiteral("%1: %2")},
        {"velmora::NodeEditorDialog", QStringLiteral("%1: %2")},
        {"velmora::NodeEditorDialog", QStringLiteral("t = 0, 1, 2, ...")},
    };
    return m.context == "LibraryError" ||
           std::find(kept.begin(), kept.end(), std::make_pair(m.context, m.source)) != kept.end();
}

// Russian chosen: every text the code writes in English is Russian, but for the few above; the
// program's own Russian stays exactly as it is.
TEST(TsCompleteTest, TheRussianTranslatesEveryTextWrittenInEnglish) {
    bool russian = false;
    for (const TsFile& ts : AllTsFiles()) {
        if (!ts.language.startsWith(QLatin1String("ru"))) {
            continue;
        }
        russian = true;
        int translated = 0;
        for (const Message& m : ts.messages) {
            if (HasCyrillic(m.source) || SameInRussian(m)) {
                EXPECT_EQ(m.translation, m.source) << Where(ts, m);
                continue;
            }
            ++translated;
            EXPECT_TRUE(HasCyrillic(m.translation))
                << Where(ts, m) << " -> \"" << m.translation.toStdString() << "\"";
        }
        std::printf("%s: %d texts written in English given in Russian\n", qPrintable(ts.path),
                    translated);
    }
    EXPECT_TRUE(russian) << "no .ts of language ru in " VELMORA_TRANSLATIONS_DIR;
}

TEST(TsCompleteTest, TheCompiledTranslationsGiveEveryTextOfTheTs) {
    for (const TsFile& ts : AllTsFiles()) {
        const QString qm = QStringLiteral(":/velmora/translations/%1.qm")
                               .arg(QFileInfo(ts.path).completeBaseName());
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm)) << qm.toStdString() << " is not among the resources";
        for (const Message& m : ts.messages) {
            EXPECT_EQ(translator.translate(m.context.c_str(), m.source.toUtf8().constData()),
                      m.translation)
                << Where(ts, m);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
