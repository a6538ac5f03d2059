// The floor of printing a spline's values: pairs of doubles, read raw from standard input, written
// as "x y" lines with std::to_chars in their shortest form, a buffer of 1 MiB at a time. What any
// program that prints the same numbers as text must do at the least.
#include <charconv>
#include <cstdio>
#include <vector>

int main() {
    constexpr std::size_t kBuffer = std::size_t{1} << 20;
    constexpr std::size_t kPairs = 1 << 16;
    std::vector<char> out(kBuffer);
    std::vector<double> in(2 * kPairs);
    std::size_t used = 0;
    for (;;) {
        const std::size_t got = std::fread(in.data(), sizeof(double), in.size(), stdin) / 2;
        for (std::size_t i = 0; i < got; ++i) {
            if (kBuffer - used < 64) {
                if (std::fwrite(out.data(), 1, used, stdout) != used) {
                    return 1;
                }
                used = 0;
            }
            char* p = out.data() + used;
            p = std::to_chars(p, out.data() + kBuffer, in[2 * i]).ptr;
            *p++ = ' ';
            p = std::to_chars(p, out.data() + kBuffer, in[2 * i + 1]).ptr;
            *p++ = '\n';
            used = static_cast<std::size_t>(p - out.data());
        }
        if (got < kPairs) {
            break;
        }
    }
    return std::fwrite(out.data(), 1, used, stdout) == used && std::fflush(stdout) == 0 ? 0 : 1;
}
