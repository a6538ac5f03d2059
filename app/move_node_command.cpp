#include "app/move_node_command.h"

#include <QCoreApplication>

namespace velmora {

MoveNodeCommand::MoveNodeCommand(NodeList& nodes, std::size_t k, Node from, Node to)
    : nodes_(nodes), k_(k), from_(from), to_(to) {
    setText(QCoreApplication::translate("velmora::MoveNodeCommand", "Move Node"));
}

void MoveNodeCommand::undo() {
    nodes_.Set(k_, from_);
    nodes_.NodesChanged();
}

void MoveNodeCommand::redo() {
    nodes_.Set(k_, to_);
    if (pushed_) {
        nodes_.NodesChanged();
    }
    pushed_ = true;
}

}  // namespace velmora
