#pragma once

namespace velmora {

// One view offset as the wheel steps it: the offset field itself and the rounding remainder the
// last step left out of it. A zoom step about a fixed pixel computes
//   offset' = f * offset + (1 - f) * c
// in double-double arithmetic, so that with a power-of-two factor a step in and a step out about
// the same pixel cancel exactly, however many are taken, and the view returns to the very bits it
// started from. The remainder only counts while the field still holds what the last step wrote:
// any other change of the offset (a pan, a zoom button, a fit, a resize) starts afresh from the
// field.
class CompensatedOffset {
public:
    // Returns the new value of the field `offset`.
    double Step(double offset, double f, double c);

    // The part of the exact offset the field does not hold.
    double Remainder() const { return remainder_; }

private:
    double written_ = 0.0;
    double remainder_ = 0.0;
};

}  // namespace velmora
