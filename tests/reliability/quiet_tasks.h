#pragma once

#include "tasks/task_data.h"

namespace velmora {

// The five tasks computed once per test program, their messages kept off the screen.
const TaskData& QuietTasks();

}  // namespace velmora
