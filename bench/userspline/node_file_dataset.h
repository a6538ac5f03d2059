#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::bench {

// A node file of n rows in a scratch folder that lives as long as the process: a function
// through increasing x with uneven steps, as measurements give them, every number in its
// shortest text (about 37 bytes a row). The same nodes, in the same texts, as whitespace-separated
// pairs for filters that read those.
struct NodeFileDataset {
    std::string csv;    // "x,y" header, then "x,y" rows
    std::string pairs;  // "x y" lines
    std::vector<double> x, y;
};

const NodeFileDataset& NodeFileFor(std::size_t n);

// A folder for the benchmark's files, removed when the process ends.
const std::string& ScratchFolder();

}  // namespace velmora::bench
