// The natural spline through four points and its values at two points between them.
#include <velmora/spline.h>

#include <cstdio>
#include <vector>

int main() {
    const std::vector<double> X = {0, 1, 2, 3}, Y = {0, 1, 0, 1}, XL = {0.5, 2.5};
    std::vector<double> B, C, D, YL;
    velmora::iis3r(&X, Y, {0, 0, 0, 0}, B, C, D);
    velmora::iis4r(&X, Y, B, C, D, XL, YL);
    std::printf("S(0.5) = %g, S(2.5) = %g\n", YL[0], YL[1]);
}
