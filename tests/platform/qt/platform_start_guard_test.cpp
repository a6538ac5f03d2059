// The guard around the application object's construction: Qt's messages are held back while it is
// active and handed, in their order and with their categories, to the handler installed before
// it once released; a released guard lets messages through at once. (Its refusal without a
// display is tested on the real program by tests/reliability/no_display_test.sh.)
#include "platform/qt/platform_start_guard.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <string>
#include <vector>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcGuardTest, "velmora.guardtest")

struct Seen {
    QtMsgType type;
    std::string category;
    std::string text;
};

std::vector<Seen>& Recorded() {
    static std::vector<Seen> seen;
    return seen;
}

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Recorded().push_back({type, context.category ? context.category : "", text.toStdString()});
}

TEST(PlatformStartGuard, HoldsMessagesBackUntilReleasedThenHandsThemOnInOrder) {
    const QtMessageHandler outer = qInstallMessageHandler(Record);
    Recorded().clear();
    {
        PlatformStartGuard guard({});
        qWarning("first");
        qCInfo(lcGuardTest, "second");
        qCritical("third");
        EXPECT_TRUE(Recorded().empty()) << "a message got through while the guard was active";
        guard.Release();
        ASSERT_EQ(Recorded().size(), 3u);
        EXPECT_EQ(Recorded()[0].type, QtWarningMsg);
        EXPECT_EQ(Recorded()[0].text, "first");
        EXPECT_EQ(Recorded()[1].type, QtInfoMsg);
        EXPECT_EQ(Recorded()[1].category, "velmora.guardtest");
        EXPECT_EQ(Recorded()[1].text, "second");
        EXPECT_EQ(Recorded()[2].type, QtCriticalMsg);
        EXPECT_EQ(Recorded()[2].text, "third");
        qWarning("after");
        ASSERT_EQ(Recorded().size(), 4u) << "the handler before the guard is back";
        EXPECT_EQ(Recorded()[3].text, "after");
        guard.Release();  // a second release hands nothing on again
        EXPECT_EQ(Recorded().size(), 4u);
    }
    {
        // Destroyed without a release: what it held still reaches the handler.
        PlatformStartGuard guard({});
        qWarning("held at the end");
    }
    ASSERT_EQ(Recorded().size(), 5u);
    EXPECT_EQ(Recorded()[4].text, "held at the end");
    qInstallMessageHandler(outer);
}

}  // namespace
}  // namespace velmora
