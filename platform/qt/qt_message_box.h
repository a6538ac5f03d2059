#pragma once

namespace velmora {

// Routes AfxMessageBox to a modal QMessageBox: caption "Velmora", one OK button, the whole text
// as plain text with its line breaks, over the active window.
void InstallQtMessageBox();

}  // namespace velmora
