/*
 * Turns pick, drag and drop calls into live changes of a shared node list, and insert and delete
 * calls into single edits. An edit changes the list first and then asks NodesChanged; a refusal is
 * answered with the opposite change and a second NodesChanged call. Commands are pushed when the
 * list already holds the new state. picked_ and from_ carry a drag from its pick to its drop.
 */
#include "app/node_edit_session.h"

#include <QUndoStack>

#include "app/delete_node_command.h"
#include "app/insert_node_command.h"
#include "app/move_node_command.h"

namespace velmora {

NodeEditSession::NodeEditSession(NodeList& nodes, NodeOrder order, QUndoStack& stack)
    : nodes_(nodes), order_(order), stack_(stack) {}

bool NodeEditSession::Valid(int k) const {
    return k >= 0 && static_cast<std::size_t>(k) < nodes_.Count();
}

void NodeEditSession::NodePicked(int k) {
    picked_ = Valid(k) ? k : -1;
    if (picked_ >= 0) {
        // The position before the whole drag, not before the latest move, so the command pushed at
        // the drop spans every move in between.
        from_ = nodes_.At(static_cast<std::size_t>(k));
    }
}

// A place the spline refuses is not taken: the node stays where the last move left it.
void NodeEditSession::NodeDragged(int k, double x, double y) {
    if (k != picked_) {
        return;
    }
    const auto index = static_cast<std::size_t>(k);
    const Node was = nodes_.At(index);
    const Node at = PlaceNode(nodes_, order_, index, Node{x, y});
    if (at == was) {
        return;
    }
    nodes_.Set(index, at);
    if (!nodes_.NodesChanged()) {
        nodes_.Set(index, was);
        nodes_.NodesChanged();
    }
}

void NodeEditSession::NodeDropped(int k, bool keep) {
    if (k != picked_) {
        return;
    }
    // Cleared before the early return, so a drop without any movement ends the pick too.
    picked_ = -1;
    const auto index = static_cast<std::size_t>(k);
    const Node to = nodes_.At(index);
    if (to == from_) {
        return;
    }
    if (keep) {
        stack_.push(new MoveNodeCommand(nodes_, index, from_, to));
    } else {
        nodes_.Set(index, from_);
        nodes_.NodesChanged();
    }
    nodes_.NodesSettled();
}

void NodeEditSession::NodeInsertAt(double x, double y) {
    const Node node{x, y};
    const auto k = InsertionIndex(nodes_, order_, node);
    if (!k) {
        return;
    }
    nodes_.Insert(*k, node);
    if (!nodes_.NodesChanged()) {
        nodes_.Erase(*k);
        nodes_.NodesChanged();
        return;
    }
    stack_.push(new InsertNodeCommand(nodes_, *k, node));
    nodes_.NodesSettled();
}

void NodeEditSession::NodeDelete(int k) {
    if (k < 0 || !CanDelete(nodes_, static_cast<std::size_t>(k))) {
        return;
    }
    const auto index = static_cast<std::size_t>(k);
    // Copied before the erase: both the way back after a refusal and the command need it.
    const Node node = nodes_.At(index);
    nodes_.Erase(index);
    if (!nodes_.NodesChanged()) {
        nodes_.Insert(index, node);
        nodes_.NodesChanged();
        return;
    }
    stack_.push(new DeleteNodeCommand(nodes_, index, node));
    nodes_.NodesSettled();
}

}  // namespace velmora
