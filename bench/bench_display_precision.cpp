// The display-precision comparisons that chart lookups and searches make for
// every tabulated boom length and radius, against the same rule through text.
#include "util/number_format.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace veltrano;

// The fixed seed gives the three benchmarks the same 1,024 lengths, so their times can be
// compared.
std::vector<float> sampleLengths() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> length(10.0f, 400.0f);
    std::vector<float> v(1024);
    for (auto& x : v)
        x = length(rng);
    return v;
}

void BM_EqualAtDisplayPrecision(benchmark::State& state) {
    auto v = sampleLengths();
    std::size_t i = 0;
    for (auto _ : state) {
        // Compares neighbours in the list; the mask wraps the pair at the end, so i = 1023
        // compares the last length with the first.
        benchmark::DoNotOptimize(EqualAtDisplayPrecision(v[i & 1023], v[(i + 1) & 1023]));
        ++i;
    }
}
BENCHMARK(BM_EqualAtDisplayPrecision);

void BM_EqualThroughText(benchmark::State& state) {
    auto v = sampleLengths();
    std::size_t i = 0;
    for (auto _ : state) {
        float a = v[i & 1023], b = v[(i + 1) & 1023];
        // Equal in either pattern is enough. 10.049 and 10.051 agree at two decimals (10.05) but
        // not at one (10.0 and 10.1). The one-decimal texts are made only when the others differ,
        // so a round formats two or four times.
        bool equal = FormatNumber(a, "##0.0#") == FormatNumber(b, "##0.0#") ||
                     FormatNumber(a, "##0.0") == FormatNumber(b, "##0.0");
        benchmark::DoNotOptimize(equal);
        ++i;
    }
}
BENCHMARK(BM_EqualThroughText);

void BM_FormatLengthPattern(benchmark::State& state) {
    auto v = sampleLengths();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumber(v[i++ & 1023], "###.0"));
}
BENCHMARK(BM_FormatLengthPattern);

} // namespace
