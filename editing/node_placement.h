#pragma once

#include <cstddef>
#include <optional>

#include "editing/node_list.h"

namespace velmora {

// How the nodes of a spline must lie: a function spline's abscissas strictly increase (the
// library refuses an unordered X, and equal ones collapse an interval); a plane curve's points
// may lie anywhere, and a closed curve's too, its last node joined to its first.
enum class NodeOrder { IncreasingX, Any, Closed };

// The library builds no spline from fewer nodes.
constexpr std::size_t kLeastNodes = 2;

// Where node k goes when it is asked to go to `wanted`. Under IncreasingX its x is held strictly
// between its neighbours' (at the nearest double inside where `wanted` lies beyond them); where
// the neighbours leave no double between them, or `wanted` is not a number, x stays. y and a
// curve's point go where asked.
Node PlaceNode(const NodeList& nodes, NodeOrder order, std::size_t k, Node wanted);

// The index a new node at `node` takes. Under IncreasingX the place in x order, none where a node
// has that x already. Under Any the nearest segment of the polygon through the nodes: the node
// goes between that segment's ends, or beyond the end node when that end is the nearest point of
// the polygon and lies at its start or finish. None for a position that is not a number.
std::optional<std::size_t> InsertionIndex(const NodeList& nodes, NodeOrder order, Node node);

// Whether node k may be deleted: it exists and the spline keeps at least kLeastNodes.
bool CanDelete(const NodeList& nodes, std::size_t k);

}  // namespace velmora
