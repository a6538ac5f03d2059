/*
 * Creates a temporary directory when XDG_RUNTIME_DIR is unset or empty, and keeps its path as the
 * mark of ownership: an empty path means there is nothing to remove, so Remove can run twice.
 */
#include "tools/private_runtime_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/qt/remove_on_signal.h"

namespace velmora {

PrivateRuntimeDir::PrivateRuntimeDir() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set != nullptr && *set != '\0') {
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/velmora-render-XXXXXX";
    // mkdtemp makes it with mode 0700, which Qt requires of a runtime directory.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    // mkdtemp has by now replaced the six X's in pattern with the real name.
    path_ = pattern;
    signalSlot_ = RemoveOnSignal::Add(path_.c_str());
    ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
    Remove();
}

void PrivateRuntimeDir::Remove() {
    if (path_.empty()) {
        return;
    }
    RemoveOnSignal::Drop(signalSlot_);
    signalSlot_ = -1;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
}

}  // namespace velmora
