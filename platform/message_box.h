#pragma once

#include <functional>
#include <string>

namespace velmora {

// The program's one way of telling the user something: a modal box, caption "Velmora", one OK
// button, the whole text with its line breaks. Returns when the box has been closed.
void AfxMessageBox(const std::string& utf8Text);

// Where AfxMessageBox sends its text. The Qt layer installs a real box; tests install a recorder.
// Without one the text goes to standard error.
using MessageBoxSink = std::function<void(const std::string&)>;
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

// Where the text goes without a sink: one line "Velmora: <text>" on standard error.
void WriteMessageToStandardError(const std::string& utf8Text);

}  // namespace velmora
