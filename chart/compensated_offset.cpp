#include "chart/compensated_offset.h"

#include <cmath>

namespace velmora {

namespace {

// a + b = sum + error exactly (Knuth's two-sum).
struct Sum {
    double sum;
    double error;
};

Sum TwoSum(double a, double b) {
    const double s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    return {s, (a - av) + (b - bv)};
}

// a * b = sum + error exactly; the fused multiply-add gives the error of the rounded product.
Sum TwoProduct(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

}  // namespace

// The exact value is offset + remainder. Its product with f and the product (1 - f) * c are each
// split into a rounded part and its error; the rounded parts are added error-free and every
// error is gathered into the low part. For a power-of-two f and a c on the half-pixel grid the
// products carry no error at all, and the low part stays exact as long as the offset needs less
// than twice the precision of a double.
double CompensatedOffset::Step(double offset, double f, double c) {
    if (offset != written_) {
        remainder_ = 0.0;
    }
    const Sum scaled = TwoProduct(f, offset);
    const Sum fixed = TwoProduct(1 - f, c);
    const Sum high = TwoSum(scaled.sum, fixed.sum);
    const double low = high.error + (scaled.error + fixed.error + f * remainder_);
    const Sum result = TwoSum(high.sum, low);
    written_ = result.sum;
    // An offset that overflowed has no remainder worth keeping.
    remainder_ = std::isfinite(result.error) ? result.error : 0.0;
    return result.sum;
}

}  // namespace velmora
