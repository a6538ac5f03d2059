// ii28r on arbitrary nodes, coefficients and points, every length the input's choice (see
// evaluation_fuzz.h for the properties).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "spline/spline.h"
#include "tests/fuzz/evaluation_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::EvaluationForms;
    using Vec = EvaluationForms::Vec;
    using In = EvaluationForms::In;
    using Out = std::span<double>;
    static const EvaluationForms forms = {
        28, true,
        static_cast<int (*)(const Vec*, const Vec&, const Vec&, const Vec&, const Vec&, const Vec&,
                            Vec&)>(velmora::ii28r),
        static_cast<int (*)(In, In, In, In, In, In, Out)>(velmora::ii28r),
        static_cast<int (*)(In, In, In, In, In, Out)>(velmora::ii28r)};
    velmora::fuzz::FuzzEvaluation(forms, data, size);
    return 0;
}
