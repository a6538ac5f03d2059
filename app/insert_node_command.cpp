#include "app/insert_node_command.h"

#include <QCoreApplication>

namespace velmora {

InsertNodeCommand::InsertNodeCommand(NodeList& nodes, std::size_t k, Node node)
    : nodes_(nodes), k_(k), node_(node) {
    setText(QCoreApplication::translate("velmora::InsertNodeCommand", "Insert Node"));
}

void InsertNodeCommand::undo() {
    nodes_.Erase(k_);
    nodes_.NodesChanged();
    nodes_.NodesSettled();
}

void InsertNodeCommand::redo() {
    if (pushed_) {
        nodes_.Insert(k_, node_);
        nodes_.NodesChanged();
        nodes_.NodesSettled();
    }
    pushed_ = true;
}

}  // namespace velmora
