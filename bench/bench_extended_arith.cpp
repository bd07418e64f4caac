// The software 80-bit arithmetic beside the x87 unit doing the same operations on the same
// operands: what a core built on the software type (the web page) pays per operation. Each run
// folds 1024 operations over operands of ordinary size, as the evaluator and the plot see them.
#include "extended/soft_extended.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{

using quadrivia::SoftExtended;

// Operand count and operations per pass: Operands fills this many values, and Run indexes both
// arrays up to it and reports its item count from it.
constexpr int kCount = 1024;

template <typename Real> std::vector<Real> Operands()
{
    // The fixed seed gives both number types the same sequence of doubles, so hardware and
    // software start from the same values on every run.
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> magnitude(-1000.0, 1000.0);
    std::vector<Real> v;
    for (int i = 0; i < kCount; ++i) {
        // Doubles times 1/3 in the type itself: full 64-bit significands.
        v.push_back(Real(magnitude(rng)) / Real(3));
    }
    return v;
}

// Times op over operand pairs built before the loop starts, so generating and converting them is
// not counted. Each result stands alone; none is fed into the next operation.
template <typename Real, typename Op> void Run(benchmark::State& state, Op op)
{
    const std::vector<Real> a = Operands<Real>();
    std::vector<Real> b = a;
    // Pairs each value with its successor: b[0] is a[1], and b[1023] wraps round to a[0]. Without
    // the shift, Divide would compute x / x throughout.
    std::rotate(b.begin(), b.begin() + 1, b.end());
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            Real r = op(a[i], b[i]);
            // Makes the result count as used; otherwise the compiler could drop the operation
            // being timed.
            benchmark::DoNotOptimize(r);
        }
    }
    // An item is one call of op, not one arithmetic step: Trinomial's three multiplications and
    // two additions count as one.
    state.SetItemsProcessed(state.iterations() * kCount);
}

// Pastes the same expression text into two lambdas, so expr must use the names x and y and compile
// for both types. The last BENCHMARK has no semicolon because the line using the macro supplies
// it.
#define QUADRIVIA_BOTH(name, expr)                                                                           \
    void BM_##name##_Hardware(benchmark::State& state)                                                       \
    {                                                                                                        \
        Run<long double>(state, [](long double x, long double y) { return expr; });                          \
    }                                                                                                        \
    void BM_##name##_Software(benchmark::State& state)                                                       \
    {                                                                                                        \
        Run<SoftExtended>(state, [](SoftExtended x, SoftExtended y) { return expr; });                       \
    }                                                                                                        \
    BENCHMARK(BM_##name##_Hardware);                                                                         \
    BENCHMARK(BM_##name##_Software)

using quadrivia::Sqrt;
using std::sqrt;

QUADRIVIA_BOTH(Add, x + y);
QUADRIVIA_BOTH(Multiply, (x * y));
QUADRIVIA_BOTH(Divide, x / y);
QUADRIVIA_BOTH(Trinomial, (x * y) * y + x * y + x);

// Operands lie within about ±333.3, so the absolute value keeps negative ones from giving NaN. The
// second operand is ignored.
void BM_Sqrt_Hardware(benchmark::State& state)
{
    Run<long double>(state, [](long double x, long double) { return std::sqrt(std::fabs(x)); });
}
void BM_Sqrt_Software(benchmark::State& state)
{
    Run<SoftExtended>(state, [](SoftExtended x, SoftExtended) { return Sqrt(Fabs(x)); });
}
BENCHMARK(BM_Sqrt_Hardware);
BENCHMARK(BM_Sqrt_Software);

// Number tokens as the calculator reads them.
const char* const kTokens[] = { "2", "3.14159", "0.001", "2500.1", "123456.789", "1e10", "6.02e23", "0.5" };

template <typename Real> void ReadTokens(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* t : kTokens) {
            Real v = 0;
            // The branch must be chosen at compile time, since std::from_chars has no overload for
            // the software type. Both branches call strlen inside the timed loop, so both sides
            // bear that cost.
            if constexpr (std::is_same_v<Real, long double>) {
                std::from_chars(t, t + std::strlen(t), v);
            } else {
                quadrivia::FromChars(t, t + std::strlen(t), v);
            }
            benchmark::DoNotOptimize(v);
        }
    }
    // Counts tokens, eight per pass, so the rate is per number read despite their different
    // lengths.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kTokens)));
}
void BM_FromChars_Hardware(benchmark::State& state)
{
    ReadTokens<long double>(state);
}
void BM_FromChars_Software(benchmark::State& state)
{
    ReadTokens<SoftExtended>(state);
}
BENCHMARK(BM_FromChars_Hardware);
BENCHMARK(BM_FromChars_Software);

} // namespace
