#include "app/delete_node_command.h"

#include <QCoreApplication>

namespace velmora {

DeleteNodeCommand::DeleteNodeCommand(NodeList& nodes, std::size_t k)
    : nodes_(nodes), k_(k), node_(nodes.At(k)) {
    setText(QCoreApplication::translate("velmora::DeleteNodeCommand", "Delete Node"));
}

void DeleteNodeCommand::undo() {
    nodes_.Insert(k_, node_);
    nodes_.NodesChanged();
}

void DeleteNodeCommand::redo() {
    nodes_.Erase(k_);
    nodes_.NodesChanged();
}

}  // namespace velmora
