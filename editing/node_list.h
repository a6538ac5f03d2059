#pragma once

#include <cstddef>

namespace velmora {

// One node of a spline: for a function spline the abscissa and the value, for a plane curve the
// point.
struct Node {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Node&, const Node&) = default;
};

// The nodes of one spline as the editing commands see them, whoever stores them. Indices run
// from 0 to Count() - 1; Insert(k) puts the node before the one at k (k = Count() appends).
// The mutators only store: NodesChanged() then recomputes whatever is drawn from the nodes, once
// per change, and may refuse the nodes as they now are (a number the spline cannot hold), which
// the caller then puts back. NodesSettled() follows once an edit is complete (a node dropped,
// inserted or deleted, a step undone or redone), for what need not follow every move of a drag.
class NodeList {
public:
    virtual ~NodeList() = default;
    virtual std::size_t Count() const = 0;
    virtual Node At(std::size_t k) const = 0;
    virtual void Set(std::size_t k, Node node) = 0;
    virtual void Insert(std::size_t k, Node node) = 0;
    virtual void Erase(std::size_t k) = 0;
    virtual bool NodesChanged() = 0;
    virtual void NodesSettled() {}
};

}  // namespace velmora
