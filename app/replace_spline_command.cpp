/*
 * Swaps whole splines through a callback, from copies of both states that the command owns.
 */
#include "app/replace_spline_command.h"

#include <QCoreApplication>
#include <utility>

namespace velmora {

ReplaceSplineCommand::ReplaceSplineCommand(std::function<void(const UserSpline&)> apply,
                                           UserSpline before, UserSpline after)
    : apply_(std::move(apply)), before_(std::move(before)), after_(std::move(after)) {
    setText(QCoreApplication::translate("velmora::ReplaceSplineCommand", "Edit Nodes"));
}

void ReplaceSplineCommand::undo() {
    apply_(before_);
}

void ReplaceSplineCommand::redo() {
    // QUndoStack::push calls redo at once; after_ is applied only from the second call on, which
    // follows an undo.
    if (pushed_) {
        apply_(after_);
    }
    pushed_ = true;
}

}  // namespace velmora
