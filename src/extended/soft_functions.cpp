// The functions of the 80-bit format on a wider float of our own: a 128-bit significand and a
// plain int exponent, so no intermediate result overflows, underflows or loses more than a
// unit of its 128th bit. Each function reduces its argument exactly (or to far more bits than
// the result keeps), sums a short series from tables, and rounds once to the 64-bit significand,
// to nearest even, denormals included. With some 60 bits to spare, a result is wrongly
// rounded only when the exact value lies within about 2^-120 of a halfway point.
//
// No `long double` and no libm here: the browser's `long double` is another format and its
// library works in double precision.
#include "extended/soft_functions.h"

#include <bit>
#include <cstdint>

namespace quadrivia
{

namespace
{

// __extension__: a 128-bit integer is what both our compilers offer, not standard C++.
__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

// value = (-1)^negative x m x 2^(exponent - 127); m has its top bit set, or is 0 for zero.
struct Wide {
    int negative = 0;
    int exponent = 0;
    U128 m = 0;

    constexpr Wide() = default;
    constexpr Wide(int neg, int exp, std::uint64_t hi, std::uint64_t lo)
        : negative(neg)
        , exponent(exp)
        , m((static_cast<U128>(hi) << 64) | lo)
    {
    }
    bool IsZero() const { return m == 0; }
};

constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;
constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
// The x87 default NaN: the invalid operations without a NaN operand give it.
constexpr std::uint64_t kIndefinite = 0xc000000000000000u;

int LeadingZeros(U128 v)
{
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    return hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// A result cut to 128 bits, and whether anything was cut: then the exact magnitude lies above
// the value by less than a unit of its last bit. The final rounding needs that to tell a true
// halfway case from one whose deciding bits lay beyond the 128.
struct Cut {
    Wide value;
    bool sticky = false;
};

// The 256-bit magnitude hi:lo times 2^(exponent - 255), cut to 128 bits.
Cut Normalised(int negative, int exponent, U128 hi, U128 lo)
{
    Cut c;
    c.value.negative = negative;
    if (hi == 0) {
        if (lo == 0) {
            return c;
        }
        hi = lo;
        lo = 0;
        exponent -= 128;
    }
    const int shift = LeadingZeros(hi);
    if (shift != 0) {
        hi = (hi << shift) | (lo >> (128 - shift));
        lo <<= shift;
    }
    c.value.m = hi;
    c.value.exponent = exponent - shift;
    c.sticky = lo != 0;
    return c;
}

Wide FromUnsigned(U128 v, int scale)
{
    return Normalised(0, scale + 255, 0, v).value; // value = v x 2^scale
}

Wide FromSigned(I128 v, int scale)
{
    Wide w = FromUnsigned(v < 0 ? -static_cast<U128>(v) : static_cast<U128>(v), scale);
    w.negative = v < 0 ? 1 : 0;
    return w;
}

Wide Negated(Wide w)
{
    w.negative ^= 1;
    return w;
}

Wide Scaled(Wide w, int powerOfTwo)
{
    w.exponent += powerOfTwo;
    return w;
}

Wide Abs(Wide w)
{
    w.negative = 0;
    return w;
}

// Magnitude order: the exponent first, then the significand (both normalised).
bool Below(const Wide& a, const Wide& b)
{
    if (a.IsZero() || b.IsZero()) {
        return a.IsZero() && !b.IsZero();
    }
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.m < b.m;
}

Wide Mul(const Wide& a, const Wide& b)
{
    if (a.IsZero() || b.IsZero()) {
        return Wide {};
    }
    const auto ah = static_cast<std::uint64_t>(a.m >> 64);
    const auto al = static_cast<std::uint64_t>(a.m);
    const auto bh = static_cast<std::uint64_t>(b.m >> 64);
    const auto bl = static_cast<std::uint64_t>(b.m);
    const U128 hh = static_cast<U128>(ah) * bh;
    const U128 hl = static_cast<U128>(ah) * bl;
    const U128 lh = static_cast<U128>(al) * bh;
    const U128 ll = static_cast<U128>(al) * bl;
    const U128 mid = (ll >> 64) + static_cast<std::uint64_t>(hl) + static_cast<std::uint64_t>(lh);
    U128 high = hh + (hl >> 64) + (lh >> 64) + (mid >> 64);
    Wide r;
    r.negative = a.negative ^ b.negative;
    r.exponent = a.exponent + b.exponent + 1;
    if ((high >> 127) == 0) {
        high = (high << 1) | ((mid >> 63) & 1);
        --r.exponent;
    }
    r.m = high;
    return r;
}

// Exact up to the final cut to 128 bits: the smaller operand's bits shifted out on alignment
// take part in a subtraction, so a cancellation keeps its low bits.
Cut ExactSum(const Wide& a, const Wide& b)
{
    if (a.IsZero() || b.IsZero()) {
        return Cut { a.IsZero() ? b : a, false };
    }
    const bool aFirst = !Below(a, b);
    const Wide& big = aFirst ? a : b;
    const Wide& small = aFirst ? b : a;
    const int d = big.exponent - small.exponent;
    U128 smallHi = 0;
    U128 smallLo = 0;
    bool dropped = false; // bits of the smaller operand below the 256
    if (d == 0) {
        smallHi = small.m;
    } else if (d < 128) {
        smallHi = small.m >> d;
        smallLo = small.m << (128 - d);
    } else if (d == 128) {
        smallLo = small.m;
    } else if (d < 256) {
        smallLo = small.m >> (d - 128);
        dropped = (small.m & ((static_cast<U128>(1) << (d - 128)) - 1)) != 0;
    } else {
        dropped = true;
    }
    if (big.negative == small.negative) {
        const U128 lo = smallLo;
        const U128 hi = big.m + smallHi;
        Cut c;
        if (hi < big.m) { // carried out of bit 127
            c = Normalised(big.negative, big.exponent + 1, (hi >> 1) | (static_cast<U128>(1) << 127),
                (lo >> 1) | (hi << 127));
            c.sticky = c.sticky || (lo & 1) != 0;
        } else {
            c = Normalised(big.negative, big.exponent, hi, lo);
        }
        c.sticky = c.sticky || dropped;
        return c;
    }
    // The dropped bits make the difference smaller than hi:lo: one unit less, and sticky.
    const U128 borrowed = dropped ? 1 : 0;
    const U128 lo = static_cast<U128>(0) - smallLo - borrowed;
    const U128 hi = big.m - smallHi - ((smallLo != 0 || borrowed != 0) ? 1 : 0);
    Cut c = Normalised(big.negative, big.exponent, hi, lo);
    c.sticky = c.sticky || dropped;
    return c;
}

Wide Add(const Wide& a, const Wide& b)
{
    return ExactSum(a, b).value;
}

Wide Sub(const Wide& a, const Wide& b)
{
    return Add(a, Negated(b));
}

Wide One()
{
    return Wide { 0, 0, kIntegerBit, 0 };
}

// 1/b by Newton's iteration from a 64-bit quotient: each step doubles the correct bits.
Wide Reciprocal(const Wide& b)
{
    const auto top = static_cast<std::uint64_t>(b.m >> 64);
    // b = (m / 2^127) x 2^e, and ~0 / top is 2^128 / top within one unit, about 2^65 / (m / 2^127).
    Wide r = FromUnsigned(~static_cast<U128>(0) / top, -65 - b.exponent);
    for (int step = 0; step < 2; ++step) {
        const Wide error = Sub(One(), Mul(Abs(b), r));
        r = Add(r, Mul(r, error));
    }
    r.negative = b.negative;
    return r;
}

// The nearest integer of |w| < 2^62 (ties away from zero; any near integer serves the callers).
std::int64_t NearestInteger(const Wide& w)
{
    if (w.IsZero() || w.exponent < -1) {
        return 0;
    }
    // w = m x 2^(exponent - 127): keep the bits from 2^-1 up.
    const U128 twice = w.m >> (126 - w.exponent);
    const auto magnitude = static_cast<std::int64_t>((twice + 1) >> 1);
    return w.negative ? -magnitude : magnitude;
}

Wide FromBits(ExtendedBits x)
{
    const int biased = x.signExponent & kExtendedExponentMask;
    const int negative = (x.signExponent & kExtendedSignBit) != 0 ? 1 : 0;
    if (biased == 0) {
        // A denormal (or a pseudo-denormal, integer bit set): significand x 2^(1 - 16383 - 63).
        Wide w = FromUnsigned(x.significand, 1 - kExtendedBias - 63);
        w.negative = negative;
        return w;
    }
    Wide w;
    w.negative = negative;
    w.exponent = biased - kExtendedBias;
    w.m = static_cast<U128>(x.significand) << 64;
    return w;
}

ExtendedBits Signed(std::uint64_t significand, int biased, int negative)
{
    return ExtendedBits { significand,
        static_cast<std::uint16_t>(biased | (negative ? kExtendedSignBit : 0)) };
}

// The one rounding of every result: to nearest, ties to even, at 64 bits or at the denormal's
// fewer. Sticky: the exact value lies a little beyond w, so no halfway case.
ExtendedBits ToBits(const Wide& w, bool sticky = false)
{
    if (w.IsZero()) {
        return Signed(0, 0, w.negative);
    }
    int biased = w.exponent + kExtendedBias;
    if (biased >= kExtendedExponentMask) {
        return Signed(kIntegerBit, kExtendedExponentMask, w.negative);
    }
    const int shift = biased >= 1 ? 64 : 64 + 1 - biased;
    if (shift > 128) {
        return Signed(0, 0, w.negative);
    }
    U128 q = shift == 128 ? 0 : w.m >> shift;
    const U128 rest = shift == 128 ? w.m : w.m & ((static_cast<U128>(1) << shift) - 1);
    const U128 half = static_cast<U128>(1) << (shift - 1);
    if (rest > half || (rest == half && (sticky || (q & 1) != 0))) {
        ++q;
    }
    if (biased >= 1) {
        if ((q >> 64) != 0) {
            q >>= 1;
            ++biased;
            if (biased >= kExtendedExponentMask) {
                return Signed(kIntegerBit, kExtendedExponentMask, w.negative);
            }
        }
        return Signed(static_cast<std::uint64_t>(q), biased, w.negative);
    }
    // A denormal rounded up to 2^63 is the smallest normal number.
    return Signed(static_cast<std::uint64_t>(q), (q >> 63) != 0 ? 1 : 0, w.negative);
}

// lead + tail rounded once, from their exact sum: the series below give their small terms
// apart, so that a result next to a halfway case (exp x for x near 0, log x near 1) is decided
// by those terms' bits instead of falling on a false tie.
ExtendedBits RoundedSum(const Wide& lead, const Wide& tail)
{
    const Cut c = ExactSum(lead, tail);
    return ToBits(c.value, c.sticky);
}

bool IsNaNOrInfinity(ExtendedBits x)
{
    return (x.signExponent & kExtendedExponentMask) == kExtendedExponentMask;
}

bool IsInfinity(ExtendedBits x)
{
    return IsNaNOrInfinity(x) && x.significand == kIntegerBit;
}

// What the x87 unit makes of an operand that is no number: a NaN comes back quiet with its sign
// and payload; an encoding the unit does not support (no integer bit) is invalid.
ExtendedBits QuietNaN(ExtendedBits x)
{
    if ((x.significand & kIntegerBit) == 0) {
        return ExtendedBits { kIndefinite, 0xffff };
    }
    return ExtendedBits { x.significand | kQuietBit, x.signExponent };
}

// Unnormals: a nonzero exponent without the integer bit. The unit refuses them.
bool IsUnsupported(ExtendedBits x)
{
    return (x.signExponent & kExtendedExponentMask) != 0 && (x.significand & kIntegerBit) == 0;
}

bool IsZero(ExtendedBits x)
{
    return (x.signExponent & kExtendedExponentMask) == 0 && x.significand == 0;
}

bool IsNegative(ExtendedBits x)
{
    return (x.signExponent & kExtendedSignBit) != 0;
}

// --- tables: generated by soft_functions_tables.py ---
// ln 2 / 64 to 100 bits
constexpr Wide kLn2Over64 = { 0, -7, 0xb17217f7d1cf79abu, 0xc9e3b39800000000u };
// what kLn2Over64 lacks of the exact value
constexpr Wide kLn2Over64Low = { 0, -109, 0xfcbdabd03cd0c99cu, 0xa62d8b628345d6e3u };
// ln 2
constexpr Wide kLn2 = { 0, -1, 0xb17217f7d1cf79abu, 0xc9e3b39803f2f6afu };
// pi / 2
constexpr Wide kHalfPi = { 0, 0, 0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u };
// 64 / ln 2, to choose the multiple of ln 2 / 64
constexpr Wide kSixtyFourOverLn2 = { 0, 6, 0xb8aa3b295c17f0bbu, 0xbe87fed0691d3e89u };
// 2^(j/64), j = 0..63
constexpr Wide kExp2Sixtyfourths[] = {
    { 0, 0, 0x8000000000000000u, 0x0000000000000000u },
    { 0, 0, 0x8164d1f3bc030773u, 0x7be56527bd14def5u },
    { 0, 0, 0x82cd8698ac2ba1d7u, 0x3e2a475b46520bffu },
    { 0, 0, 0x843a28c3acde4046u, 0x1af92eca13fd1582u },
    { 0, 0, 0x85aac367cc487b14u, 0xc5c95b8c2154c1b2u },
    { 0, 0, 0x871f61969e8d1010u, 0x3a1727c57b52a956u },
    { 0, 0, 0x88980e8092da8527u, 0x5df8d76c98c67563u },
    { 0, 0, 0x8a14d575496efd9au, 0x080ca1d92c3680c2u },
    { 0, 0, 0x8b95c1e3ea8bd6e6u, 0xfbe4628758a53c90u },
    { 0, 0, 0x8d1adf5b7e5ba9e5u, 0xb4c7b4968e41ad36u },
    { 0, 0, 0x8ea4398b45cd53c0u, 0x2dc0144c8783d4c6u },
    { 0, 0, 0x9031dc431466b1dcu, 0x775814a8494e87e2u },
    { 0, 0, 0x91c3d373ab11c336u, 0x0fd6d8e0ae5ac9d8u },
    { 0, 0, 0x935a2b2f13e6e92bu, 0xd339940e9d924ee7u },
    { 0, 0, 0x94f4efa8fef70961u, 0x2e8afad12551de54u },
    { 0, 0, 0x96942d3720185a00u, 0x48ea9b683a9c22c5u },
    { 0, 0, 0x9837f0518db8a96fu, 0x46ad23182e42f6f6u },
    { 0, 0, 0x99e0459320b7fa64u, 0xe43086cb34b5fcafu },
    { 0, 0, 0x9b8d39b9d54e5538u, 0xa2a817a2a3cc3f1fu },
    { 0, 0, 0x9d3ed9a72cffb750u, 0xde494cf050e99b0bu },
    { 0, 0, 0x9ef5326091a111adu, 0xa0911f09ebb9fdd1u },
    { 0, 0, 0xa0b0510fb9714fc2u, 0x192dc79edb0fd9a9u },
    { 0, 0, 0xa27043030c496818u, 0x9b7a04ef80cfdea8u },
    { 0, 0, 0xa43515ae09e6809eu, 0x0d1db4831781e1efu },
    { 0, 0, 0xa5fed6a9b15138eau, 0x1cbd7f621710701bu },
    { 0, 0, 0xa7cd93b4e9653569u, 0x9ec5b4d5039f72afu },
    { 0, 0, 0xa9a15ab4ea7c0ef8u, 0x541e24ec3531fa73u },
    { 0, 0, 0xab7a39b5a93ed337u, 0x658023b2759e0079u },
    { 0, 0, 0xad583eea42a14ac6u, 0x4980a8c8f59a2ec4u },
    { 0, 0, 0xaf3b78ad690a4374u, 0xdf26101ccbb35033u },
    { 0, 0, 0xb123f581d2ac258fu, 0x87d037e96d215d8eu },
    { 0, 0, 0xb311c412a9112489u, 0x3ecf14dc798a519cu },
    { 0, 0, 0xb504f333f9de6484u, 0x597d89b3754abe9fu },
    { 0, 0, 0xb6fd91e328d17791u, 0x07165f0ddd541a5au },
    { 0, 0, 0xb8fbaf4762fb9ee9u, 0x1b879778566b65a2u },
    { 0, 0, 0xbaff5ab2133e45fbu, 0x74d519d24593838cu },
    { 0, 0, 0xbd08a39f580c36beu, 0xa8811fb66d0faf7au },
    { 0, 0, 0xbf1799b67a731082u, 0xe815d0abcbf0b851u },
    { 0, 0, 0xc12c4cca66709456u, 0x7c457d59a50087b5u },
    { 0, 0, 0xc346ccda24976407u, 0x20ec856128b83a42u },
    { 0, 0, 0xc5672a115506daddu, 0x3e2ad0c964dd9f37u },
    { 0, 0, 0xc78d74c8abb9b15cu, 0xc13a2e3976c0277eu },
    { 0, 0, 0xc9b9bd866e2f27a2u, 0x80e1f92a0511697eu },
    { 0, 0, 0xcbec14fef2727c5cu, 0xf4907c8f45ebf6ddu },
    { 0, 0, 0xce248c151f8480e3u, 0xe235838f95f2c6edu },
    { 0, 0, 0xd06333daef2b2594u, 0xd6d45c6559a4d502u },
    { 0, 0, 0xd2a81d91f12ae45au, 0x12248e57c3de4028u },
    { 0, 0, 0xd4f35aabcfedfa1fu, 0x5921deffa6262c5bu },
    { 0, 0, 0xd744fccad69d6af4u, 0x39a68bb9902d3fdeu },
    { 0, 0, 0xd99d15c278afd7b5u, 0xfe873deca3e12bacu },
    { 0, 0, 0xdbfbb797daf23755u, 0x3d840d5a9e29aa64u },
    { 0, 0, 0xde60f4825e0e9123u, 0xdd07a2d9e8466859u },
    { 0, 0, 0xe0ccdeec2a94e111u, 0x065895048dd333cau },
    { 0, 0, 0xe33f8972be8a5a51u, 0x09bfe90795980eedu },
    { 0, 0, 0xe5b906e77c8348a8u, 0x1e5e8f4a4edbb0edu },
    { 0, 0, 0xe8396a503c4bdc68u, 0x791790d0ac70c7deu },
    { 0, 0, 0xeac0c6e7dd24392eu, 0xd02d75b3706e54fbu },
    { 0, 0, 0xed4f301ed9942b84u, 0x600d2db6a64bfb12u },
    { 0, 0, 0xefe4b99bdcdaf5cbu, 0x46561cf6948db913u },
    { 0, 0, 0xf281773c59ffb139u, 0xe8980a9cc8f47a4bu },
    { 0, 0, 0xf5257d152486cc2cu, 0x7b9d0c7aed980fc3u },
    { 0, 0, 0xf7d0df730ad13bb8u, 0xfe90d496d60fb6ebu },
    { 0, 0, 0xfa83b2db722a033au, 0x7c25bb14315d7fcdu },
    { 0, 0, 0xfd3e0c0cf486c174u, 0x853f3a5931e0ee03u },
};
// 1/n!, n = 0..35
constexpr Wide kInverseFactorials[] = {
    { 0, 0, 0x8000000000000000u, 0x0000000000000000u },
    { 0, 0, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -1, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -3, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu },
    { 0, -5, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu },
    { 0, -7, 0x8888888888888888u, 0x8888888888888889u },
    { 0, -10, 0xb60b60b60b60b60bu, 0x60b60b60b60b60b6u },
    { 0, -13, 0xd00d00d00d00d00du, 0x00d00d00d00d00d0u },
    { 0, -16, 0xd00d00d00d00d00du, 0x00d00d00d00d00d0u },
    { 0, -19, 0xb8ef1d2ab6399c7du, 0x560e4472800b8ef2u },
    { 0, -22, 0x93f27dbbc4fae397u, 0x780b69f5333c725bu },
    { 0, -26, 0xd7322b3faa271c7fu, 0x3a3f25c1bee38f10u },
    { 0, -29, 0x8f76c77fc6c4bdaau, 0x26d4c3d67f425f60u },
    { 0, -33, 0xb092309d43684be5u, 0x1c198e91d7b4269eu },
    { 0, -37, 0xc9cba54603e4e905u, 0xd6f8a2efd1f27546u },
    { 0, -41, 0xd73f9f399dc0f88eu, 0xc32b58774657f48fu },
    { 0, -45, 0xd73f9f399dc0f88eu, 0xc32b58774657f48fu },
    { 0, -49, 0xca963b81856a5359u, 0x3028cbbb8d7ff53cu },
    { 0, -53, 0xb413c31dcbecbbddu, 0x8024435161554bc3u },
    { 0, -57, 0x97a4da340a0ab926u, 0x50f61dbdcb3a5abfu },
    { 0, -62, 0xf2a15d201011283du, 0x4e5695fc785d5dffu },
    { 0, -66, 0xb8dc77b6e7ab8c5fu, 0x78a37e77372290c2u },
    { 0, -70, 0x8671cb6dbfc294a2u, 0x86485bf99c763abcu },
    { 0, -75, 0xbb0da098b1c0cecbu, 0xdc3826ebfb13cc27u },
    { 0, -80, 0xf96780cb97abbe65u, 0x25a033e54ec51034u },
    { 0, -84, 0x9f9e66e8b2fd46a7u, 0x22520cbbb7885c4au },
    { 0, -89, 0xc4742fe35272cd1cu, 0x790285d3580a4a34u },
    { 0, -94, 0xe8d58e16e6751905u, 0x4d0c78aea13b9a50u },
    { 0, -98, 0x850c5131a842e9b9u, 0xe2e28e1aa546a152u },
    { 0, -103, 0x92cfcc5a1ac56bd5u, 0xf1873bb378948eb3u },
    { 0, -108, 0x9c9962823eb07306u, 0x56f6a614c4e2ba59u },
    { 0, -113, 0xa1a6973c1fade217u, 0x0f7237d35fe1c89eu },
    { 0, -118, 0xa1a6973c1fade217u, 0x0f7237d35fe1c89eu },
    { 0, -123, 0x9cc092a6e86a8da9u, 0xc166ffd4ba113ea8u },
    { 0, -128, 0x9388118e07ebd09fu, 0xc515a57ceb5b8644u },
    { 0, -133, 0x86e2ce38b6c8f941u, 0x9e3fad3f0311d9d8u },
};
// 1/n, n = 1..25 (index 0 unused)
constexpr Wide kInverses[] = {
    { 0, 0, 0, 0 },
    { 0, 0, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -1, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -2, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu },
    { 0, -2, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -3, 0xccccccccccccccccu, 0xcccccccccccccccdu },
    { 0, -3, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu },
    { 0, -3, 0x9249249249249249u, 0x2492492492492492u },
    { 0, -3, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -4, 0xe38e38e38e38e38eu, 0x38e38e38e38e38e4u },
    { 0, -4, 0xccccccccccccccccu, 0xcccccccccccccccdu },
    { 0, -4, 0xba2e8ba2e8ba2e8bu, 0xa2e8ba2e8ba2e8bau },
    { 0, -4, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu },
    { 0, -4, 0x9d89d89d89d89d89u, 0xd89d89d89d89d89eu },
    { 0, -4, 0x9249249249249249u, 0x2492492492492492u },
    { 0, -4, 0x8888888888888888u, 0x8888888888888889u },
    { 0, -4, 0x8000000000000000u, 0x0000000000000000u },
    { 0, -5, 0xf0f0f0f0f0f0f0f0u, 0xf0f0f0f0f0f0f0f1u },
    { 0, -5, 0xe38e38e38e38e38eu, 0x38e38e38e38e38e4u },
    { 0, -5, 0xd79435e50d79435eu, 0x50d79435e50d7943u },
    { 0, -5, 0xccccccccccccccccu, 0xcccccccccccccccdu },
    { 0, -5, 0xc30c30c30c30c30cu, 0x30c30c30c30c30c3u },
    { 0, -5, 0xba2e8ba2e8ba2e8bu, 0xa2e8ba2e8ba2e8bau },
    { 0, -5, 0xb21642c8590b2164u, 0x2c8590b21642c859u },
    { 0, -5, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu },
    { 0, -5, 0xa3d70a3d70a3d70au, 0x3d70a3d70a3d70a4u },
};
// atan(j/64), j = 0..64
constexpr Wide kAtanSixtyfourths[] = {
    { 0, 0, 0, 0 },
    { 0, -7, 0xfffaaadddb94d5bbu, 0xe78c564015f76048u },
    { 0, -6, 0xffeaaddd4bb12542u, 0x779d776dda8c6214u },
    { 0, -5, 0xbfdc0c2186d14fcfu, 0x220e10d61df56ec7u },
    { 0, -5, 0xffaaddb967ef4e36u, 0xcb2792dc0e2e0d51u },
    { 0, -4, 0x9facf873e2aceb58u, 0x99c50bbf08e6cdf6u },
    { 0, -4, 0xbf70c13017887460u, 0x93567e784cf83676u },
    { 0, -4, 0xdf1cf5f3783e1befu, 0x71e5340b30e5d9efu },
    { 0, -4, 0xfeadd4d5617b6e32u, 0xc897989f3e888ef8u },
    { 0, -3, 0x8f0fd7d821b93725u, 0xbd37592983a0af9au },
    { 0, -3, 0x9eb77746331362c3u, 0x47619d250360fe85u },
    { 0, -3, 0xae4c08f1f6134efau, 0xb54d3fef0c2de994u },
    { 0, -3, 0xbdcbda5e72d81134u, 0x7b0b4f881c9c7488u },
    { 0, -3, 0xcd35474b643130e7u, 0xb00f3da1a46eeb3bu },
    { 0, -3, 0xdc86ba9493051022u, 0xf621a5c1cb552f03u },
    { 0, -3, 0xebbeaef902b9b38cu, 0x91a2a68b2fbd78e8u },
    { 0, -3, 0xfadbafc96406eb15u, 0x6dc79ef5f7a217e6u },
    { 0, -2, 0x84ee2cbec31b12c5u, 0xc8e721970cabd3a3u },
    { 0, -2, 0x8c5fad185f8bc130u, 0xca4748b1bf88298du },
    { 0, -2, 0x93c1b902bf7a2df1u, 0x064592406fe1447au },
    { 0, -2, 0x9b13b9b83f5e5e69u, 0xc5abb498d27af328u },
    { 0, -2, 0xa25521b615784d45u, 0x4378754988b8d9e3u },
    { 0, -2, 0xa9856cca8e6a4edau, 0x99b7f77bf7d9e8c1u },
    { 0, -2, 0xb0a420184e7f0cb1u, 0xb51d51dc200a0fc3u },
    { 0, -2, 0xb7b0ca0f26f78473u, 0x8aa32122dcfe4483u },
    { 0, -2, 0xbeab025b1d9fbad3u, 0x910b856493411026u },
    { 0, -2, 0xc59269ca50d92b6du, 0xa1746e91f50a28deu },
    { 0, -2, 0xcc66aa2a6b58c33cu, 0xd9311fa14ed9b7c4u },
    { 0, -2, 0xd327761e611fe5b6u, 0x427c95e9001e7136u },
    { 0, -2, 0xd9d488ed32e3635cu, 0x30f6394a0806345du },
    { 0, -2, 0xe06da64a764f7c67u, 0xc631ed96798cb804u },
    { 0, -2, 0xe6f29a19609a84bau, 0x60b77ce1ca6dc2c8u },
    { 0, -2, 0xed63382b0dda7b45u, 0x6fe445ecbc3a8d03u },
    { 0, -2, 0xf3bf5bf8bad1a21cu, 0xa7b837e686adf3fau },
    { 0, -2, 0xfa06e85aa0a0be5cu, 0x66d23c7d5dc8ecc2u },
    { 0, -1, 0x801ce39e0d205c99u, 0xa6d6c6c54d938596u },
    { 0, -1, 0x832bf4a6d9867e2au, 0x4b6a09cb61a515c1u },
    { 0, -1, 0x8630a2dada1ed065u, 0xd3e84ed5013ca37eu },
    { 0, -1, 0x892aecdfde9547b5u, 0x094478fc472b4afcu },
    { 0, -1, 0x8c1ad445f3e09b8cu, 0x439d801860205921u },
    { 0, -1, 0x8f005d5ef7f59f9bu, 0x5c835e1665c43748u },
    { 0, -1, 0x91db8f1664f350e2u, 0x10e4f9c1126e0220u },
    { 0, -1, 0x94ac72c9847186f6u, 0x18c4f393f78a32f9u },
    { 0, -1, 0x97731420365e538bu, 0xabd3fe19f1aeb6b3u },
    { 0, -1, 0x9a2f80e671bdda20u, 0x4226f8e2204ff3bdu },
    { 0, -1, 0x9ce1c8e6a0b8cdb9u, 0xf799c4e8174cf11cu },
    { 0, -1, 0x9f89fdc4f4b7a1ecu, 0xf8b492644f0701e0u },
    { 0, -1, 0xa22832dbcadaae08u, 0x92fe9c08637af0e6u },
    { 0, -1, 0xa4bc7d1934f70924u, 0x19a87f2a457dac9fu },
    { 0, -1, 0xa746f2ddb7602294u, 0x67b7d66f2d74e019u },
    { 0, -1, 0xa9c7abdc4830f5c8u, 0x916a84b5be7933f6u },
    { 0, -1, 0xac3ec0fb997dd6a1u, 0xa36273a56afa8ef4u },
    { 0, -1, 0xaeac4c38b4d8c080u, 0x14725e2f3e52070au },
    { 0, -1, 0xb110688aebdc6f6au, 0x43d65788b9f6a7b5u },
    { 0, -1, 0xb36b31c91f043691u, 0x590141744462f93au },
    { 0, -1, 0xb5bcc49059ecc4afu, 0xf8f3cee75e3907d5u },
    { 0, -1, 0xb8053e2bc2319e73u, 0xcb2da55210a4443du },
    { 0, -1, 0xba44bc7dd470782fu, 0x654c2cb10942e386u },
    { 0, -1, 0xbc7b5deae98af280u, 0xd4113006e80fb290u },
    { 0, -1, 0xbea94144fd049aacu, 0x1043c5e755282e7du },
    { 0, -1, 0xc0ce85b8ac526640u, 0x89dd62c46e92fa25u },
    { 0, -1, 0xc2eb4abb661628b5u, 0xb373fe45c61bb9fbu },
    { 0, -1, 0xc4ffaffabf8fbd54u, 0x8cb43d10bc9e0221u },
    { 0, -1, 0xc70bd54ce602ee13u, 0xe7d54fbd09f2be38u },
    { 0, -1, 0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u },
};
// log: R_j ~ 1024 / (1 + j/64) for j = -19..27, and -ln(R_j / 1024)
constexpr int kLogFirstIndex = -19;
constexpr std::uint16_t kLogReciprocals[] = { 1456, 1425, 1394, 1365, 1337, 1311, 1285, 1260, 1237, 1214,
    1192, 1170, 1150, 1130, 1111, 1092, 1074, 1057, 1040, 1024, 1008, 993, 978, 964, 950, 936, 923, 910, 898,
    886, 874, 862, 851, 840, 830, 819, 809, 799, 790, 780, 771, 762, 753, 745, 736, 728, 720 };
constexpr Wide kLogOfInverseReciprocals[] = {
    { 1, -2, 0xb43640f4d8a57622u, 0x15f080a71c34b25cu },
    { 1, -2, 0xa9316f75cc43c8c1u, 0x1eed6bfe7d071cffu },
    { 1, -2, 0x9dee92758a5b5096u, 0xd1e3224d3e7e1956u },
    { 1, -2, 0x932b0f899c316910u, 0xcdf548bd15c65a36u },
    { 1, -2, 0x888e72001f7266e4u, 0x7b4a5a4a4d65b2bdu },
    { 1, -3, 0xfd00e1ddabe5e08eu, 0x051e287a3d6babfcu },
    { 1, -3, 0xe87dbf912af2856au, 0x6fce626b67768129u },
    { 1, -3, 0xd45f67e44178c617u, 0x3c86e73c615158b0u },
    { 1, -3, 0xc1820648de796dc7u, 0x1b99bcc8675d613bu },
    { 1, -3, 0xae4a003acb95c9adu, 0xccb73379cc515288u },
    { 1, -3, 0x9b8fe100f47ba1deu, 0x6cb62af189fcba08u },
    { 1, -3, 0x887c721129cd898fu, 0x798d39f1b7d700e7u },
    { 1, -4, 0xeda9380c3ec93bc2u, 0xb570c0fa558bc139u },
    { 1, -4, 0xc9baf2aacaf6ee1bu, 0x9c061b226e0792c2u },
    { 1, -4, 0xa70088451ad72e7eu, 0xf962d7248a4f5997u },
    { 1, -4, 0x83acc1acc7238980u, 0xda5333c45b7f4429u },
    { 1, -5, 0xc34541841fb67717u, 0xb2d4e5b5e12904ffu },
    { 1, -5, 0x81eaec2f39f77896u, 0x0ed29ceb07649f02u },
    { 1, -7, 0xfe054587e01f1e7cu, 0xf6d3a69bd5eab6fbu },
    { 0, 0, 0, 0 },
    { 0, -6, 0x8102b2c49ac23a4fu, 0x91d082dce3ddcd38u },
    { 0, -6, 0xfbd4d8b3c142ad92u, 0x71be7d71153e0877u },
    { 0, -5, 0xbc42cad1abbdd3cbu, 0xdf1316cf24646b32u },
    { 0, -5, 0xf7518e0035c3dd83u, 0x606d89093278a939u },
    { 0, -4, 0x999ebfc0c1fa5b52u, 0x55f91dee1627bc37u },
    { 0, -4, 0xb8069857560707a3u, 0x6a677b4c8bec22e1u },
    { 0, -4, 0xd4ab69f656f31bcau, 0x6016257aabb690fau },
    { 0, -4, 0xf1b83f718243da13u, 0x99d9aaf3b32ac75cu },
    { 0, -3, 0x8673f66e6614652du, 0xabff5446d4d2dca9u },
    { 0, -3, 0x943a9de08d5d2538u, 0xd64c0b999ddc756cu },
    { 0, -3, 0xa2315cee4d9ede9du, 0x63b93e79c7b66c1eu },
    { 0, -3, 0xb059880584a3aea4u, 0xd9dc1fafe9503915u },
    { 0, -3, 0xbd8048b28a946280u, 0xd3e606a31900ffeau },
    { 0, -3, 0xcad2d6e7b80bf914u, 0x2c507fb7a3d0bf6au },
    { 0, -3, 0xd716537b395ea356u, 0xb953d541113b3e2eu },
    { 0, -3, 0xe4bfc03cea2762c3u, 0x518dcd89dcea208eu },
    { 0, -3, 0xf1543bd359608e05u, 0xde1c2066bcfa40fau },
    { 0, -3, 0xfe10c5f31052ee91u, 0xbc73da7e780f285bu },
    { 0, -2, 0x84d52b973636a143u, 0xc2e68684d5283564u },
    { 0, -2, 0x8b5ae65d67db9acdu, 0xf7a5168126a58b9au },
    { 0, -2, 0x914c0fdf7bcbd7bdu, 0x3ed4fe4c508029e8u },
    { 0, -2, 0x974f15e70914300cu, 0x128d1dc1ecbce524u },
    { 0, -2, 0x9d64651c72e2f410u, 0x43fd41b582302c37u },
    { 0, -2, 0xa2dc6050bef89bb7u, 0xc60bd5eb4401072fu },
    { 0, -2, 0xa9157039c51ebe70u, 0x8164c759686a2209u },
    { 0, -2, 0xaeadeefacaf97d35u, 0x7dd6e688ebb13b03u },
    { 0, -2, 0xb45641f4e350a0d3u, 0x2756eba00bc33978u },
};
// The bits of 2/pi after the point, 64 to a word, the first word first.
constexpr std::uint64_t kTwoOverPiBits[] = {
    0xa2f9836e4e441529u,
    0xfc2757d1f534ddc0u,
    0xdb6295993c439041u,
    0xfe5163abdebbc561u,
    0xb7246e3a424dd2e0u,
    0x06492eea09d1921cu,
    0xfe1deb1cb129a73eu,
    0xe88235f52ebb4484u,
    0xe99c7026b45f7e41u,
    0x3991d639835339f4u,
    0x9c845f8bbdf9283bu,
    0x1ff897ffde05980fu,
    0xef2f118b5a0a6d1fu,
    0x6d367ecf27cb09b7u,
    0x4f463f669e5fea2du,
    0x7527bac7ebe5f17bu,
    0x3d0739f78a5292eau,
    0x6bfb5fb11f8d5d08u,
    0x56033046fc7b6babu,
    0xf0cfbc209af4361du,
    0xa9e391615ee61b08u,
    0x6599855f14a06840u,
    0x8dffd8804d732731u,
    0x06061556ca73a8c9u,
    0x60e27bc08c6b47c4u,
    0x19c367cddce8092au,
    0x8359c4768b961ca6u,
    0xddaf44d15719053eu,
    0xa5ff07053f7e33e8u,
    0x32c2de4f98327dbbu,
    0xc33d26ef6b1e5ef8u,
    0x9f3a1f35caf27f1du,
    0x87f121907c7c246au,
    0xfa6ed5772d30433bu,
    0x15c614b59d19c3c2u,
    0xc4ad414d2c5d000cu,
    0x467d862d71e39ac6u,
    0x9b0062337cd2b497u,
    0xa7b4d55537f63ed7u,
    0x1810a3fc764d2a9du,
    0x64abd770f87c6357u,
    0xb07ae715175649c0u,
    0xd9d63b3884a7cb23u,
    0x24778ad623545ab9u,
    0x1f001b0af1dfce19u,
    0xff319f6a1e666157u,
    0x9947fbacd87f7eb7u,
    0x652289e83260bfe6u,
    0xcdc4ef09366cd43fu,
    0x5dd7de16de3b5892u,
    0x9bde2822d2e88628u,
    0x4d58e232cac616e3u,
    0x08cb7de050c017a7u,
    0x1df35be01834132eu,
    0x6212830148835b8eu,
    0xf57fb0adf2e91e43u,
    0x4a48d36710d8ddaau,
    0x425faece616aa428u,
    0x0ab499d3f2a6067fu,
    0x775c83c2a3883c61u,
    0x78738a5a8cafbdd7u,
    0x6f63a62dcbbff4efu,
    0x818d67c12645ca55u,
    0x36d9cad2a8288d61u,
    0xc277c9121426049bu,
    0x4612c459c444c5c8u,
    0x91b24df31700ad43u,
    0xd4e5492910d5fdfcu,
    0xbe00cc941eeece70u,
    0xf53e1380f1ecc3e7u,
    0xb328f8c79405933eu,
    0x71c1b3092ef3450bu,
    0x9c12887b20ab9fb5u,
    0x2ec292472f327b6du,
    0x550c90a7721fe76bu,
    0x96cb314a1679e279u,
    0x4189dff49794e884u,
    0xe6e29731996bed88u,
    0x365f5f0efdbbb49au,
    0x486ca46742727132u,
    0x5d8db8159f09e5bcu,
    0x25318d3974f71c05u,
    0x30010c0d68084b58u,
    0xee2c90aa4702e774u,
    0x24d6bda67df77248u,
    0x6eef169fa6948ef6u,
    0x91b45153d1f20acfu,
    0x3398207e4bf56863u,
    0xb25f3edd035d407fu,
    0x8985295255c06437u,
    0x10d86d324832754cu,
    0x5bd4714e6e5445c1u,
    0x090b69f52ad56614u,
    0x9d072750045ddb3bu,
    0xb4c576ea17f9877du,
    0x6b49ba271d296996u,
    0xacccc65414ad6ae2u,
    0x9089d98850722cbeu,
    0xa4049407777030f3u,
    0x27fc00a871ea49c2u,
    0x663de06483dd9797u,
    0x3fa3fd94438c860du,
    0xde41319d39928c70u,
    0xdde7b7173bdf082bu,
    0x3715a0805c93805au,
    0x921110d8e80faf80u,
    0x6c4bffdb0f903876u,
    0x185915a562bbcb61u,
    0xb989c7bd401004f2u,
    0xd2277549f6b6ebbbu,
    0x22dbaa140a2f2689u,
    0x768364333b091a94u,
    0x0eaa3a51c2a31daeu,
    0xedaf12265c4dc26du,
    0x9c7a2d9756c0833fu,
    0x03f6f0098c402b99u,
    0x316d07b43915200cu,
    0x5bc3d8c492f54badu,
    0xc6a5ca4ecd37a736u,
    0xa9e69492ab6842ddu,
    0xde6319ef8c76528bu,
    0x6837dbfcaba1ae31u,
    0x15dfa1ae00dafb0cu,
    0x664d64b705ed3065u,
    0x29bf56573aff47b9u,
    0xf96af3be75df9328u,
    0x3080abf68c6615cbu,
    0x040622fa1de4d9a4u,
    0xb33d8f1b5709cd36u,
    0xe9424ea4be13b523u,
    0x331aaaf0a8654fa5u,
    0xc1d20f3f0bcd785bu,
    0x76f923048b7b7217u,
    0x8953a6c6e26e6f00u,
    0xebef584a9bb7dac4u,
    0xba66aacfcf761d02u,
    0xd12df1b1c1998c77u,
    0xadc3da4886a05df7u,
    0xf480c62ff0ac9aecu,
    0xddbc5c3f6dded01fu,
    0xc790b6db2a3a25a3u,
    0x9aaf009353ad0457u,
    0xb6b42d297e804ba7u,
    0x07da0eaa76a1597bu,
    0x2a12162db7dcfde5u,
    0xfafedb89fdbe896cu,
    0x76e4fca90670803eu,
    0x156e85ff87fd073eu,
    0x2833676186182aeau,
    0xbd4dafe7b36e6d8fu,
    0x3967955bbf3148d7u,
    0x8416df30432dc735u,
    0x6125ce70c9b8cb30u,
    0xfd6cbfa200a4e46cu,
    0x05a0dd5a476f21d2u,
    0x1262845cb9496170u,
    0xe0566b0152993755u,
    0x50b7d51ec4f1335fu,
    0x6e13e4305da92e85u,
    0xc3b21d3632a1a4b7u,
    0x08d4b1ea21f716e4u,
    0x698f77ff2780030cu,
    0x2d408da0cd4f99a5u,
    0x20d3a2b30a5d2f42u,
    0xf9b4cbda11d0be7du,
    0xc1db9bbd17ab81a2u,
    0xca5c6a0817552e55u,
    0x0027f0147f8607e1u,
    0x640b148d4196debeu,
    0x872afddab6256b34u,
    0x897bfef3059ebfb9u,
    0x4f6a68a82a4a5ac4u,
    0x4fbcf82d985ad795u,
    0xc7f48d4d0da63a20u,
    0x5f57a4b13f149538u,
    0x800120cc86dd71b6u,
    0xdec9f560bf11654du,
    0x6b0701acb08cd0c0u,
    0xb24855510efb1ec3u,
    0x72953b06a33540c0u,
    0x7bdc06cc45e0fa29u,
    0x4ec8cad641f3e8deu,
    0x647cd8649b31bed9u,
    0xc397a4d45877c5e3u,
    0x6913daf03c3aba46u,
    0x18465f7555f5bdd2u,
    0xc6926e5d2eaced44u,
    0x0e423e1c87c461e9u,
    0xfd29f3d6e7ca7c22u,
    0x35916fc5e0088dd7u,
    0xffe26a6ec6fdb0c1u,
    0x0893745d7cb2ad6bu,
    0x9d6ecd7b723e6a11u,
    0xc6a9cff7df7329bau,
    0xc9b55100b70db2e2u,
    0x24ba74607de58ad8u,
    0x742c150d0c188194u,
    0x667e162901767a9fu,
    0xbefdfdef4556367eu,
    0xd913d9ecb9ba8bfcu,
    0x97c427a831c36ef1u,
    0x36c59456a8d8b5a8u,
    0xb40ecccf2d891234u,
    0x576f89562ce3ce99u,
    0xb920d6aa5e6b9c2au,
    0x3ecc5f114a0bfdfbu,
    0xf4e16d3b8e2c86e2u,
    0x84d4e9a9b4fcd1eeu,
    0xefc9352e61392f44u,
    0x2138c8d91b0afc81u,
    0x6a4afbd81c2f84b4u,
    0x538c994ecc2254dcu,
    0x552ad6c6c096190bu,
    0xb8701a649569605au,
    0x26ee523f0f117f11u,
    0xb5f4f5cbfc2dbc34u,
    0xeebc34cc5de8605eu,
    0xdd9b8e67ef3392b8u,
    0x17c99b5861bc57e1u,
    0xc68351103ed84871u,
    0xdddd1c2da118af46u,
    0x2c21d7f359987ad9u,
    0xc0549efa864ffc06u,
    0x56ae79e536228922u,
    0xad38dc9367aae855u,
    0x3826829be7caa40du,
    0x51b133990ed7a948u,
    0x0569f0b265a7887fu,
    0x974c8836d1f9b392u,
    0x214a827b21cf98dcu,
    0x9f405547dc3a74e1u,
    0x42eb67df9dfe5fd4u,
    0x5ea4677b7aacbaa2u,
    0xf65523882b55ba41u,
    0x086e59862a218347u,
    0x39e6e389d49ee540u,
    0xfb49e956ffca0f1cu,
    0x8a59c52bfa94c5c1u,
    0xd3cfc50fae5adb86u,
    0xc5476243853b8621u,
    0x94792c8761107b4cu,
    0x2a1a2c8012bf4390u,
    0x2688893c78e4c4a8u,
    0x7bdbe5c23ac4eaf4u,
    0x268a67f7bf920d2bu,
    0xa365b1933d0b7cbdu,
    0xdc51a463dd27dde1u,
    0x6919949a9529a828u,
    0xce68b4ed09209f44u,
    0xca984e638270237cu,
    0x7e32b90f8ef5a7e7u,
    0x561408f1212a9db5u,
    0x4d7e6f5119a5abf9u,
    0xb5d6df8261dd9602u,
    0x36169f3ac4a1a283u,
    0x6ded727a8d39a9b8u,
    0x825c326b5b2746edu,
    0x34007700d255f4fcu,
    0x4d59018071e0e13fu,
    0x89b295f364a8f1aeu,
    0xa74b38fc4ceab2bbu,
    0x47270babc3a734bau,
    0x6052dd34f8563aebu,
    0x7e8a31bb365895b7u,
    0x47f7a994c3aad392u,
    0x251e7f3ed8974ebbu,
};
// --- end of the tables ---

// The sum of c[i x stride] z^i for i below count, the odd terms negated when alternate.
Wide Polynomial(const Wide* c, int stride, int count, bool alternate, const Wide& z)
{
    auto coefficient = [&](int i) {
        const Wide w = c[i * stride];
        return alternate && (i & 1) != 0 ? Negated(w) : w;
    };
    Wide p = coefficient(count - 1);
    for (int i = count - 2; i >= 0; --i) {
        p = Add(Mul(p, z), coefficient(i));
    }
    return p;
}

// A value as its leading part and a much smaller rest, to be added by the final rounding.
struct Parts {
    Wide lead;
    Wide tail;
};

Parts Negated(const Parts& p)
{
    return Parts { Negated(p.lead), Negated(p.tail) };
}

// sin y and cos y for |y| <= pi/4 (a hair more after a rounded reduction): Taylor series to
// beyond 2^-130.
Parts SinSeries(const Wide& y)
{
    // y + y^3 x (-1/3! + y^2/5! ...), terms up to y^33/33!
    const Wide y2 = Mul(y, y);
    return Parts { y, Mul(Mul(y, y2), Negated(Polynomial(kInverseFactorials + 3, 2, 16, true, y2))) };
}

Parts CosSeries(const Wide& y)
{
    // 1 + y^2 x (-1/2! + y^2/4! ...), terms up to y^34/34!
    const Wide y2 = Mul(y, y);
    return Parts { One(), Mul(y2, Negated(Polynomial(kInverseFactorials + 2, 2, 17, true, y2))) };
}

// |x| = (k + f) pi/2 with k whole and |f| <= 1/2: returns k mod 4 and sets y = f pi/2. The bits of
// 2/pi that would only add multiples of 4 to k are skipped, so any finite x is reduced exactly
// enough: about 250 bits of x x 2/pi are kept below its point, the 128 the series need plus
// room for the some 80 leading bits that can cancel for the operand closest to a multiple of
// pi/2 (about 2^78 operands, so a fraction near 2^-78 at worst).
int Reduced(ExtendedBits x, Wide& y)
{
    const Wide a = Abs(FromBits(x));
    if (Below(a, Scaled(kHalfPi, -1))) {
        y = a;
        return 0;
    }
    // a = significand x 2^s, and s >= -64 here.
    const int s = (x.signExponent & kExtendedExponentMask) - kExtendedBias - 63;
    const int first = s - 1 > 1 ? s - 1 : 1; // the first bit of 2/pi used, counted from 1
    const int offset = first - 1;
    const int word = offset / 64;
    const int shift = offset % 64;
    // 320 bits of 2/pi from that bit, least significant word first.
    std::uint64_t window[5];
    for (int i = 0; i < 5; ++i) {
        const std::uint64_t high = kTwoOverPiBits[word + i];
        const std::uint64_t low = kTwoOverPiBits[word + i + 1];
        window[4 - i] = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    }
    std::uint64_t product[7] = {}; // one word of zeros above the product
    std::uint64_t carry = 0;
    for (int i = 0; i < 5; ++i) {
        const U128 t = static_cast<U128>(window[i]) * x.significand + carry;
        product[i] = static_cast<std::uint64_t>(t);
        carry = static_cast<std::uint64_t>(t >> 64);
    }
    product[5] = carry;
    // The point of x x 2/pi lies below bit `point` of the product.
    const int point = first + 319 - s;
    auto bit = [&](int i) -> unsigned {
        return i >= 0 && i < 384 ? static_cast<unsigned>(product[i / 64] >> (i % 64)) & 1u : 0u;
    };
    // 64 bits of the product from bit `from` up; from >= 0 and from + 63 < 384 here.
    auto bits64 = [&](int from) {
        const int w = from / 64;
        const int sh = from % 64;
        return sh == 0 ? product[w] : (product[w] >> sh) | (product[w + 1] << (64 - sh));
    };
    int quadrant = static_cast<int>(bit(point) | (bit(point + 1) << 1));
    // The 256 bits below the point: the fraction f in [0, 1).
    U128 hi = (static_cast<U128>(bits64(point - 64)) << 64) | bits64(point - 128);
    U128 lo = (static_cast<U128>(bits64(point - 192)) << 64) | bits64(point - 256);
    int negative = 0;
    if ((hi >> 127) != 0) { // f >= 1/2: the next multiple, and f - 1
        quadrant = (quadrant + 1) & 3;
        negative = 1;
        lo = static_cast<U128>(0) - lo;
        hi = static_cast<U128>(0) - hi - (lo != 0 ? 1 : 0);
    }
    y = Mul(Normalised(negative, -1, hi, lo).value, kHalfPi);
    return quadrant;
}

Parts SinOfQuadrant(int quadrant, const Wide& y)
{
    switch (quadrant) {
    case 0:
        return SinSeries(y);
    case 1:
        return CosSeries(y);
    case 2:
        return Negated(SinSeries(y));
    default:
        return Negated(CosSeries(y));
    }
}

} // namespace

ExtendedBits ExpBits(ExtendedBits x)
{
    if (IsNaNOrInfinity(x)) {
        if (IsInfinity(x)) {
            return IsNegative(x) ? ExtendedBits {} : x;
        }
        return QuietNaN(x);
    }
    if (IsUnsupported(x)) {
        return ExtendedBits { kIndefinite, 0xffff };
    }
    const Wide a = FromBits(x);
    // exp overflows from 11356.52 on, and is below half the smallest denormal from -11399.5 down.
    if (!Below(Abs(a), Wide { 0, 13, 0xb2c0000000000000u, 0 })) { // |x| >= 11424
        return a.negative ? ExtendedBits {} : ExtendedBits { kIntegerBit, kExtendedExponentMask };
    }
    // x = (64n + j) ln2/64 + r with |r| <= ln2/128: exp x = 2^n x 2^(j/64) x (1 + (exp r - 1)).
    const std::int64_t k = NearestInteger(Mul(a, kSixtyFourOverLn2));
    const Wide kw = FromSigned(k, 0);
    const Wide r = Sub(Sub(a, Mul(kw, kLn2Over64)), Mul(kw, kLn2Over64Low));
    const auto j = static_cast<int>(k & 63);
    const auto n = static_cast<int>((k - j) / 64);
    // exp r - 1 = r x (1 + r/2! + r^2/3! ...), terms up to r^14/14!, below 2^-140.
    const Wide m1 = Mul(r, Polynomial(kInverseFactorials + 1, 1, 14, false, r));
    const Wide t = Scaled(kExp2Sixtyfourths[j], n);
    return RoundedSum(t, Mul(t, m1));
}

ExtendedBits LogBits(ExtendedBits x)
{
    if (IsNaNOrInfinity(x) && !IsInfinity(x)) {
        return QuietNaN(x);
    }
    if (IsZero(x)) {
        return ExtendedBits { kIntegerBit, 0xffff }; // -inf, for either zero
    }
    if (IsNegative(x) || IsUnsupported(x)) {
        return ExtendedBits { kIndefinite, kExtendedExponentMask };
    }
    if (IsInfinity(x)) {
        return x;
    }
    const Wide a = FromBits(x);
    // a = 2^e x M / 2^64 with M / 2^64 in [sqrt(1/2), sqrt(2)), so log m is small and of either sign.
    const auto top = static_cast<std::uint64_t>(a.m >> 64);
    int e = a.exponent;
    U128 M = static_cast<U128>(top) << 1;
    if (top > 0xb504f333f9de6484u) { // sqrt(2) x 2^63, rounded down
        M = top;
        ++e;
    }
    // M/2^64 x R/1024 = 1 + z exactly, with R/1024 close to 1/(1 + j/64): |z| < 0.012.
    const I128 offset = static_cast<I128>(M) - (static_cast<I128>(1) << 64);
    const auto j = static_cast<int>((offset + (static_cast<I128>(1) << 57)) >> 58);
    const int index = j - kLogFirstIndex;
    const I128 z = static_cast<I128>(M * kLogReciprocals[index]) - (static_cast<I128>(1) << 74);
    const Wide zw = FromSigned(z, -74);
    // log(1 + z) = z + z^2 x (-1/2 + z/3 - z^2/4 ...), terms up to z^22/22.
    const Wide tail = Mul(Mul(zw, zw), Negated(Polynomial(kInverses + 2, 1, 21, true, zw)));
    const Wide lead = Add(Add(Mul(FromSigned(e, 0), kLn2), kLogOfInverseReciprocals[index]), zw);
    return RoundedSum(lead, tail);
}

ExtendedBits AtanBits(ExtendedBits x)
{
    if (IsNaNOrInfinity(x) && !IsInfinity(x)) {
        return QuietNaN(x);
    }
    if (IsUnsupported(x)) {
        return ExtendedBits { kIndefinite, 0xffff };
    }
    if (IsInfinity(x)) {
        Wide r = kHalfPi;
        r.negative = IsNegative(x) ? 1 : 0;
        return ToBits(r);
    }
    if (IsZero(x)) {
        return x;
    }
    const Wide a = FromBits(x);
    // atan|x| = pi/2 - atan(1/|x|) above 1; below, atan u = atan(j/64) + atan t with
    // t = (u - j/64) / (1 + u j/64) and |t| <= 1/128.
    const bool inverted = Below(One(), Abs(a));
    const Wide u = inverted ? Reciprocal(Abs(a)) : Abs(a);
    const auto j = static_cast<int>(NearestInteger(Scaled(u, 6)));
    Wide t = u;
    if (j != 0) {
        const Wide c = FromUnsigned(static_cast<unsigned>(j), -6);
        t = Mul(Sub(u, c), Reciprocal(Add(One(), Mul(u, c))));
    }
    // atan t = t + t^3 x (-1/3 + t^2/5 ...), terms up to t^19/19.
    const Wide t2 = Mul(t, t);
    Parts r { Add(kAtanSixtyfourths[j], t),
        Mul(Mul(t, t2), Negated(Polynomial(kInverses + 3, 2, 9, true, t2))) };
    if (inverted) {
        r = Parts { Sub(kHalfPi, r.lead), Negated(r.tail) };
    }
    if (a.negative) {
        r = Negated(r);
    }
    return RoundedSum(r.lead, r.tail);
}

ExtendedBits SinBits(ExtendedBits x)
{
    if (IsNaNOrInfinity(x)) {
        return IsInfinity(x) ? ExtendedBits { kIndefinite, 0xffff } : QuietNaN(x);
    }
    if (IsUnsupported(x)) {
        return ExtendedBits { kIndefinite, 0xffff };
    }
    if (IsZero(x)) {
        return x;
    }
    Wide y;
    const int quadrant = Reduced(x, y);
    Parts r = SinOfQuadrant(quadrant, y);
    if (IsNegative(x)) {
        r = Negated(r);
    }
    return RoundedSum(r.lead, r.tail);
}

ExtendedBits CosBits(ExtendedBits x)
{
    if (IsNaNOrInfinity(x)) {
        return IsInfinity(x) ? ExtendedBits { kIndefinite, 0xffff } : QuietNaN(x);
    }
    if (IsUnsupported(x)) {
        return ExtendedBits { kIndefinite, 0xffff };
    }
    if (IsZero(x)) {
        return ExtendedBits { kIntegerBit, kExtendedBias };
    }
    // cos |x| = sin(|x| + pi/2): one quadrant on.
    Wide y;
    const int quadrant = Reduced(x, y);
    const Parts r = SinOfQuadrant((quadrant + 1) & 3, y);
    return RoundedSum(r.lead, r.tail);
}

} // namespace quadrivia
