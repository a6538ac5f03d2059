/*
 * Computes the task data on the first call, under a message recorder, then reuses it.
 */
#include "tests/reliability/quiet_tasks.h"

#include "platform/recording_message_box.h"

namespace velmora {

const TaskData& QuietTasks() {
    static const TaskData data = [] {
        RecordingMessageBox quiet;
        TaskData d;
        d.Compute();
        return d;
    }();
    return data;
}

}  // namespace velmora
