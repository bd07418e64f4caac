#pragma once
// The numbers behind the solution texts: which case the trinomial falls in, the discriminant
// and the roots, each stored in single precision exactly where the window's texts store them.
// The window's texts and the worked solution both read them from here, so a worked solution can
// never reach a number the window does not show.
namespace quadrivia
{

enum class QuadraticCase {
    TwoRoots, // a ≠ 0, D > 0
    DoubleRoot, // a ≠ 0, D = 0
    NoRealRoots, // a ≠ 0, D < 0
    FirstDegree, // a = 0, b ≠ 0
    Constant, // a = 0, b = 0
};

struct QuadraticAnalysis {
    QuadraticCase kind = QuadraticCase::Constant;
    // Set when a ≠ 0: b·b − 4ac.
    float D = 0.0f;
    // Set for TwoRoots: r1 = (√D − b) / (2a), r2 = (−b − √D) / (2a), and the two in order.
    float r1 = 0.0f;
    float r2 = 0.0f;
    float lo = 0.0f;
    float hi = 0.0f;
    // Set for DoubleRoot: −b / (2a).
    float r0 = 0.0f;
    // Set for FirstDegree: −c / b.
    float r = 0.0f;
};

// All sign tests compare with zero exactly; intermediate results are 80-bit extended from the
// single-precision operands and every stored result is rounded back to single precision.
QuadraticAnalysis AnalyseQuadratic(float a, float b, float c);

} // namespace quadrivia
