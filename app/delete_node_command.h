#pragma once

#include <QUndoCommand>
#include <cstddef>

#include "editing/node_list.h"

namespace velmora {

// The node at index k deleted; undo puts the same values back at the same index.
class DeleteNodeCommand : public QUndoCommand {
public:
    DeleteNodeCommand(NodeList& nodes, std::size_t k);
    void undo() override;
    void redo() override;

private:
    NodeList& nodes_;
    std::size_t k_;
    Node node_;
};

}  // namespace velmora
