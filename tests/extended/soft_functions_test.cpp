// The software exp, log, atan, sin and cos against the x87 library's on the same operands, bit
// for bit. At most one unit in the last place apart is required everywhere; how many results
// differ at all is printed, since the library itself is not correctly rounded everywhere.
//
// QUADRIVIA_EXTENDED_OPERANDS=N runs N operands per function instead of the quick default, for
// the agreement figures (the printed histogram).
#include "extended/soft_functions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include "extended/x87_library.h"
#endif

namespace quadrivia
{
namespace
{

constexpr std::uint16_t kPositiveNaN = 0x7fff;
constexpr std::uint16_t kNegativeNaN = 0xffff;

// The exact special cases: what glibc's long double functions give on x86_64, written out so
// that they hold also where there is no 80-bit hardware to ask.
struct SpecialCase {
    const char* name;
    ExtendedBits (*function)(ExtendedBits);
    ExtendedBits x;
    ExtendedBits expected;
};

const SpecialCase kSpecialCases[] = {
    { "exp_of_plus_infinity", ExpBits, { 0x8000000000000000u, 0x7fff }, { 0x8000000000000000u, 0x7fff } },
    { "exp_of_minus_infinity", ExpBits, { 0x8000000000000000u, 0xffff }, { 0, 0 } },
    { "exp_of_zero", ExpBits, { 0, 0 }, { 0x8000000000000000u, 0x3fff } },
    { "exp_of_minus_zero", ExpBits, { 0, 0x8000 }, { 0x8000000000000000u, 0x3fff } },
    { "exp_of_one", ExpBits, { 0x8000000000000000u, 0x3fff }, { 0xadf85458a2bb4a9bu, 0x4000 } },
    { "exp_overflows", ExpBits, { 0xbb80000000000000u, 0x400c }, { 0x8000000000000000u, 0x7fff } }, // 12000
    { "exp_underflows_to_zero", ExpBits, { 0xbb80000000000000u, 0xc00c }, { 0, 0 } }, // -12000
    { "exp_to_the_smallest_denormal", ExpBits, { 0xb21c000000000000u, 0xc00c }, { 1, 0 } }, // -11399
    { "exp_of_quiet_nan", ExpBits, { 0xc000000000000000u, kNegativeNaN },
        { 0xc000000000000000u, kNegativeNaN } },
    { "exp_quiets_a_signalling_nan", ExpBits, { 0xa000000000000000u, kPositiveNaN },
        { 0xe000000000000000u, kPositiveNaN } },
    { "log_of_zero", LogBits, { 0, 0 }, { 0x8000000000000000u, 0xffff } },
    { "log_of_minus_zero", LogBits, { 0, 0x8000 }, { 0x8000000000000000u, 0xffff } },
    { "log_of_one", LogBits, { 0x8000000000000000u, 0x3fff }, { 0, 0 } },
    { "log_of_two", LogBits, { 0x8000000000000000u, 0x4000 }, { 0xb17217f7d1cf79acu, 0x3ffe } },
    { "log_of_minus_one", LogBits, { 0x8000000000000000u, 0xbfff }, { 0xc000000000000000u, kPositiveNaN } },
    { "log_of_minus_infinity", LogBits, { 0x8000000000000000u, 0xffff },
        { 0xc000000000000000u, kPositiveNaN } },
    { "log_of_infinity", LogBits, { 0x8000000000000000u, 0x7fff }, { 0x8000000000000000u, 0x7fff } },
    { "log_quiets_a_signalling_nan", LogBits, { 0xa000000000000000u, kPositiveNaN },
        { 0xe000000000000000u, kPositiveNaN } },
    { "atan_of_infinity", AtanBits, { 0x8000000000000000u, 0x7fff }, { 0xc90fdaa22168c235u, 0x3fff } },
    { "atan_of_minus_infinity", AtanBits, { 0x8000000000000000u, 0xffff }, { 0xc90fdaa22168c235u, 0xbfff } },
    { "atan_of_minus_zero", AtanBits, { 0, 0x8000 }, { 0, 0x8000 } },
    { "atan_of_one", AtanBits, { 0x8000000000000000u, 0x3fff }, { 0xc90fdaa22168c235u, 0x3ffe } },
    { "atan_of_a_denormal", AtanBits, { 5, 0x8000 }, { 5, 0x8000 } },
    { "sin_of_infinity", SinBits, { 0x8000000000000000u, 0x7fff }, { 0xc000000000000000u, kNegativeNaN } },
    { "sin_of_minus_zero", SinBits, { 0, 0x8000 }, { 0, 0x8000 } },
    { "sin_of_a_denormal", SinBits, { 0x1234, 0 }, { 0x1234, 0 } },
    { "sin_quiets_a_signalling_nan", SinBits, { 0xa000000000000000u, kPositiveNaN },
        { 0xe000000000000000u, kPositiveNaN } },
    { "cos_of_minus_infinity", CosBits, { 0x8000000000000000u, 0xffff },
        { 0xc000000000000000u, kNegativeNaN } },
    { "cos_of_zero", CosBits, { 0, 0 }, { 0x8000000000000000u, 0x3fff } },
    { "cos_of_minus_zero", CosBits, { 0, 0x8000 }, { 0x8000000000000000u, 0x3fff } },
    { "cos_keeps_the_sign_of_a_nan", CosBits, { 0xa000000000000000u, kNegativeNaN },
        { 0xe000000000000000u, kNegativeNaN } },
    // Next to a halfway case, decided by bits far below the 64th: the correctly rounded results.
    // The library gives one unit less for both exp rows; this file's comparison allows that.
    { "exp_just_above_a_halfway_case", ExpBits, { 0x8000000000000000u, 0x3fbf },
        { 0x8000000000000001u, 0x3fff } }, // 2^-64
    { "exp_just_above_a_halfway_case_below_one", ExpBits, { 0xc000000000000000u, 0xbfbf }, // -3 x 2^-65
        { 0xffffffffffffffffu, 0x3ffe } },
    { "log_just_beyond_a_halfway_case", LogBits, { 0xfffffffffffffffeu, 0x3ffe }, // 1 - 2^-63
        { 0x8000000000000001u, 0xbfc0 } },
};

class SpecialValues : public testing::TestWithParam<SpecialCase>
{
};

TEST_P(SpecialValues, GiveTheLibrarysBits)
{
    const SpecialCase& c = GetParam();
    const ExtendedBits r = c.function(c.x);
    EXPECT_EQ(r.signExponent, c.expected.signExponent) << c.name;
    EXPECT_EQ(r.significand, c.expected.significand) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Extended, SpecialValues, testing::ValuesIn(kSpecialCases),
    [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
using x87::Bits;
using x87::Value;

__extension__ typedef __int128 I128;
__extension__ typedef unsigned __int128 U128;

// Position on the line of all finite values (and infinity just past the largest), so the
// distance of two positions counts the values between them.
I128 Ordinal(ExtendedBits b)
{
    const I128 magnitude
        = (static_cast<I128>(b.signExponent & 0x7fff) << 63) | (b.significand & ~(1ull << 63));
    return (b.signExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

bool IsNaN(ExtendedBits b)
{
    return (b.signExponent & 0x7fff) == 0x7fff && (b.significand << 1) != 0;
}

// Units in the last place between two results; NaN against NaN is 0, against a number huge.
std::uint64_t UlpDistance(ExtendedBits a, ExtendedBits b)
{
    if (IsNaN(a) || IsNaN(b)) {
        return IsNaN(a) && IsNaN(b) ? 0 : std::numeric_limits<std::uint64_t>::max();
    }
    const I128 d = Ordinal(a) - Ordinal(b);
    const U128 m = d < 0 ? -static_cast<U128>(d) : static_cast<U128>(d);
    return m > std::numeric_limits<std::uint64_t>::max() ? std::numeric_limits<std::uint64_t>::max()
                                                         : static_cast<std::uint64_t>(m);
}

long double Uniform(std::mt19937_64& rng, long double low, long double high)
{
    // 64 random bits for the fraction, so every last bit of the operand varies.
    const long double u = static_cast<long double>(rng()) * 0x1p-64L;
    return low + (high - low) * u;
}

// |x| = m x 2^e with e uniform in [low, high] and a random 64-bit significand; either sign.
long double LogUniform(std::mt19937_64& rng, int low, int high, bool bothSigns = true)
{
    const auto e = static_cast<int>(std::uniform_int_distribution<int>(low, high)(rng));
    const long double m = 1.0L + static_cast<long double>(rng() >> 1) * 0x1p-63L;
    const long double v = std::ldexp(m, e);
    return bothSigns && (rng() & 1) != 0 ? -v : v;
}

// Close to a multiple of pi/2: where the reduction of the argument has the most to cancel.
long double NearQuarterTurn(std::mt19937_64& rng, long double maxMultiple)
{
    constexpr long double kHalfPi = 1.5707963267948966192313216916397514L;
    const auto k = static_cast<long double>(
        std::uniform_int_distribution<std::int64_t>(1, static_cast<std::int64_t>(maxMultiple))(rng));
    long double v = k * kHalfPi;
    for (int steps = static_cast<int>(rng() % 5); steps > 0; --steps) {
        v = std::nextafter(v, (rng() & 1) != 0 ? 0.0L : std::numeric_limits<long double>::infinity());
    }
    return (rng() & 1) != 0 ? -v : v;
}

struct Corpus {
    const char* name;
    ExtendedBits (*soft)(ExtendedBits);
    long double (*library)(long double);
    long double (*operand)(std::mt19937_64&);
};

long double ExpOperand(std::mt19937_64& rng)
{
    switch (rng() % 5) {
    case 0:
    case 1:
        return Uniform(rng, -2800.1L, 2500.1L); // the calculator's range
    case 2:
        return Uniform(rng, -11450.0L, 11400.0L); // to overflow and through the denormals
    case 3:
        return LogUniform(rng, -70, 3); // near 0, where exp x is 1 + x
    default:
        return Uniform(rng, -50.0L, 50.0L);
    }
}

long double LogOperand(std::mt19937_64& rng)
{
    switch (rng() % 4) {
    case 0:
        return LogUniform(rng, -16445, 16383, false); // every exponent, denormals included
    case 1:
        return 1.0L + LogUniform(rng, -66, -1); // around 1, where log x is small
    case 2:
        return LogUniform(rng, -40, 40, false);
    default:
        return Uniform(rng, 0.5L, 2.0L);
    }
}

long double AtanOperand(std::mt19937_64& rng)
{
    switch (rng() % 4) {
    case 0:
        return LogUniform(rng, -16445, 16383);
    case 1:
        return LogUniform(rng, -70, 70);
    default:
        return Uniform(rng, -4.0L, 4.0L);
    }
}

long double SinCosOperand(std::mt19937_64& rng)
{
    switch (rng() % 6) {
    case 0:
    case 1:
        return Uniform(rng, -1e4L, 1e4L);
    case 2:
        return NearQuarterTurn(rng, 1e4L);
    case 3:
        return NearQuarterTurn(rng, 1e15L);
    case 4:
        return LogUniform(rng, -70, 62); // everything the calculator passes on, tiny values too
    default:
        return Uniform(rng, -4.0L, 4.0L);
    }
}

const Corpus kCorpora[] = {
    { "exp", ExpBits, x87::LibraryExp, ExpOperand },
    { "log", LogBits, x87::LibraryLog, LogOperand },
    { "atan", AtanBits, x87::LibraryAtan, AtanOperand },
    { "sin", SinBits, x87::LibrarySin, SinCosOperand },
    { "cos", CosBits, x87::LibraryCos, SinCosOperand },
};

std::uint64_t OperandCount()
{
    if (const char* text = std::getenv("QUADRIVIA_EXTENDED_OPERANDS")) {
        const unsigned long long n = std::strtoull(text, nullptr, 10);
        if (n > 0) {
            return n;
        }
    }
    return 20000;
}

class LibraryAgreement : public testing::TestWithParam<Corpus>
{
};

TEST_P(LibraryAgreement, WithinOneUlpOnRandomOperands)
{
    const Corpus& c = GetParam();
    std::mt19937_64 rng(20250125);
    const std::uint64_t count = OperandCount();
    std::map<std::uint64_t, std::uint64_t> histogram;
    std::vector<std::string> examples;
    for (std::uint64_t i = 0; i < count; ++i) {
        const long double x = c.operand(rng);
        const ExtendedBits ours = c.soft(Bits(x));
        const ExtendedBits theirs = Bits(c.library(x));
        const std::uint64_t ulps = UlpDistance(ours, theirs);
        ++histogram[ulps];
        if (ulps != 0 && examples.size() < 8) {
            char line[160];
            std::snprintf(line, sizeof line, "  %s(%.21Lg) ours %.21Lg library %.21Lg", c.name, x,
                Value(ours), c.library(x));
            examples.emplace_back(line);
        }
        ASSERT_LE(ulps, 1u) << c.name << "(" << static_cast<double>(x) << ")";
    }
    std::printf("%s: %llu operands", c.name, static_cast<unsigned long long>(count));
    for (const auto& [ulps, n] : histogram) {
        std::printf(
            ", %llu ulp: %llu", static_cast<unsigned long long>(ulps), static_cast<unsigned long long>(n));
    }
    std::printf(" (%.4f%% not bit-identical)\n", 100.0 * static_cast<double>(count - histogram[0]) / count);
    for (const std::string& line : examples) {
        std::printf("%s\n", line.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Extended, LibraryAgreement, testing::ValuesIn(kCorpora),
    [](const testing::TestParamInfo<Corpus>& info) { return std::string(info.param.name); });
#endif

} // namespace
} // namespace quadrivia
