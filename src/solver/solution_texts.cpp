#include "solver/solution_texts.h"

#include "solver/quadratic_analysis.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quadrivia
{

// The arithmetic below relies on the 80-bit x87 format: b·b and 4ac of single-precision
// operands are exact in it, and every rounding of the window's figures happens where it would
// on the machine the texts were first worked out on.
static_assert(
    std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE single precision");

namespace
{

// Decimal digits of m · 2^shift for a non-negative shift, by schoolbook doubling: a float's
// integer part can reach 39 digits, more than any built-in integer holds.
std::string IntegerDigits(std::uint64_t m, int shift)
{
    std::vector<int> digits; // least significant first
    for (std::uint64_t v = m; v != 0; v /= 10) {
        digits.push_back(static_cast<int>(v % 10));
    }
    for (int i = 0; i < shift; ++i) {
        int carry = 0;
        for (int& d : digits) {
            const int twice = d * 2 + carry;
            d = twice % 10;
            carry = twice / 10;
        }
        if (carry != 0) {
            digits.push_back(carry);
        }
    }
    if (digits.empty()) {
        return "0";
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        text += static_cast<char>('0' + *it);
    }
    return text;
}

std::uint64_t PowerOfTen(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// The number texts and the pieces of the equation are cut like every short string of 9
// characters.
constexpr std::size_t kNumberTextCapacity = 9;
constexpr std::size_t kPieceCapacity = 9;

// A coefficient is stored in single precision, like every result of the window's arithmetic.
float Store(long double value)
{
    return static_cast<float>(value);
}

} // namespace

float CoefficientFromPosition(int position)
{
    // The quotient is formed in extended precision and then stored in single precision; for
    // every position of the range that gives the nearest float to position / 100.
    return Store(static_cast<long double>(position) / 100.0L);
}

std::optional<int> PositionFromText(std::string_view text)
{
    int sign = 1;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && decimals.empty()) {
        return std::nullopt; // "", "-", "." say no number
    }
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    int hundredths = 0;
    for (const char ch : whole) {
        if (!isDigit(ch)) {
            return std::nullopt;
        }
        hundredths = hundredths * 10 + (ch - '0') * 100;
        if (hundredths > kMaxPosition) {
            return std::nullopt; // also keeps a long run of digits from overflowing
        }
    }
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        const char ch = decimals[i];
        if (!isDigit(ch)) {
            return std::nullopt;
        }
        if (i == 0) {
            hundredths += (ch - '0') * 10;
        } else if (i == 1) {
            hundredths += ch - '0';
        } else if (ch != '0') {
            return std::nullopt; // finer than the spinners' step
        }
    }
    if (hundredths > kMaxPosition) {
        return std::nullopt;
    }
    return sign * hundredths;
}

std::string CoefficientEditText(int position)
{
    return FixedText(CoefficientFromPosition(position), 2);
}

std::string FixedText(float value, int decimals)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (decimals < 0) {
        decimals = 0;
    }
    if (decimals > 8) {
        decimals = 8;
    }

    // |value| = m · 2^exponent exactly, m below 2^24.
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    exponent -= 24;

    std::string integerText;
    std::uint64_t scaled = 0; // the rounded decimals as an integer below 10^decimals
    const std::uint64_t unit = PowerOfTen(decimals);
    if (exponent >= 0) {
        integerText = IntegerDigits(m, exponent);
    } else {
        const int k = -exponent;
        std::uint64_t integerPart = k < 64 ? (m >> k) : 0;
        const std::uint64_t numerator = k < 64 ? (m & ((std::uint64_t { 1 } << k) - 1)) : m;
        // numerator / 2^k is the fractional part; numerator · 10^decimals stays below 2^51.
        const std::uint64_t wide = numerator * unit;
        if (k < 63) {
            scaled = wide >> k;
            const std::uint64_t remainder = wide & ((std::uint64_t { 1 } << k) - 1);
            const std::uint64_t half = std::uint64_t { 1 } << (k - 1);
            if (remainder >= half) { // a tie goes away from zero, as rounding by hand does
                ++scaled;
            }
        } // else the fraction is below 2^-11 of one unit: nothing rounds up
        if (scaled == unit) {
            scaled = 0;
            ++integerPart;
        }
        integerText = std::to_string(integerPart);
    }

    std::string decimalsText;
    if (decimals > 0) {
        decimalsText = std::to_string(scaled);
        decimalsText.insert(0, static_cast<std::size_t>(decimals) - decimalsText.size(), '0');
        decimalsText.insert(0, 1, '.');
    }

    // A value that shows only zeros is written as zero, whatever its sign.
    const bool allZero = integerText == "0" && scaled == 0;
    const bool minus = std::signbit(value) && !allZero;
    return (minus ? "-" : "") + integerText + decimalsText;
}

std::string NumberText(float value)
{
    return CutToCapacity(FixedText(value, 4), kNumberTextCapacity);
}

SolutionInput InputFromPositions(int positionA, int positionB, int positionC)
{
    SolutionInput input;
    input.CoeffA = CoefficientFromPosition(positionA);
    input.CoeffB = CoefficientFromPosition(positionB);
    input.CoeffC = CoefficientFromPosition(positionC);
    input.textA = CoefficientEditText(positionA);
    input.textB = CoefficientEditText(positionB);
    input.textC = CoefficientEditText(positionC);
    return input;
}

SolutionTexts ComputeSolutionTexts(
    const SolutionInput& input, const TextTables& tables, std::uint8_t LanguageIndex, float Discriminant)
{
    const float a = input.CoeffA;
    const float b = input.CoeffB;
    const float c = input.CoeffC;
    const std::string& For = tables.common(Common::ForWord, LanguageIndex);
    const std::string& Always = tables.common(Common::AlwaysWord, LanguageIndex);
    const std::string& Never = tables.common(Common::NeverWord, LanguageIndex);

    SolutionTexts out;
    out.Discriminant = Discriminant;

    // The value of a.
    out.Label6 = "  a = " + NumberText(a) + "  ";

    // The equation, from the edits' texts so it shows exactly what the spinners show.
    // A zero coefficient has no piece; a positive one is written with its "+".
    const std::string pieceA
        = a == 0 ? std::string() : CutToCapacity(input.textA + " x\xB2 ", kPieceCapacity);
    const std::string pieceB
        = b == 0 ? std::string() : CutToCapacity((b > 0 ? " +" : "") + input.textB + " x ", kPieceCapacity);
    const std::string pieceC
        = c == 0 ? std::string() : CutToCapacity((c > 0 ? " +" : "") + input.textC, kPieceCapacity);
    out.Panel1 = (a != 0 || b != 0) ? "y = " + pieceA + pieceB + pieceC : std::string();

    // The discriminant and the solution sets, from the numbers the worked solution reads too.
    const QuadraticAnalysis q = AnalyseQuadratic(a, b, c);
    switch (q.kind) {
    case QuadraticCase::TwoRoots: {
        out.Discriminant = q.D;
        out.Label7 = "  D = " + NumberText(q.D) + "  ";
        const std::string Lo = NumberText(q.lo);
        const std::string Hi = NumberText(q.hi);
        if (a > 0) {
            out.Label4 = "  ax\xB2 + bx + c > 0    " + For + "    x < " + Lo + " ;  x > " + Hi + "  ";
            out.Label5 = "  ax\xB2 + bx + c < 0    " + For + "      " + Lo + " <  x  < " + Hi + "  ";
        } else {
            out.Label4 = "  ax\xB2 + bx + c > 0    " + For + "      " + Lo + " <  x  < " + Hi + "  ";
            out.Label5 = "  ax\xB2 + bx + c < 0    " + For + "     x < " + Lo + "  ;  x > " + Hi + "  ";
        }
        break;
    }
    case QuadraticCase::DoubleRoot: {
        out.Discriminant = q.D;
        out.Label7 = "  D = " + NumberText(q.D) + "  ";
        const std::string X = NumberText(q.r0);
        if (a > 0) {
            out.Label4 = "  ax\xB2 + bx + c > 0      " + For + " x <> " + X + "  ";
            out.Label5 = "  ax\xB2 + bx + c < 0      " + Never + "  ";
        } else {
            out.Label4 = "  ax\xB2 + bx + c > 0      " + Never + "  ";
            out.Label5 = "  ax\xB2 + bx + c < 0      " + For + " x <> " + X + "  ";
        }
        break;
    }
    case QuadraticCase::NoRealRoots:
        out.Discriminant = q.D;
        out.Label7 = "  D = " + NumberText(q.D) + "  ";
        if (a > 0) {
            out.Label4 = "  ax\xB2 + bx + c > 0      " + Always + "  ";
            out.Label5 = "  ax\xB2 + bx + c < 0      " + Never + "  ";
        } else {
            out.Label4 = "  ax\xB2 + bx + c > 0      " + Never + "  ";
            out.Label5 = "  ax\xB2 + bx + c < 0      " + Always + "  ";
        }
        break;
    case QuadraticCase::FirstDegree: {
        const std::string R = NumberText(q.r);
        if (b > 0) {
            out.Label4 = "  bx + c > 0       " + For + "     x > " + R + "  ";
            out.Label5 = "  bx + c < 0       " + For + "     x < " + R + "  ";
        } else {
            out.Label4 = "  bx + c > 0       " + For + "     x < " + R + "  ";
            out.Label5 = "  bx + c < 0       " + For + "     x > " + R + "  ";
        }
        break;
    }
    case QuadraticCase::Constant:
        break;
    }
    return out;
}

} // namespace quadrivia
