#pragma once

#include <cstdio>

namespace velmora {

// Computes the five demonstration tasks and prints what each produced: the number of nodes, the
// size of the grid and the first and last point of every curve, with 17 significant digits.
void PrintTaskSummary(std::FILE* out);

}  // namespace velmora
