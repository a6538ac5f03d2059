#include "app/library_error_box.h"

#include <string>

#include "platform/message_box.h"
#include "spline/library_error.h"

namespace velmora {

void InstallLibraryErrorBox() {
    SetLibraryErrorHandler(
        [](const LibraryError& report) { AfxMessageBox(std::string(report.text)); });
}

}  // namespace velmora
