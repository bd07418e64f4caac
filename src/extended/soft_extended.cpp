#include "extended/soft_extended.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quadrivia
{

namespace
{

__extension__ typedef unsigned __int128 U128; // g++ and clang both have it

constexpr int kTopExponent = 0x7fff;
constexpr std::uint64_t kIntegerBit = std::uint64_t { 1 } << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t { 1 } << 62;

// A binary format to round to: precision in bits (with the integer bit), smallest normal
// exponent, and the biased exponent field of infinity.
struct Format {
    int precision;
    int minExponent;
    int topField;
};
constexpr Format kExtendedFormat { 64, 1 - kExtendedBias, kTopExponent };
constexpr Format kDoubleFormat { 53, -1022, 0x7ff };
constexpr Format kFloatFormat { 24, -126, 0xff };

// A value rounded to a format: the biased exponent field (0 for a denormal or zero, the top
// field for infinity) and the significand with its integer bit (clear for a denormal).
struct Rounded {
    int field = 0;
    std::uint64_t significand = 0;
    bool inexact = false;
    bool tiny = false; // below the normal range after rounding to the precision (x86's rule)
};

int BitLength(U128 v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) {
        return 128 - std::countl_zero(high);
    }
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// mant x 2^exponent (mant not 0) to the nearest value of the format, ties to even.
Rounded Round(U128 mant, int exponent, Format f)
{
    const int h = BitLength(mant) - 1;
    const int top = exponent + h; // exponent of the leading bit
    const int lowest = std::max(top, f.minExponent) - (f.precision - 1);
    const int shift = lowest - exponent;
    U128 kept = 0;
    bool half = false;
    bool sticky = false;
    if (shift <= 0) {
        kept = mant << -shift;
    } else if (shift < 128) {
        kept = mant >> shift;
        const U128 rest = mant & ((U128 { 1 } << shift) - 1);
        half = ((rest >> (shift - 1)) & 1) != 0;
        sticky = (rest & ((U128 { 1 } << (shift - 1)) - 1)) != 0;
    } else if (shift == 128) {
        half = (mant >> 127) != 0;
        sticky = (mant & ((U128 { 1 } << 127) - 1)) != 0;
    } else {
        sticky = true;
    }
    Rounded r;
    r.inexact = half || sticky;
    if (half && (sticky || (kept & 1) != 0)) {
        ++kept;
    }
    const U128 one = U128 { 1 } << (f.precision - 1);
    const int bias = 1 - f.minExponent;
    if (kept >= one) {
        int field = std::max(top, f.minExponent) + bias;
        if (kept == (one << 1)) {
            kept >>= 1;
            ++field;
        }
        if (field >= f.topField) {
            r.field = f.topField;
            r.significand = static_cast<std::uint64_t>(one);
            r.inexact = true;
            return r;
        }
        r.field = field;
    } else {
        r.field = 0;
    }
    // Tininess is judged after rounding, as x86 does: the value rounded to the precision with an
    // unbounded exponent still lies below the smallest normal.
    if (top < f.minExponent) {
        r.tiny = true;
        if (top == f.minExponent - 1) {
            const int s = top - (f.precision - 1) - exponent;
            // All ones at the precision that round up become the smallest normal.
            U128 k = s <= 0 ? mant << -s : (s < 128 ? mant >> s : 0);
            bool h2 = false;
            bool st = false;
            if (s > 0 && s < 128) {
                const U128 rest = mant & ((U128 { 1 } << s) - 1);
                h2 = ((rest >> (s - 1)) & 1) != 0;
                st = (rest & ((U128 { 1 } << (s - 1)) - 1)) != 0;
            }
            if (h2 && (st || (k & 1) != 0)) {
                ++k;
            }
            r.tiny = k < (one << 1);
        }
    }
    r.significand = static_cast<std::uint64_t>(kept);
    return r;
}

SoftExtended Pack(bool negative, int field, std::uint64_t significand)
{
    return SoftExtended::FromBits(
        { significand, static_cast<std::uint16_t>((negative ? kExtendedSignBit : 0) | field) });
}

SoftExtended RoundToExtended(bool negative, U128 mant, int exponent)
{
    if (mant == 0) {
        return Pack(negative, 0, 0);
    }
    const Rounded r = Round(mant, exponent, kExtendedFormat);
    return Pack(negative, r.field, r.significand);
}

enum class Kind { Zero, Finite, Infinity, NaN, Invalid };

// An 80-bit value taken apart: magnitude = significand x 2^exponent for finite values.
struct Parts {
    Kind kind = Kind::Zero;
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

Parts Unpack(SoftExtended x)
{
    const ExtendedBits b = x.Bits();
    Parts p;
    p.negative = (b.signExponent & kExtendedSignBit) != 0;
    const int field = b.signExponent & kExtendedExponentMask;
    p.significand = b.significand;
    if (field == kTopExponent) {
        if ((b.significand & kIntegerBit) == 0) {
            p.kind = Kind::Invalid; // pseudo-infinity or pseudo-NaN
        } else {
            p.kind = (b.significand << 1) == 0 ? Kind::Infinity : Kind::NaN;
        }
        return p;
    }
    if (field != 0 && (b.significand & kIntegerBit) == 0) {
        p.kind = Kind::Invalid; // an unnormal
        return p;
    }
    if (b.significand == 0) {
        p.kind = Kind::Zero;
        return p;
    }
    p.kind = Kind::Finite;
    // Denormals (and the pseudo-denormals with their integer bit set) share the smallest
    // normal exponent.
    p.exponent = (field == 0 ? 1 : field) - kExtendedBias - 63;
    return p;
}

bool IsSignalling(std::uint64_t significand)
{
    return (significand & kQuietBit) == 0;
}

SoftExtended Quiet(SoftExtended x)
{
    ExtendedBits b = x.Bits();
    b.significand |= kQuietBit;
    return SoftExtended::FromBits(b);
}

// The NaN an operation with a NaN operand gives: with one, that one made quiet; with two, a
// quiet one before a signalling one, else the larger significand, and on a tie the positive one. The
// rule does not depend on the order of the operands, which the compiler may swap.
SoftExtended PropagateNaN(SoftExtended a, const Parts& pa, SoftExtended b, const Parts& pb)
{
    if (pa.kind != Kind::NaN) {
        return Quiet(b);
    }
    if (pb.kind != Kind::NaN) {
        return Quiet(a);
    }
    const bool sa = IsSignalling(pa.significand);
    const bool sb = IsSignalling(pb.significand);
    if (sa != sb) {
        return Quiet(sa ? b : a);
    }
    const std::uint64_t ma = pa.significand | kQuietBit;
    const std::uint64_t mb = pb.significand | kQuietBit;
    if (ma != mb) {
        return Quiet(ma > mb ? a : b);
    }
    return Quiet(pa.negative ? b : a);
}

bool EitherNaN(const Parts& a, const Parts& b)
{
    return a.kind == Kind::NaN || b.kind == Kind::NaN;
}

bool EitherInvalid(const Parts& a, const Parts& b)
{
    return a.kind == Kind::Invalid || b.kind == Kind::Invalid;
}

// The result of an operation with an invalid encoding or a NaN among its operands, as the unit
// gives it; nothing when both are numbers.
std::optional<SoftExtended> NaNOperand(SoftExtended a, const Parts& pa, SoftExtended b, const Parts& pb)
{
    if (EitherInvalid(pa, pb)) {
        return SoftExtended::DefaultNaN();
    }
    if (EitherNaN(pa, pb)) {
        return PropagateNaN(a, pa, b, pb);
    }
    return std::nullopt;
}

SoftExtended Sum(SoftExtended a, SoftExtended b, bool subtract)
{
    Parts pa = Unpack(a);
    Parts pb = Unpack(b);
    if (const std::optional<SoftExtended> r = NaNOperand(a, pa, b, pb)) {
        return *r;
    }
    pb.negative = pb.negative != subtract;
    if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
        if (pa.kind == Kind::Infinity && pb.kind == Kind::Infinity && pa.negative != pb.negative) {
            return SoftExtended::DefaultNaN();
        }
        return SoftExtended::Infinity(pa.kind == Kind::Infinity ? pa.negative : pb.negative);
    }
    if (pa.kind == Kind::Zero && pb.kind == Kind::Zero) {
        return Pack(pa.negative && pb.negative, 0, 0);
    }
    if (pa.kind == Kind::Zero) {
        return RoundToExtended(pb.negative, pb.significand, pb.exponent);
    }
    if (pb.kind == Kind::Zero) {
        return RoundToExtended(pa.negative, pa.significand, pa.exponent);
    }
    if (pa.exponent < pb.exponent) {
        std::swap(pa, pb);
    }
    // 62 guard bits below each significand; what falls below them only needs to be known as
    // non-zero (a sticky bit), as the result keeps at least 63 of the bits above.
    constexpr int kGuard = 62;
    const U128 ma = U128 { pa.significand } << kGuard;
    U128 mb = U128 { pb.significand } << kGuard;
    const int d = pa.exponent - pb.exponent;
    if (d >= 128) {
        mb = 1;
    } else if (d > 0) {
        const bool sticky = (mb & ((U128 { 1 } << d) - 1)) != 0;
        mb = (mb >> d) | (sticky ? 1 : 0);
    }
    const int exponent = pa.exponent - kGuard;
    if (pa.negative == pb.negative) {
        return RoundToExtended(pa.negative, ma + mb, exponent);
    }
    if (ma == mb) {
        return Pack(false, 0, 0); // x - x is +0 when rounding to nearest
    }
    return ma > mb ? RoundToExtended(pa.negative, ma - mb, exponent)
                   : RoundToExtended(pb.negative, mb - ma, exponent);
}

// Shifts a finite significand up to its integer bit, lowering the exponent to match.
void Normalise(Parts& p)
{
    const int zeros = std::countl_zero(p.significand);
    p.significand <<= zeros;
    p.exponent -= zeros;
}

// Widens an IEEE binary value held in the unsigned integer `bits`, with `fieldBits` exponent
// bits and `fractionBits` stored fraction bits, sign on top: exact, as the unit's load is,
// except that a signalling NaN comes out quiet.
template <class Bits> SoftExtended WidenIeee(Bits bits, int fieldBits, int fractionBits)
{
    const bool negative = ((bits >> (fieldBits + fractionBits)) & 1) != 0;
    const int top = (1 << fieldBits) - 1;
    const int bias = (1 << (fieldBits - 1)) - 1;
    const int field = static_cast<int>((bits >> fractionBits) & static_cast<Bits>(top));
    const Bits fraction = bits & ((Bits { 1 } << fractionBits) - 1);
    if (field == top) {
        // The fraction's top bit lands just below the integer bit, as the unit keeps a payload.
        const std::uint64_t payload = fractionBits > 63
            ? static_cast<std::uint64_t>(fraction >> (fractionBits - 63))
            : static_cast<std::uint64_t>(fraction) << (63 - fractionBits);
        return Pack(negative, kTopExponent, fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | payload);
    }
    if (field == 0) {
        return RoundToExtended(negative, fraction, 1 - bias - fractionBits);
    }
    return RoundToExtended(negative, fraction | (Bits { 1 } << fractionBits), field - bias - fractionBits);
}

} // namespace

SoftExtended::SoftExtended(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    *this = WidenIeee(bits, 11, 52);
}

#if !QUADRIVIA_HOST_X87 && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113
SoftExtended::SoftExtended(long double value)
{
    U128 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    *this = WidenIeee(bits, 15, 112);
}
#endif

SoftExtended::SoftExtended(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    *this = WidenIeee(bits, 8, 23);
}

SoftExtended SoftExtended::Infinity(bool negative)
{
    return Pack(negative, kTopExponent, kIntegerBit);
}

SoftExtended SoftExtended::DefaultNaN()
{
    return Pack(true, kTopExponent, kIntegerBit | kQuietBit);
}

namespace
{

// The narrowing to an IEEE format of `precision` bits: the bits of the target's encoding.
std::uint64_t Narrow(SoftExtended x, Format f)
{
    const Parts p = Unpack(x);
    const int fractionBits = f.precision - 1;
    const int signShift = fractionBits + std::popcount(static_cast<unsigned>(f.topField));
    const std::uint64_t sign = std::uint64_t { p.negative ? 1u : 0u } << signShift;
    const std::uint64_t top = std::uint64_t(f.topField) << fractionBits;
    const std::uint64_t quiet = std::uint64_t { 1 } << (fractionBits - 1);
    switch (p.kind) {
    case Kind::Zero:
        return sign;
    case Kind::Infinity:
        return sign | top;
    case Kind::NaN:
        // The payload's top bits below the integer bit, made quiet.
        return sign | top | quiet | ((p.significand << 1) >> (64 - fractionBits));
    case Kind::Invalid:
        return (std::uint64_t { 1 } << signShift) | top | quiet; // the target's default NaN
    case Kind::Finite:
        break;
    }
    const Rounded r = Round(p.significand, p.exponent, f);
    return sign | (std::uint64_t(r.field) << fractionBits)
        | (r.significand & ((std::uint64_t { 1 } << fractionBits) - 1));
}

} // namespace

SoftExtended::operator double() const
{
    const std::uint64_t bits = Narrow(*this, kDoubleFormat);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

SoftExtended::operator float() const
{
    const auto bits = static_cast<std::uint32_t>(Narrow(*this, kFloatFormat));
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

SoftExtended::operator std::int64_t() const
{
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    const Parts p = Unpack(*this);
    if (p.kind == Kind::Zero) {
        return 0;
    }
    if (p.kind != Kind::Finite) {
        return kIndefinite;
    }
    if (p.exponent >= 0) {
        // 2^63 or more: -2^63 itself gives the bits of the indefinite value.
        return kIndefinite;
    }
    const std::uint64_t magnitude = p.exponent <= -64 ? 0 : p.significand >> -p.exponent;
    if (p.negative) {
        return static_cast<std::int64_t>(std::uint64_t { 0 } - magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return kIndefinite;
    }
    return static_cast<std::int64_t>(magnitude);
}

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    return Sum(a, b, false);
}

SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    return Sum(a, b, true);
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    const Parts pa = Unpack(a);
    const Parts pb = Unpack(b);
    if (const std::optional<SoftExtended> r = NaNOperand(a, pa, b, pb)) {
        return *r;
    }
    const bool negative = pa.negative != pb.negative;
    if (pa.kind == Kind::Infinity || pb.kind == Kind::Infinity) {
        if (pa.kind == Kind::Zero || pb.kind == Kind::Zero) {
            return SoftExtended::DefaultNaN();
        }
        return SoftExtended::Infinity(negative);
    }
    if (pa.kind == Kind::Zero || pb.kind == Kind::Zero) {
        return Pack(negative, 0, 0);
    }
    return RoundToExtended(negative, U128 { pa.significand } * pb.significand, pa.exponent + pb.exponent);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    Parts pa = Unpack(a);
    Parts pb = Unpack(b);
    if (const std::optional<SoftExtended> r = NaNOperand(a, pa, b, pb)) {
        return *r;
    }
    const bool negative = pa.negative != pb.negative;
    if (pa.kind == Kind::Infinity) {
        return pb.kind == Kind::Infinity ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
    }
    if (pb.kind == Kind::Infinity) {
        return Pack(negative, 0, 0);
    }
    if (pb.kind == Kind::Zero) {
        return pa.kind == Kind::Zero ? SoftExtended::DefaultNaN() : SoftExtended::Infinity(negative);
    }
    if (pa.kind == Kind::Zero) {
        return Pack(negative, 0, 0);
    }
    Normalise(pa);
    Normalise(pb);
    // The quotient of two normalised significands, 64 or 65 bits, then two more bits and a
    // sticky bit for what remains.
    const U128 numerator = U128 { pa.significand } << 64;
    const U128 q = numerator / pb.significand;
    const U128 r = numerator % pb.significand;
    const U128 q2 = (q << 2) | ((r << 2) / pb.significand);
    const U128 r2 = (r << 2) % pb.significand;
    const U128 mant = (q2 << 1) | (r2 != 0 ? 1 : 0);
    return RoundToExtended(negative, mant, pa.exponent - pb.exponent - 64 - 3);
}

bool operator==(SoftExtended a, SoftExtended b)
{
    const Parts pa = Unpack(a);
    const Parts pb = Unpack(b);
    if (EitherNaN(pa, pb) || EitherInvalid(pa, pb)) {
        return false;
    }
    if (pa.kind == Kind::Zero && pb.kind == Kind::Zero) {
        return true;
    }
    return !(a < b) && !(b < a);
}

namespace
{

// A key that orders finite values and infinities of one sign by magnitude.
U128 MagnitudeKey(const Parts& p)
{
    if (p.kind == Kind::Zero) {
        return 0;
    }
    if (p.kind == Kind::Infinity) {
        return ~U128 { 0 };
    }
    Parts n = p;
    Normalise(n);
    // Exponents run from about -16445 - 63 upward: offset them to stay positive.
    return (U128(static_cast<std::uint64_t>(n.exponent + 40000)) << 64) | n.significand;
}

// -1, 0, 1, or 2 when unordered.
int Compare(SoftExtended a, SoftExtended b)
{
    const Parts pa = Unpack(a);
    const Parts pb = Unpack(b);
    if (EitherNaN(pa, pb) || EitherInvalid(pa, pb)) {
        return 2;
    }
    const U128 ka = MagnitudeKey(pa);
    const U128 kb = MagnitudeKey(pb);
    if (ka == 0 && kb == 0) {
        return 0;
    }
    const bool na = pa.negative && ka != 0;
    const bool nb = pb.negative && kb != 0;
    if (na != nb) {
        return na ? -1 : 1;
    }
    if (ka == kb) {
        return 0;
    }
    const int byMagnitude = ka < kb ? -1 : 1;
    return na ? -byMagnitude : byMagnitude;
}

} // namespace

bool operator<(SoftExtended a, SoftExtended b)
{
    return Compare(a, b) == -1;
}

bool operator<=(SoftExtended a, SoftExtended b)
{
    const int c = Compare(a, b);
    return c == -1 || c == 0;
}

SoftExtended Sqrt(SoftExtended x)
{
    Parts p = Unpack(x);
    switch (p.kind) {
    case Kind::Invalid:
        return SoftExtended::DefaultNaN();
    case Kind::NaN:
        return Quiet(x);
    case Kind::Zero:
        return x;
    case Kind::Infinity:
        return p.negative ? SoftExtended::DefaultNaN() : x;
    case Kind::Finite:
        break;
    }
    if (p.negative) {
        return SoftExtended::DefaultNaN();
    }
    Normalise(p);
    // An even exponent, and a radicand of 127 or 128 bits whose root has 64.
    const int shift = (p.exponent & 1) != 0 ? 63 : 64;
    const U128 radicand = U128 { p.significand } << shift;
    // A double's square root (correctly rounded on every IEEE platform, so the same everywhere)
    // gives the root to about 52 bits; one integer Newton step and a last correction make it
    // floor(sqrt(radicand)) exactly.
    constexpr U128 kLargestRoot = ~std::uint64_t { 0 };
    const double estimate = std::sqrt(static_cast<double>(radicand));
    U128 root
        = estimate >= 18446744073709551615.0 ? kLargestRoot : U128 { static_cast<std::uint64_t>(estimate) };
    root = std::min(kLargestRoot, (root + radicand / root) >> 1);
    while (root * root > radicand) {
        --root;
    }
    while (root < kLargestRoot && (root + 1) * (root + 1) <= radicand) {
        ++root;
    }
    const U128 rest = radicand - root * root;
    // A square root is never halfway between two 64-bit values, so one guard bit (above or below
    // root + 1/2) and a sticky bit decide the rounding.
    const bool aboveHalf = rest > root;
    const U128 mant = (root << 2) | (aboveHalf ? 2 : 0) | (rest != 0 ? 1 : 0);
    return RoundToExtended(false, mant, (p.exponent - shift) / 2 - 2);
}

SoftExtended Trunc(SoftExtended x)
{
    const Parts p = Unpack(x);
    if (p.kind == Kind::NaN) {
        return Quiet(x);
    }
    if (p.kind == Kind::Invalid) {
        return SoftExtended::DefaultNaN();
    }
    if (p.kind != Kind::Finite || p.exponent >= 0) {
        return x;
    }
    if (p.exponent <= -64) {
        return Pack(p.negative, 0, 0);
    }
    const std::uint64_t whole = (p.significand >> -p.exponent) << -p.exponent;
    return RoundToExtended(p.negative, whole, p.exponent);
}

bool IsNan(SoftExtended x)
{
    const Kind k = Unpack(x).kind;
    return k == Kind::NaN || k == Kind::Invalid;
}

bool IsInf(SoftExtended x)
{
    return Unpack(x).kind == Kind::Infinity;
}

std::int64_t RoundToInt64(SoftExtended x)
{
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    const Parts p = Unpack(x);
    if (p.kind == Kind::Zero) {
        return 0;
    }
    if (p.kind != Kind::Finite || p.exponent >= 0) {
        return kIndefinite;
    }
    std::uint64_t magnitude = 0;
    if (p.exponent > -64) {
        const int s = -p.exponent;
        magnitude = p.significand >> s;
        const std::uint64_t rest = s == 64 ? p.significand : p.significand & ((std::uint64_t { 1 } << s) - 1);
        const std::uint64_t half = std::uint64_t { 1 } << (s - 1);
        if (rest > half || (rest == half && (magnitude & 1) != 0)) {
            ++magnitude;
        }
    } else if (p.exponent == -64 && p.significand > kIntegerBit) {
        magnitude = 1; // above one half
    }
    if (p.negative) {
        return magnitude > kIntegerBit ? kIndefinite
                                       : static_cast<std::int64_t>(std::uint64_t { 0 } - magnitude);
    }
    return magnitude >= kIntegerBit ? kIndefinite : static_cast<std::int64_t>(magnitude);
}

namespace
{

// A non-negative whole number in base 2^32, lowest limb first, with just what the exact
// decimal reading needs.
class BigUnsigned
{
public:
    explicit BigUnsigned(std::uint32_t value = 0)
    {
        if (value != 0) {
            m_limbs.push_back(value);
        }
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t v = std::uint64_t { limb } * factor + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void MultiplyByPowerOfTen(long n)
    {
        for (; n >= 9; n -= 9) {
            MultiplyAdd(1000000000u, 0);
        }
        std::uint32_t rest = 1;
        for (; n > 0; --n) {
            rest *= 10;
        }
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(long bits)
    {
        if (m_limbs.empty() || bits == 0) {
            return;
        }
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                m_limbs.push_back(carry);
            }
        }
        m_limbs.insert(m_limbs.begin(), whole, 0);
    }

    void ShiftRightOne()
    {
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] : 0;
            m_limbs[i] = (m_limbs[i] >> 1) | (high << 31);
        }
        Trim();
    }

    long BitLength() const
    {
        if (m_limbs.empty()) {
            return 0;
        }
        return static_cast<long>(m_limbs.size()) * 32 - std::countl_zero(m_limbs.back());
    }

    bool IsZero() const { return m_limbs.empty(); }

    friend bool operator>=(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.m_limbs.size() != b.m_limbs.size()) {
            return a.m_limbs.size() > b.m_limbs.size();
        }
        for (std::size_t i = a.m_limbs.size(); i > 0; --i) {
            if (a.m_limbs[i - 1] != b.m_limbs[i - 1]) {
                return a.m_limbs[i - 1] > b.m_limbs[i - 1];
            }
        }
        return true;
    }

    // Precondition: *this >= other.
    void Subtract(const BigUnsigned& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            std::int64_t v
                = std::int64_t { m_limbs[i] } - borrow - (i < other.m_limbs.size() ? other.m_limbs[i] : 0);
            borrow = v < 0 ? 1 : 0;
            if (v < 0) {
                v += std::int64_t { 1 } << 32;
            }
            m_limbs[i] = static_cast<std::uint32_t>(v);
        }
        Trim();
    }

private:
    void Trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0) {
            m_limbs.pop_back();
        }
    }

    std::vector<std::uint32_t> m_limbs;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Beyond these decimal magnitudes the answer is known without arithmetic: 10^4933 lies above the
// largest finite value (1.19 x 10^4932) and 10^-4952 below half the smallest denormal
// (1.8 x 10^-4951), so everything there overflows or rounds to zero.
constexpr std::int64_t kOverflowDecade = 4933;
constexpr std::int64_t kUnderflowDecade = -4952;
// Every value halfway between two 80-bit neighbours, and every 80-bit value, has fewer
// significant decimal digits than this (a 65-bit integer times 5^16446 has at most 11,516), so
// the digits after it can only tip a rounding as a sticky bit would.
constexpr std::size_t kSignificantDigits = 12000;
// Exponents are read up to this size; any more only confirms an overflow or an underflow.
constexpr std::int64_t kExponentCap = 100000000;

} // namespace

std::from_chars_result FromChars(const char* first, const char* last, SoftExtended& value)
{
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) {
        ++p;
    }
    const char* digitsBegin = p;
    while (p != last && IsDigit(*p)) {
        ++p;
    }
    const char* intEnd = p;
    const char* fracBegin = p;
    const char* fracEnd = p;
    if (p != last && *p == '.') {
        fracBegin = p + 1;
        fracEnd = fracBegin;
        while (fracEnd != last && IsDigit(*fracEnd)) {
            ++fracEnd;
        }
        p = fracEnd;
    }
    if (intEnd == digitsBegin && fracEnd == fracBegin) {
        return { first, std::errc::invalid_argument };
    }
    std::int64_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (q != last && (*q == '+' || *q == '-')) {
            negativeExponent = *q == '-';
            ++q;
        }
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) {
                exponent = std::min(kExponentCap, exponent * 10 + (*q - '0'));
                ++q;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            p = q;
        }
    }
    const char* end = p;

    // The significant digits as one whole number D, and the value D x 10^decade.
    std::string digits(digitsBegin, intEnd);
    digits.append(fracBegin, fracEnd);
    std::int64_t decade = exponent - (fracEnd - fracBegin);
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        value = SoftExtended::FromParts(negative, 0, 0);
        return { end, std::errc() };
    }
    digits.erase(0, firstNonZero);
    while (digits.back() == '0') {
        digits.pop_back();
        ++decade;
    }
    if (digits.size() > kSignificantDigits) {
        // Beyond this many digits only "something non-zero follows" matters (the last digit is
        // not 0): a final 1 says it, and the work stays bounded however long the text.
        decade += static_cast<std::int64_t>(digits.size() - kSignificantDigits) - 1;
        digits.resize(kSignificantDigits);
        digits.push_back('1');
    }
    const auto digitCount = static_cast<std::int64_t>(digits.size());
    if (digitCount - 1 + decade >= kOverflowDecade || digitCount + decade <= kUnderflowDecade) {
        return { end, std::errc::result_out_of_range };
    }
    BigUnsigned numerator;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
        const std::size_t n = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t k = 0; k < n; ++k) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
            scale *= 10;
        }
        numerator.MultiplyAdd(scale, chunk);
    }
    BigUnsigned denominator(1);
    if (decade >= 0) {
        numerator.MultiplyByPowerOfTen(static_cast<long>(decade));
    } else {
        denominator.MultiplyByPowerOfTen(static_cast<long>(-decade));
    }
    // Scaled by 2^-scale so that the quotient has 67 or 68 bits: the 64 to keep, a rounding
    // bit and more; the remainder then only tells whether anything lies below.
    const long scale = numerator.BitLength() - denominator.BitLength() - 67;
    if (scale < 0) {
        numerator.ShiftLeft(-scale);
    } else {
        denominator.ShiftLeft(scale);
    }
    const long steps = numerator.BitLength() - denominator.BitLength();
    denominator.ShiftLeft(steps);
    U128 quotient = 0;
    for (long i = steps; i >= 0; --i) {
        quotient <<= 1;
        if (numerator >= denominator) {
            numerator.Subtract(denominator);
            quotient |= 1;
        }
        denominator.ShiftRightOne();
    }
    const U128 mant = (quotient << 1) | (numerator.IsZero() ? 0 : 1);
    const Rounded r = Round(mant, static_cast<int>(scale - 1), kExtendedFormat);
    if (r.field == kTopExponent || (r.tiny && r.inexact)) {
        return { end, std::errc::result_out_of_range };
    }
    value = Pack(negative, r.field, r.significand);
    return { end, std::errc() };
}

} // namespace quadrivia
