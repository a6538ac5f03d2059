// ii24r on arbitrary node counts, abscissas and values, every length the input's choice (see
// construction_fuzz.h for the properties).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "spline/spline.h"
#include "tests/fuzz/construction_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vec = std::vector<double>;
    using In = std::span<const double>;
    using Out = std::span<double>;
    static const velmora::fuzz::ConstructionForms forms = {
        24, true, static_cast<int (*)(const Vec*, const Vec&, Vec&, Vec&, Vec&)>(velmora::ii24r),
        static_cast<int (*)(In, In, Out, Out, Out)>(velmora::ii24r),
        static_cast<int (*)(In, Out, Out, Out)>(velmora::ii24r)};
    velmora::fuzz::FuzzConstruction(forms, data, size);
    return 0;
}
