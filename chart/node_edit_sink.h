#pragma once

namespace velmora {

// What a chart in node-editing mode tells the owner of its nodes. The chart only finds the node
// under the pointer and the place the pointer asks for; the owner changes its data (keeping
// whatever order its nodes need), recomputes the arrays the chart draws, has the chart redraw them
// (EditableChart::ArraysChanged) and keeps the history.
// Node indices are those of the chart's node array; positions are world coordinates.
class NodeEditSink {
public:
    virtual ~NodeEditSink() = default;

    // A left press picked node k up.
    virtual void NodePicked(int k) = 0;
    // The drag of node k has reached (x, y): the owner moves the node there, or as near as it may.
    virtual void NodeDragged(int k, double x, double y) = 0;
    // The drag of node k has ended: released where it is (keep), or put back where it was picked
    // up (Escape).
    virtual void NodeDropped(int k, bool keep) = 0;
    // Insert pressed with the pointer at (x, y).
    virtual void NodeInsertAt(double x, double y) = 0;
    // Delete pressed with the pointer on node k.
    virtual void NodeDelete(int k) = 0;
};

}  // namespace velmora
