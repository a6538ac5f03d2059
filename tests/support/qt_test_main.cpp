// GoogleTest main for tests that drive widgets: a QApplication on the offscreen platform, so that
// windows, events and fonts work without a display (also while CTest lists the tests), and a
// recording message box, so that no modal box can block a test.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/recording_message_box.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velmora::RecordingMessageBox messages;
    return RUN_ALL_TESTS();
}
