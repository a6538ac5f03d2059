#pragma once

#include <QUndoCommand>
#include <cstddef>

#include "editing/node_list.h"

namespace velmora {

// A node inserted at index k. The node is in place already when the command is pushed: its first
// redo does nothing.
class InsertNodeCommand : public QUndoCommand {
public:
    InsertNodeCommand(NodeList& nodes, std::size_t k, Node node);
    void undo() override;
    void redo() override;

private:
    NodeList& nodes_;
    std::size_t k_;
    Node node_;
    bool pushed_ = false;
};

}  // namespace velmora
