// Placeholder until the mouse gestures are written; keeps the chart library linkable.
#include "chart/chart.h"

namespace velmora {

void Chart::OnLButtonDown(unsigned, Point) {}
void Chart::OnMouseMove(unsigned, Point) {}
void Chart::OnLButtonUp(unsigned, Point) {}
void Chart::OnRButtonDown(unsigned, Point) {}
void Chart::OnRButtonUp(unsigned, Point) {}

}  // namespace velmora
