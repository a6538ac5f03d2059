#include "app/move_node_command.h"

#include <QCoreApplication>

namespace velmora {

MoveNodeCommand::MoveNodeCommand(NodeList& nodes, std::size_t k, Node from, Node to)
    : nodes_(nodes), k_(k), from_(from), to_(to) {
    setText(QCoreApplication::translate("velmora::MoveNodeCommand", "Move Node"));
}

// Each side of the step is nodes the spline held before: neither is refused.
void MoveNodeCommand::undo() {
    nodes_.Set(k_, from_);
    nodes_.NodesChanged();
    nodes_.NodesSettled();
}

void MoveNodeCommand::redo() {
    if (pushed_) {
        nodes_.Set(k_, to_);
        nodes_.NodesChanged();
        nodes_.NodesSettled();
    }
    pushed_ = true;
}

}  // namespace velmora
