#pragma once

namespace velmora {

// Names of files that a SIGINT, SIGTERM or SIGHUP removes before the signal takes its course: the
// temporary files of writes under way, which would otherwise be left beside the files they were
// to replace, and directories made for the run (removed where they are empty). The handlers are installed at the first Add and call a handler that was installed
// before them; a signal that is ignored stays ignored.
class RemoveOnSignal {
public:
    // How many names may be held at once: one per file being written.
    static constexpr int kSlots = 8;

    // Holds `path` (copied; at most PATH_MAX bytes) until Drop; -1 when every slot is taken or
    // the path is too long, and the file then stays after a signal.
    static int Add(const char* path);
    static void Drop(int slot);
};

}  // namespace velmora
