#pragma once

#include "platform/recording_message_box.h"
#include "tasks/task_data.h"

namespace velmora {

// The five tasks computed once per test program, their messages kept off the screen.
inline const TaskData& QuietTasks() {
    static const TaskData data = [] {
        RecordingMessageBox quiet;
        TaskData d;
        d.Compute();
        return d;
    }();
    return data;
}

}  // namespace velmora
