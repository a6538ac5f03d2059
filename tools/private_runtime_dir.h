#pragma once

#include <string>

namespace velmora {

// A runtime directory of the process's own when the environment names none, as on a server or
// under CI: Qt warns about a missing XDG_RUNTIME_DIR at every start. Made (mode 0700) in the
// temporary folder and set as XDG_RUNTIME_DIR; removed by Remove(), by the destructor and on
// SIGINT, SIGTERM and SIGHUP. A directory the environment names is left as it is.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir();
    ~PrivateRuntimeDir();
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

    // Removes the directory made, with anything Qt put into it; nothing when none was made.
    void Remove();
    // The directory made; empty where the environment named one or none could be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int signalSlot_ = -1;
};

}  // namespace velmora
