#include "solver/quadratic_analysis.h"

#include <cmath>
#include <limits>

namespace quadrivia
{

#if !defined(__EMSCRIPTEN__) // the web build's extended type comes with its software arithmetic
static_assert(
    std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");
#endif

namespace
{

// Stored results are single precision; this is the one place an extended value is rounded.
float Store(long double value)
{
    return static_cast<float>(value);
}

} // namespace

QuadraticAnalysis AnalyseQuadratic(float a, float b, float c)
{
    QuadraticAnalysis out;
    const long double xa = a;
    const long double xb = b;
    const long double xc = c;
    if (a != 0) {
        out.D = Store(xb * xb - 4.0L * xa * xc);
        if (out.D > 0) {
            out.kind = QuadraticCase::TwoRoots;
            const long double root = std::sqrt(static_cast<long double>(out.D));
            out.r1 = Store((root - xb) / (2.0L * xa));
            out.r2 = Store((-xb - root) / (2.0L * xa));
            out.lo = out.r1 > out.r2 ? out.r2 : out.r1;
            out.hi = out.r1 > out.r2 ? out.r1 : out.r2;
        } else if (out.D == 0) {
            out.kind = QuadraticCase::DoubleRoot;
            out.r0 = Store(-xb / (2.0L * xa));
        } else {
            out.kind = QuadraticCase::NoRealRoots;
        }
    } else if (b != 0) {
        out.kind = QuadraticCase::FirstDegree;
        out.r = Store(-xc / xb);
    } else {
        out.kind = QuadraticCase::Constant;
    }
    return out;
}

} // namespace quadrivia
