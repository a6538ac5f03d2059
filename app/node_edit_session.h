#pragma once

#include <cstddef>

#include "chart/node_edit_sink.h"
#include "editing/node_list.h"
#include "editing/node_placement.h"

class QUndoStack;

namespace velmora {

// The owner's side of editing the nodes of one user chart: a drag moves the node live (held in
// x order for a function spline) and ends as one step of the undo stack; Insert and Delete are
// steps of their own; Escape puts the node back and leaves no step. Every change reaches the
// nodes' NodesChanged, which recomputes what the chart draws; a change it refuses is put back at
// once and leaves no step. Each complete edit ends with NodesSettled.
class NodeEditSession : public NodeEditSink {
public:
    NodeEditSession(NodeList& nodes, NodeOrder order, QUndoStack& stack);

    void NodePicked(int k) override;
    void NodeDragged(int k, double x, double y) override;
    void NodeDropped(int k, bool keep) override;
    void NodeInsertAt(double x, double y) override;
    void NodeDelete(int k) override;

    NodeOrder Order() const { return order_; }

private:
    bool Valid(int k) const;

    NodeList& nodes_;
    NodeOrder order_;
    QUndoStack& stack_;
    // The node picked up and where it was.
    int picked_ = -1;
    Node from_;
};

}  // namespace velmora
