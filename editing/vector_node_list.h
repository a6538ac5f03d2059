#pragma once

#include <functional>
#include <vector>

#include "editing/node_list.h"

namespace velmora {

// A NodeList over two vectors of the same length that someone else owns, the abscissas (or the
// points' x) and the values (or y); `changed` runs for NodesChanged() and gives its answer.
class VectorNodeList : public NodeList {
public:
    VectorNodeList(std::vector<double>& x, std::vector<double>& y, std::function<bool()> changed);

    std::size_t Count() const override;
    Node At(std::size_t k) const override;
    void Set(std::size_t k, Node node) override;
    void Insert(std::size_t k, Node node) override;
    void Erase(std::size_t k) override;
    bool NodesChanged() override;

private:
    std::vector<double>& x_;
    std::vector<double>& y_;
    std::function<bool()> changed_;
};

}  // namespace velmora
