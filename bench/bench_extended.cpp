// The software exp, log, atan, sin and cos of the 80-bit format against the x87 library's
// long double functions, on the same operands: what exact agreement with the desktop costs
// where there is no such hardware. Each run cycles through 1024 operands of the calculator's
// ranges, so neither side is timed on one lucky value.
#include "extended/soft_functions.h"
#include "extended/x87_library.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace
{

using namespace quadrivia;

using x87::Bits;

std::vector<long double> Operands(long double low, long double high)
{
    std::mt19937_64 rng(1024);
    std::vector<long double> v(1024);
    for (long double& x : v) {
        x = low + (high - low) * (static_cast<long double>(rng()) * 0x1p-64L);
    }
    return v;
}

void Soft(benchmark::State& state, ExtendedBits (*f)(ExtendedBits), long double low, long double high)
{
    std::vector<ExtendedBits> operands;
    for (long double x : Operands(low, high)) {
        operands.push_back(Bits(x));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(operands[i++ & 1023]));
    }
}

void Library(benchmark::State& state, long double (*f)(long double), long double low, long double high)
{
    const std::vector<long double> operands = Operands(low, high);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(operands[i++ & 1023]));
    }
}

BENCHMARK_CAPTURE(Soft, exp, ExpBits, -2800.0L, 2500.0L);
BENCHMARK_CAPTURE(Library, exp, x87::LibraryExp, -2800.0L, 2500.0L);
BENCHMARK_CAPTURE(Soft, log, LogBits, 1e-300L, 1e300L);
BENCHMARK_CAPTURE(Library, log, x87::LibraryLog, 1e-300L, 1e300L);
BENCHMARK_CAPTURE(Soft, atan, AtanBits, -10.0L, 10.0L);
BENCHMARK_CAPTURE(Library, atan, x87::LibraryAtan, -10.0L, 10.0L);
BENCHMARK_CAPTURE(Soft, sin, SinBits, -1e4L, 1e4L);
BENCHMARK_CAPTURE(Library, sin, x87::LibrarySin, -1e4L, 1e4L);
BENCHMARK_CAPTURE(Soft, cos, CosBits, -1e4L, 1e4L);
BENCHMARK_CAPTURE(Library, cos, x87::LibraryCos, -1e4L, 1e4L);
// Beyond the calculator's usual values: the reduction of a large argument.
BENCHMARK_CAPTURE(Soft, sin_large, SinBits, 1e15L, 1e18L);
BENCHMARK_CAPTURE(Library, sin_large, x87::LibrarySin, 1e15L, 1e18L);

} // namespace
