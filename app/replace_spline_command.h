#pragma once

#include <QUndoCommand>
#include <functional>

#include "userspline/user_spline.h"

namespace velmora {

// A change made in the node editor: the whole spline before and after it (nodes, kind, ends,
// parameters). `apply` shows a spline in the chart; the change is shown already when the command
// is pushed, so its first redo does nothing.
class ReplaceSplineCommand : public QUndoCommand {
public:
    ReplaceSplineCommand(std::function<void(const UserSpline&)> apply, UserSpline before,
                         UserSpline after);
    void undo() override;
    void redo() override;

private:
    std::function<void(const UserSpline&)> apply_;
    UserSpline before_;
    UserSpline after_;
    bool pushed_ = false;
};

}  // namespace velmora
