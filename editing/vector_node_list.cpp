/*
 * Lets the editing commands work on two vectors owned elsewhere, which must outlive the list
 * because it holds references. Edits go straight into both vectors at the same index, without
 * range checks, and the callback runs only when NodesChanged is called.
 */
#include "editing/vector_node_list.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace velmora {

VectorNodeList::VectorNodeList(std::vector<double>& x, std::vector<double>& y,
                               std::function<bool()> changed)
    : x_(x), y_(y), changed_(std::move(changed)) {}

std::size_t VectorNodeList::Count() const {
    // The shorter length, so that an index below Count() is valid in both vectors.
    return std::min(x_.size(), y_.size());
}

Node VectorNodeList::At(std::size_t k) const {
    return Node{x_[k], y_[k]};
}

void VectorNodeList::Set(std::size_t k, Node node) {
    x_[k] = node.x;
    y_[k] = node.y;
}

void VectorNodeList::Insert(std::size_t k, Node node) {
    x_.insert(x_.begin() + static_cast<std::ptrdiff_t>(k), node.x);
    y_.insert(y_.begin() + static_cast<std::ptrdiff_t>(k), node.y);
}

void VectorNodeList::Erase(std::size_t k) {
    x_.erase(x_.begin() + static_cast<std::ptrdiff_t>(k));
    y_.erase(y_.begin() + static_cast<std::ptrdiff_t>(k));
}

bool VectorNodeList::NodesChanged() {
    // Without a callback there is nothing to refuse the nodes, so they are accepted.
    return changed_ ? changed_() : true;
}

}  // namespace velmora
