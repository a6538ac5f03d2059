#pragma once

#include <QUndoCommand>
#include <cstddef>

#include "editing/node_list.h"

namespace velmora {

// Node `node` deleted from index k; undo puts the same values back at the same index. The node is
// gone already when the command is pushed: its first redo does nothing.
class DeleteNodeCommand : public QUndoCommand {
public:
    DeleteNodeCommand(NodeList& nodes, std::size_t k, Node node);
    void undo() override;
    void redo() override;

private:
    NodeList& nodes_;
    std::size_t k_;
    Node node_;
    bool pushed_ = false;
};

}  // namespace velmora
