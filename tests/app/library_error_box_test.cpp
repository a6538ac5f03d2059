// The library's reports in the program's message box: the box shows the library's text, once per
// report, and nothing reaches standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/library_error_box.h"
#include "platform/recording_message_box.h"
#include "spline/library_error.h"
#include "spline/spline.h"

namespace velmora {
namespace {

TEST(LibraryErrorBox, ShowsEachReportsTextInTheMessageBox) {
    RecordingMessageBox box;
    InstallLibraryErrorBox();
    testing::internal::CaptureStderr();
    std::vector<double> B, C, D, YL;
    iis3r(nullptr, {1}, {0, 0, 0, 0}, B, C, D);
    iis4r(nullptr, {0, 1}, {1}, {0}, {0}, {3}, YL);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(box.Texts(),
              (std::vector<std::string>{LibraryErrorText(65, 3), LibraryErrorText(2, 4)}));
    SetLibraryErrorHandler(nullptr);
}

}  // namespace
}  // namespace velmora
