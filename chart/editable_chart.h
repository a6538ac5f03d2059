#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/chart.h"

namespace velmora {

class NodeEditSink;

// A chart whose nodes can be edited with the mouse and the keys. While editing is off it is a
// plain Chart in every gesture. While it is on:
// - a plain left press within a marker's radius of a node picks it up, and every move with the
//   left button held drags it: the sink is told where, the chart redraws, and the readout names
//   the node with its coordinates; release drops it, Escape puts it back;
// - a left press away from every node zooms as always;
// - Insert adds a node at the pointer, Delete removes the node under it.
// The chart draws only what its arrays hold: the sink owns the nodes, recomputes the arrays and,
// when it has changed them, calls ArraysChanged, once per change whoever asked for it (a drag
// or an undo).
class EditableChart : public Chart {
public:
    explicit EditableChart(int nIndex = 0);

    // The editable nodes (x and y, read again at every lookup; they need not be drawn as an array
    // of the chart), the name the readout gives them, and who is told about them. Editing stays
    // off until SetEditing(1).
    void SetNodeEditing(NodeEditSink* sink, const std::vector<double>* pX,
                        const std::vector<double>* pY, const char* legend);
    void SetEditing(int bOn);
    int Editing() const { return bEditing; }
    // The node being dragged, or none.
    std::optional<int> DraggedNode() const;
    // Puts a node being dragged back, as Escape does.
    void CancelDrag();

    // The owner has changed the arrays' data (sizes included): each array's last point follows
    // its vectors again, and the chart redraws at its current view.
    void ArraysChanged();
    // Drops the arrays from slot `count` on, so that an owner can show and hide the arrays it
    // added last. They must have been added with bNoRange set: the data range stays.
    void KeepArrays(int count);

    // The node within a marker's radius of client pixel pt, the nearest one.
    std::optional<int> NodeAt(Point pt) const;
    // The world position for client pixel pt: the value with the fewest decimals that still lands
    // on that pixel, so that a dragged node takes the values its readout shows.
    double EditX(int px) const;
    double EditY(int py) const;

    void OnLButtonDown(unsigned flags, Point pt) override;
    void OnMouseMove(unsigned flags, Point pt) override;
    void OnLButtonUp(unsigned flags, Point pt) override;
    bool OnKeyDown(unsigned nChar, unsigned flags) override;
    void OnMouseLeave() override;

    NodeEditSink* pEditSink = nullptr;
    const std::vector<double>* pNodeX = nullptr;
    const std::vector<double>* pNodeY = nullptr;
    const char* nodeLegend = nullptr;
    int bEditing = 0;
    // The drag: the node, whether Escape has put it back (the rest of the gesture is then
    // ignored), the pointer's offset from the node's pixel at the press, and that pixel and the
    // node's coordinates then: a coordinate whose pixel the drag has not changed keeps its value.
    int nDragNode = -1;
    int bDragCancelled = 0;
    Size szGrab;
    Point ptPicked;
    double xPicked = 0.0;
    double yPicked = 0.0;
    // Where the pointer last moved over the window, for Insert and Delete; none once it left.
    std::optional<Point> ptPointer;

private:
    bool HasNodes() const;
    int NodeCount() const;
    void EndDrag(bool keep);
    void ShowDragReadout(Point pt);
};

// "<legend>  #k: x = X  y = Y" (without a legend "#k: ..."), each coordinate the shortest text
// that reads back as its value.
std::string NodeReadout(const char* legend, int k, double x, double y);

}  // namespace velmora
