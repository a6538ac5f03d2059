#pragma once

namespace velmora {

// Shows every report of the spline library in the program's message box (AfxMessageBox), with
// the library's own text; the box is whatever the program or a test has installed for it.
void InstallLibraryErrorBox();

}  // namespace velmora
