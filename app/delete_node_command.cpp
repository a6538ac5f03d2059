#include "app/delete_node_command.h"

#include <QCoreApplication>

namespace velmora {

DeleteNodeCommand::DeleteNodeCommand(NodeList& nodes, std::size_t k, Node node)
    : nodes_(nodes), k_(k), node_(node) {
    setText(QCoreApplication::translate("velmora::DeleteNodeCommand", "Delete Node"));
}

void DeleteNodeCommand::undo() {
    nodes_.Insert(k_, node_);
    nodes_.NodesChanged();
    nodes_.NodesSettled();
}

void DeleteNodeCommand::redo() {
    if (pushed_) {
        nodes_.Erase(k_);
        nodes_.NodesChanged();
        nodes_.NodesSettled();
    }
    pushed_ = true;
}

}  // namespace velmora
