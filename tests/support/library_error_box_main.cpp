// GoogleTest main for the tests that read the spline library's reports from the recording message
// box: the reports are routed into the message box as the programs route them.
#include <gtest/gtest.h>

#include "app/library_error_box.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    velmora::InstallLibraryErrorBox();
    return RUN_ALL_TESTS();
}
