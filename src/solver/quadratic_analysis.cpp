#include "solver/quadratic_analysis.h"

#include "extended/extended.h"

namespace quadrivia
{

static_assert(kExtendedDigits == 64, "Extended must be the 80-bit extended format");

namespace
{

// Stored results are single precision; this is the one place an extended value is rounded.
float Store(Extended value)
{
    return static_cast<float>(value);
}

} // namespace

QuadraticAnalysis AnalyseQuadratic(float a, float b, float c)
{
    QuadraticAnalysis out;
    const Extended xa = a;
    const Extended xb = b;
    const Extended xc = c;
    if (a != 0) {
        out.D = Store(xb * xb - 4 * xa * xc);
        if (out.D > 0) {
            out.kind = QuadraticCase::TwoRoots;
            const Extended root = Sqrt(static_cast<Extended>(out.D));
            out.r1 = Store((root - xb) / (2 * xa));
            out.r2 = Store((-xb - root) / (2 * xa));
            out.lo = out.r1 > out.r2 ? out.r2 : out.r1;
            out.hi = out.r1 > out.r2 ? out.r1 : out.r2;
        } else if (out.D == 0) {
            out.kind = QuadraticCase::DoubleRoot;
            out.r0 = Store(-xb / (2 * xa));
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
