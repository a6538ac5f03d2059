#pragma once

#include <QUndoCommand>
#include <cstddef>

#include "editing/node_list.h"

namespace velmora {

// One drag of one node, from where it was picked up to where it was dropped. The drag has moved
// the node already when the command is pushed: its first redo does nothing.
class MoveNodeCommand : public QUndoCommand {
public:
    MoveNodeCommand(NodeList& nodes, std::size_t k, Node from, Node to);
    void undo() override;
    void redo() override;

private:
    NodeList& nodes_;
    std::size_t k_;
    Node from_;
    Node to_;
    bool pushed_ = false;
};

}  // namespace velmora
