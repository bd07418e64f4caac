// How often the desktop's exp, log, atan, sin and cos differ from the page's. The desktop
// computes them with glibc's long double functions on the x87 unit; the page with the software
// functions of src/extended/soft_functions.h, which round correctly. Each function is measured
// on random arguments from a few ranges a pupil's lines lead to, and each software result is
// checked independently against libquadmath's 113-bit function rounded to 64 bits, so the
// "correctly rounded" side is not taken on trust. It prints a table; it times nothing. The
// README's figures come from a run with the defaults.
//   usage: function_agreement [ARGUMENTS-PER-RANGE [SEED]]   (defaults 200000, 20260103)
#include "extended/soft_functions.h"
#include "extended/x87_library.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <quadmath.h>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

// The calculator multiplies an angle in degrees by this float before its sine or cosine.
constexpr float kDegreesFactor = __builtin_bit_cast(float, std::uint32_t { 0x3C8EFA35u });

long double Uniform(std::mt19937_64& rng, long double low, long double high)
{
    return low + (high - low) * (static_cast<long double>(rng()) * 0x1p-64L);
}

// |x| = m x 2^e, e uniform in [low, high], a random 64-bit significand m in [1, 2).
long double LogUniform(std::mt19937_64& rng, int low, int high, bool bothSigns)
{
    const int e = std::uniform_int_distribution<int>(low, high)(rng);
    const long double m = 1.0L + static_cast<long double>(rng() >> 1) * 0x1p-63L;
    const long double v = std::ldexp(m, e);
    return bothSigns && (rng() & 1) != 0 ? -v : v;
}

// An angle as a pupil types it, a whole number of degrees or one with two decimals, as the
// calculator passes it on in degrees.
long double Degrees(std::mt19937_64& rng)
{
    const auto hundredths = std::uniform_int_distribution<int>(-72000, 72000)(rng);
    const long double typed = (rng() & 1) != 0 ? static_cast<long double>(hundredths / 100)
                                               : static_cast<long double>(hundredths) / 100.0L;
    return typed * static_cast<long double>(kDegreesFactor);
}

struct Range {
    const char* function;
    const char* arguments;
    ExtendedBits (*soft)(ExtendedBits);
    long double (*library)(long double);
    __float128 (*quad)(__float128);
    long double (*draw)(std::mt19937_64&);
};

const Range kRanges[] = {
    { "exp", "uniform in -2800.1 .. 2500.1 (the calculator's limits)", ExpBits, x87::LibraryExp, expq,
        [](std::mt19937_64& r) { return Uniform(r, -2800.1L, 2500.1L); } },
    { "exp", "uniform in -50 .. 50", ExpBits, x87::LibraryExp, expq,
        [](std::mt19937_64& r) { return Uniform(r, -50.0L, 50.0L); } },
    { "exp", "|x| log-uniform in 2^-40 .. 2^3", ExpBits, x87::LibraryExp, expq,
        [](std::mt19937_64& r) { return LogUniform(r, -40, 2, true); } },
    { "log", "uniform in 0.5 .. 2", LogBits, x87::LibraryLog, logq,
        [](std::mt19937_64& r) { return Uniform(r, 0.5L, 2.0L); } },
    { "log", "log-uniform in 2^-66 .. 2^67 (about 1e-20 .. 1e20)", LogBits, x87::LibraryLog, logq,
        [](std::mt19937_64& r) { return LogUniform(r, -66, 66, false); } },
    { "log", "log-uniform over every normal exponent", LogBits, x87::LibraryLog, logq,
        [](std::mt19937_64& r) { return LogUniform(r, -16382, 16383, false); } },
    { "atan", "uniform in -4 .. 4", AtanBits, x87::LibraryAtan, atanq,
        [](std::mt19937_64& r) { return Uniform(r, -4.0L, 4.0L); } },
    { "atan", "|x| log-uniform in 2^-40 .. 2^41", AtanBits, x87::LibraryAtan, atanq,
        [](std::mt19937_64& r) { return LogUniform(r, -40, 40, true); } },
    { "sin", "uniform in -4 .. 4", SinBits, x87::LibrarySin, sinq,
        [](std::mt19937_64& r) { return Uniform(r, -4.0L, 4.0L); } },
    { "sin", "uniform in -10000 .. 10000", SinBits, x87::LibrarySin, sinq,
        [](std::mt19937_64& r) { return Uniform(r, -1e4L, 1e4L); } },
    { "sin", "degrees as typed, -720 .. 720", SinBits, x87::LibrarySin, sinq, Degrees },
    { "cos", "uniform in -4 .. 4", CosBits, x87::LibraryCos, cosq,
        [](std::mt19937_64& r) { return Uniform(r, -4.0L, 4.0L); } },
    { "cos", "uniform in -10000 .. 10000", CosBits, x87::LibraryCos, cosq,
        [](std::mt19937_64& r) { return Uniform(r, -1e4L, 1e4L); } },
    { "cos", "degrees as typed, -720 .. 720", CosBits, x87::LibraryCos, cosq, Degrees },
};

// Units in the last place between two finite results of the same sign or zero.
long double UlpsApart(long double a, long double b)
{
    if (a == b) {
        return 0;
    }
    const int e = std::ilogb(std::fabs(a) > std::fabs(b) ? a : b);
    return std::fabs(a - b) / std::ldexp(1.0L, e - 63);
}

// The 113-bit result rounded to the 64-bit significand, or nothing when it lies so near a
// halfway point of the 64-bit values that the 113 bits cannot tell which way the exact value
// rounds (libquadmath's own error is a few units of its 113th bit; this allows 2^13 of them).
bool QuadRounded(__float128 q, long double& rounded)
{
    const __float128 margin = ldexpq(1, -100);
    const auto below = static_cast<long double>(q * (1 - margin));
    const auto above = static_cast<long double>(q * (1 + margin));
    rounded = static_cast<long double>(q);
    return below == above;
}

struct Count {
    std::uint64_t arguments = 0, differ = 0, beyondOneUlp = 0, softWrong = 0, undecided = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t perRange = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 200000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20260103;
    if (perRange == 0) {
        std::fprintf(stderr, "usage: function_agreement [ARGUMENTS-PER-RANGE [SEED]]\n");
        return 2;
    }
    std::printf(
        "glibc's long double functions (the desktop) against the correctly rounded ones (the page)\n");
    std::printf("%llu random arguments per range, seed %llu\n\n", static_cast<unsigned long long>(perRange),
        static_cast<unsigned long long>(seed));
    std::printf("%-5s %-56s %9s %8s  %s\n", "", "arguments", "differ", "share", "checks");
    std::vector<std::pair<std::string, Count>> totals;
    std::uint64_t softWrongAll = 0;
    std::mt19937_64 rng(seed);
    for (const Range& range : kRanges) {
        Count c;
        std::string example;
        for (std::uint64_t i = 0; i < perRange; ++i) {
            const long double x = range.draw(rng);
            const long double soft = x87::Value(range.soft(x87::Bits(x)));
            const long double library = range.library(x);
            long double quad = 0;
            ++c.arguments;
            if (!QuadRounded(range.quad(static_cast<__float128>(x)), quad)) {
                ++c.undecided;
            } else if (x87::Bits(quad) != x87::Bits(soft)) {
                ++c.softWrong;
            }
            if (x87::Bits(library) != x87::Bits(soft)) {
                ++c.differ;
                if (UlpsApart(library, soft) > 1) {
                    ++c.beyondOneUlp;
                }
                if (example.empty()) {
                    char line[200];
                    std::snprintf(line, sizeof line, "%s(%.21Lg): desktop %.21Lg, correctly rounded %.21Lg",
                        range.function, x, library, soft);
                    example = line;
                }
            }
        }
        std::printf(
            "%-5s %-56s %9llu %7.2f%%  %llu more than 1 ulp apart; software %llu wrong, %llu undecided\n",
            range.function, range.arguments, static_cast<unsigned long long>(c.differ),
            100.0 * static_cast<double>(c.differ) / static_cast<double>(c.arguments),
            static_cast<unsigned long long>(c.beyondOneUlp), static_cast<unsigned long long>(c.softWrong),
            static_cast<unsigned long long>(c.undecided));
        if (!example.empty()) {
            std::printf("      for example %s\n", example.c_str());
        }
        softWrongAll += c.softWrong;
        if (totals.empty() || totals.back().first != range.function) {
            totals.emplace_back(range.function, Count {});
        }
        Count& t = totals.back().second;
        t.arguments += c.arguments;
        t.differ += c.differ;
    }
    std::printf("\nper function, all its ranges together:\n");
    for (const auto& [name, t] : totals) {
        std::printf("  %-5s %llu of %llu differ: %.2f%%\n", name.c_str(),
            static_cast<unsigned long long>(t.differ), static_cast<unsigned long long>(t.arguments),
            100.0 * static_cast<double>(t.differ) / static_cast<double>(t.arguments));
    }
    // A software result that the independent check contradicts is a fault of ours, not a figure.
    return softWrongAll == 0 ? 0 : 1;
}
