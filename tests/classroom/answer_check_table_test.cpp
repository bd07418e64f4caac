// The answer checker on a table of answers as pupils write them: every language's words, every
// notation, every kind of number, right and wrong, each wrong one with the mistake that must be
// named first; then answers that cannot be read, with where reading stops.
#include "classroom/answer_check.h"
#include "localisation/locale_table.h"
#include "localisation/words.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{

using namespace quadrivia;

// The relation sets the trinomial against zero, so a row with kTwoWhole and GT asks where x² − x −
// 6 > 0, which is x < −2 or x > 3. The short names keep each table row on one line.
constexpr Relation GT = Relation::Greater;
// With GE and LE the roots themselves belong to the solution, since the trinomial is zero there.
// For kTwoWhole with LE, "[-2, 3]" is right, while "[-2, 3)" leaves out 3 and is expected as
// EndExcluded.
constexpr Relation GE = Relation::GreaterOrEqual;
constexpr Relation LT = Relation::Less;
constexpr Relation LE = Relation::LessOrEqual;

// Trinomials in hundredths, each with what makes it worth a row.
constexpr std::array<int, 3> kTwoWhole = { 100, -100, -600 }; // x² − x − 6: roots −2 and 3
// With a < 0 the trinomial is positive between its roots, so GT asks for −1 < x < 2 and LT for the
// outside. A checker that ignored the sign of a would pass the kTwoWhole rows and fail these.
constexpr std::array<int, 3> kDownward = { -200, 200, 400 }; // −2x² + 2x + 4: roots −1 and 2
// The discriminant is 9 − 4 = 5, so the roots are irrational, about 0.381966 and 2.618034, and any
// decimal is a rounding. The rows take 0.38, 0.382 and 0.3820 as right, 0.381 and 0.39 as
// BadlyRounded (a neighbour of the right rounding in the last place), and 0.3840 as RootWrong. One
// decimal is held to be exact: 0.4 is RootWrong, although 0.381966 does round to it.
constexpr std::array<int, 3> kGolden = { 100, -300, 100 }; // x² − 3x + 1: (3 ± √5)/2
// The roots are about ±0.707107. The same number can be written √2/2, 1/√2 or √0.5, so the rows
// using this trinomial need surds compared by value and not by their spelling.
constexpr std::array<int, 3> kHalfRoot2 = { 200, 0, -100 }; // 2x² − 1: ±√2/2
// The discriminant is 16 − 16 = 0, so the curve touches zero at 2 and is positive elsewhere. Each
// relation gives a different shape of solution: GT everything but 2, GE the whole line, LE the
// single point 2, LT nothing.
constexpr std::array<int, 3> kDouble = { 100, -400, 400 }; // (x − 2)²
// The mirror image of kDouble: zero at 1 and negative elsewhere. Here LT gives everything but 1,
// GE the single point 1, and GT nothing, so "x = 1" for GT is expected as EndIncluded.
constexpr std::array<int, 3> kDoubleDown = { -100, 200, -100 }; // −(x − 1)²
// The discriminant is −4, so the sign never changes: GT holds for every real x and LT for none.
// Any finite end in an answer is therefore a wrong root, as in "x < 1 or x > 2", where the first
// one, 1, is named.
constexpr std::array<int, 3> kNoRoots = { 100, 0, 100 }; // x² + 1
// With a = 0 there is one root, 3/2, and the solution is a half-line. It is an exact decimal, so
// 1.51 is RootWrong and not BadlyRounded, unlike a last-place slip on an irrational root.
constexpr std::array<int, 3> kLinear = { 0, 200, -300 }; // 2x − 3: 3/2
// With a and b both zero there is no x left, and the sign of c alone decides: −2 < 0 holds
// everywhere, while −2 > 0 and −2 ≥ 0 hold nowhere. A checker that divided by a or b would break
// here.
constexpr std::array<int, 3> kConstant = { 0, 0, -200 }; // −2
// In hundredths the discriminant is 49² − 4·600·1 = 2401 − 2400 = 1, so the roots are −50/1200 =
// −0.041667 and −48/1200 = −0.04. To two decimals both become −0.04, and an answer written that
// way has an empty middle; it is expected as TooRounded and not as a wrong root.
constexpr std::array<int, 3> kClose = { 600, 49, 1 }; // 6x² + 0.49x + 0.01: −1/24 and −1/25
// The formula gives (2 ± √8)/2, which reduces to 1 ± √2, about −0.4142 and 2.4142. One row writes
// √8 on one side and 2√2 on the other, so a square factor has to come out of the radicand before
// the values can match.
constexpr std::array<int, 3> kOnePlusRoot2 = { 100, -200, -100 }; // x² − 2x − 1: 1 ± √2

// One answer and the verdict expected for it. The fields are filled by position in the table, so
// their order matters, and number comes last because many rows leave it out.
struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores; googletest refuses other names.
    const char* name;
    // The coefficients a, b and c, highest power first, as whole hundredths. Integers keep decimal
    // coefficients exact: { 600, 49, 1 } is 6x² + 0.49x + 0.01, with no binary rounding before the
    // check starts.
    std::array<int, 3> abc;
    Relation relation;
    const char* answer;
    // When an answer has several faults, this is the one that must be reported, so the rows also
    // fix the order of precedence. For kTwoWhole with GT, "(-2, 3]" is both on the wrong side and
    // closed at 3, and SidesSwapped is the one expected.
    Mistake mistake; // None: right
    // The pupil's own spelling and not a normalised value: "0,3819" keeps its comma, "2.00" its
    // zeros and "(-3 - √5)/2" its form. Left null, the row makes no claim about the number at all.
    const char* number = nullptr; // the number the hint names, when there is one
};

// clang-format off
constexpr CheckCase kCheckCases[] = {
    // Two roots, x < −2 or x > 3, in each language's words for "or".
    { "En_Or", kTwoWhole, GT, "x < -2 or x > 3", Mistake::None },
    { "It_O", kTwoWhole, GT, "x < -2 o x > 3", Mistake::None },
    { "It_Oppure", kTwoWhole, GT, "x<-2 oppure x>3", Mistake::None },
    { "Fr_Ou", kTwoWhole, GT, "x < -2 ou x > 3", Mistake::None },
    { "Es_O", kTwoWhole, GT, "x < -2 o x > 3", Mistake::None },
    { "Es_U_PartsInOtherOrder", kTwoWhole, GT, "x > 3 u x < -2", Mistake::None },
    { "Pt_Ou", kTwoWhole, GT, "x < -2 ou x > 3", Mistake::None },
    { "De_Oder", kTwoWhole, GT, "x < -2 oder x > 3", Mistake::None },
    { "Logic_OrSignAndMinusSign", kTwoWhole, GT, "x<\u22122 \u2228 x>3", Mistake::None },
    { "Logic_V", kTwoWhole, GT, "x<-2 v x>3", Mistake::None },
    { "Logic_Bars", kTwoWhole, GT, "x < -2 || x > 3", Mistake::None },
    { "XNotIn_Interval", kTwoWhole, GT, "x \u2209 [-2, 3]", Mistake::None },
    { "XNotIn_FrInterval", kTwoWhole, GE, "x \u2209 ]-2 ; 3[", Mistake::None },
    { "Window_Semicolon", kTwoWhole, GT, "per    x < -2.0000 ;  x > 3.0000", Mistake::None },
    { "Window_For", kTwoWhole, GT, "for x < -2 ; x > 3", Mistake::None },
    { "Window_FrPour", kTwoWhole, GT, "pour x < -2,0000 ; x > 3,0000", Mistake::None },
    { "Comma_BetweenParts", kTwoWhole, GT, "x < -2, x > 3", Mistake::None },
    { "Mirrored_NumberFirst", kTwoWhole, GT, "-2 > x or 3 < x", Mistake::None },
    { "EnDash_AsMinus", kTwoWhole, GT, "x < \u20132 or x > 3", Mistake::None },
    { "Capitals", kTwoWhole, GT, "X < -2 OR X > 3", Mistake::None },
    { "Fraction_Whole", kTwoWhole, GT, "x < -4/2 or x > 6/2", Mistake::None },
    // The same set as intervals in each notation.
    { "En_Intervals", kTwoWhole, GT, "(\u2212\u221e, \u22122) \u222a (3, +\u221e)", Mistake::None },
    { "En_IntervalsInfAndU", kTwoWhole, GT, "(-inf, -2) U (3, inf)", Mistake::None },
    { "En_IntervalsInfinityWord", kTwoWhole, GT, "(-infinity,-2) u (3,+infinity)", Mistake::None },
    { "It_IntervalsInfinito", kTwoWhole, GT, "(-infinito; -2) U (3; +infinito)", Mistake::None },
    { "Fr_Intervals", kTwoWhole, GT, "]\u2212\u221e ; \u22122[ \u222a ]3 ; +\u221e[", Mistake::None },
    { "Fr_SetName", kTwoWhole, GT, "S = ]-\u221e;-2[\u222a]3;+\u221e[", Mistake::None },
    { "De_Intervals", kTwoWhole, GT, "]\u2212\u221e; \u22122[ \u222a ]3; +\u221e[", Mistake::None },
    { "De_Unendlich", kTwoWhole, GT, "]-unendlich; -2[ oder ]3; unendlich[", Mistake::None },
    { "XIn_Intervals", kTwoWhole, GT, "x \u2208 (-\u221e,-2) \u222a (3,+\u221e)", Mistake::None },
    { "XIn_Word", kTwoWhole, GT, "x in (-oo, -2) or x in (3, oo)", Mistake::None },
    { "SetBuilder", kTwoWhole, GT, "{x \u2208 \u211d : x < -2 or x > 3}", Mistake::None },
    { "ComplementOfInterval", kTwoWhole, GT, "\u211d \\ [-2, 3]", Mistake::None },
    { "ComplementSetMinus", kTwoWhole, GT, "R \u2216 [-2; 3]", Mistake::None },
    { "ComplementMinus", kTwoWhole, GT, "R-[-2,3]", Mistake::None },
    { "ComplementMinusFr", kTwoWhole, GE, "\u211d \u2212 ]-2 ; 3[", Mistake::None },
    { "Touching_Union", kTwoWhole, LT, "(-2, 0] \u222a (0, 3)", Mistake::None },
    // Between the roots, with each language's "and".
    { "Between_Chain", kTwoWhole, LT, "-2 < x < 3", Mistake::None },
    { "Between_ChainDownward", kTwoWhole, LT, "3 > x > -2", Mistake::None },
    { "En_And", kTwoWhole, LT, "x > -2 and x < 3", Mistake::None },
    { "It_E", kTwoWhole, LT, "x > -2 e x < 3", Mistake::None },
    { "Fr_Et", kTwoWhole, LT, "x > -2 et x < 3", Mistake::None },
    { "Es_Y", kTwoWhole, LT, "x > -2 y x < 3", Mistake::None },
    { "Pt_E", kTwoWhole, LT, "x > -2 e x < 3", Mistake::None },
    { "De_Und", kTwoWhole, LT, "x > -2 und x < 3", Mistake::None },
    { "Logic_AndSign", kTwoWhole, LT, "x > -2 \u2227 x < 3", Mistake::None },
    { "Ampersand", kTwoWhole, LT, "x > -2 && x < 3", Mistake::None },
    { "En_Interval", kTwoWhole, LT, "(-2, 3)", Mistake::None },
    { "Fr_Interval", kTwoWhole, LT, "]-2 ; 3[", Mistake::None },
    { "SetBuilderBar", kTwoWhole, LT, "{x | -2 < x < 3}", Mistake::None },
    { "Intersection", kTwoWhole, LT, "(-2, +\u221e) \u2229 (-\u221e, 3)", Mistake::None },
    // Closed ends.
    { "Closed_Signs", kTwoWhole, GE, "x \u2264 -2 or x \u2265 3", Mistake::None },
    { "Closed_Ascii", kTwoWhole, GE, "x <= -2 or x >= 3", Mistake::None },
    { "Closed_AsciiOtherWay", kTwoWhole, GE, "x =< -2 or x => 3", Mistake::None },
    { "Closed_SlantedSigns", kTwoWhole, GE, "x \u2a7d -2 or x \u2a7e 3", Mistake::None },
    { "Closed_EnIntervals", kTwoWhole, GE, "(-\u221e, -2] \u222a [3, +\u221e)", Mistake::None },
    { "Closed_FrIntervals", kTwoWhole, GE, "]-\u221e ; -2] \u222a [3 ; +\u221e[", Mistake::None },
    { "Closed_Interval", kTwoWhole, LE, "[-2, 3]", Mistake::None },
    { "Closed_IntervalNoBlank", kTwoWhole, LE, "[-2,3]", Mistake::None },
    { "Closed_Chain", kTwoWhole, LE, "-2 \u2264 x \u2264 3", Mistake::None },
    { "HalfOpen_Mixed", kTwoWhole, LE, "[-2, 3) \u222a {3}", Mistake::None },
    // a < 0 turns the sets round.
    { "Downward_Between", kDownward, GT, "-1 < x < 2", Mistake::None },
    { "Downward_Outside", kDownward, LT, "x < -1 o x > 2", Mistake::None },
    { "Downward_Closed", kDownward, GE, "[-1; 2]", Mistake::None },
    // Irrational roots, written exactly in several ways, and as decimals rounded.
    { "Surd_Fraction", kGolden, GT, "x < (3 \u2212 \u221a5)/2 or x > (3 + \u221a5)/2", Mistake::None },
    { "Surd_SqrtWord", kGolden, GT, "x < (3-sqrt(5))/2 or x > (3+sqrt5)/2", Mistake::None },
    { "Surd_Split", kGolden, GT, "x < 3/2 - \u221a5/2 or x > 3/2 + \u221a5/2", Mistake::None },
    { "Surd_DecimalCoefficients", kGolden, GT, "x < 1.5 - 0.5\u221a5 or x > 1.5 + 0.5*\u221a5", Mistake::None },
    { "Surd_RadicandFraction", kGolden, GT, "x < 3/2 - \u221a(5/4) or x > 3/2 + \u221a(1.25)", Mistake::None },
    { "Surd_ConjugateDivision", kGolden, GT, "x < 2/(3 + \u221a5) or x > 2/(3 - \u221a5)", Mistake::None },
    { "Decimal_Four", kGolden, GT, "x < 0.3820 or x > 2.6180", Mistake::None },
    { "Decimal_Two", kGolden, GT, "x < 0.38 or x > 2.62", Mistake::None },
    { "Decimal_Three", kGolden, GT, "x < 0.382 or x > 2.618", Mistake::None },
    { "Decimal_Many", kGolden, GT, "x < 0.381966 or x > 2.618034", Mistake::None },
    { "Decimal_FrComma", kGolden, GT, "x < 0,382 ou x > 2,618", Mistake::None },
    { "Decimal_FrIntervals", kGolden, GT, "]\u2212\u221e ; 0,382[ \u222a ]2,618 ; +\u221e[", Mistake::None },
    { "Decimal_DeIntervals", kGolden, GT, "]-\u221e; 0,38[ oder ]2,62; \u221e[", Mistake::None },
    { "Decimal_EnIntervalsComma", kGolden, LT, "(0.38197,2.61803)", Mistake::None },
    { "Decimal_LeadingPoint", kHalfRoot2, LT, "-.7071 < x < .7071", Mistake::None },
    { "Surd_MixedWithDecimal", kGolden, LE, "[(3 - \u221a5)/2, 2.618]", Mistake::None },
    { "Surd_Closed", kGolden, LE, "[(3\u2212\u221a5)/2 ; (3+\u221a5)/2]", Mistake::None },
    { "Surd_Half", kHalfRoot2, LT, "-\u221a2/2 < x < \u221a2/2", Mistake::None },
    { "Surd_OneOverRoot", kHalfRoot2, LT, "-1/\u221a2 < x < 1/\u221a2", Mistake::None },
    { "Surd_RootOfHalf", kHalfRoot2, LT, "(-sqrt(0.5), sqrt(0.5))", Mistake::None },
    { "Surd_Decimals", kHalfRoot2, LT, "\u22120.7071 < x < 0.7071", Mistake::None },
    { "Surd_OnePlus", kOnePlusRoot2, GT, "x < 1 - \u221a2 or x > 1 + \u221a2", Mistake::None },
    { "Surd_RootEight", kOnePlusRoot2, GT, "x < (2 - \u221a8)/2 or x > (2 + 2\u221a2)/2", Mistake::None },
    { "Surd_Rounded", kOnePlusRoot2, GT, "x < -0.41 or x > 2.41", Mistake::None },
    // A double root.
    { "Double_NotEqual", kDouble, GT, "x \u2260 2", Mistake::None },
    { "Double_WindowNotEqual", kDouble, GT, "per x <> 2.0000", Mistake::None },
    { "Double_BangEqual", kDouble, GT, "x != 2", Mistake::None },
    { "Double_RealsMinus", kDouble, GT, "\u211d \\ {2}", Mistake::None },
    { "Double_RMinusBrace", kDouble, GT, "R - {2}", Mistake::None },
    { "Double_Intervals", kDouble, GT, "(-\u221e, 2) \u222a (2, +\u221e)", Mistake::None },
    { "Double_FrIntervals", kDouble, GT, "]-\u221e ; 2[ \u222a ]2 ; +\u221e[", Mistake::None },
    { "Double_Outside", kDouble, GT, "x < 2 or x > 2", Mistake::None },
    { "Double_Point", kDouble, LE, "x = 2", Mistake::None },
    { "Double_PointBraces", kDouble, LE, "{2}", Mistake::None },
    { "Double_PointDecimal", kDouble, LE, "x = 2.0000", Mistake::None },
    { "Double_PointInterval", kDouble, LE, "[2, 2]", Mistake::None },
    { "Double_PointOnly", kDouble, LE, "x = 2 only", Mistake::None },
    { "Double_PointSoltanto", kDouble, LE, "per x = 2.0000 soltanto", Mistake::None },
    { "Double_PointNurVorn", kDouble, LE, "nur x = 2", Mistake::None },
    { "Double_PointKeinAnderes", kDouble, LE, "f\u00fcr x = 2 und kein anderes x", Mistake::None },
    { "DoubleDown_NotEqual", kDoubleDown, LT, "x \u2260 1", Mistake::None },
    { "It_PerOgniXTranne", kDoubleDown, LT, "per ogni x \u2260 1.0000", Mistake::None },
    { "De_FuerJedesXAusser", kDoubleDown, LT, "f\u00fcr jedes x \u2260 1", Mistake::None },
    { "En_ForEveryX", kDoubleDown, LT, "for every x <> 1", Mistake::None },
    { "DoubleDown_Point", kDoubleDown, GE, "x = 1", Mistake::None },
    // Every real number, in each language.
    { "Whole_Reals", kDouble, GE, "\u211d", Mistake::None },
    { "Whole_R", kDouble, GE, "R", Mistake::None },
    { "Whole_IR", kDouble, GE, "IR", Mistake::None },
    { "Whole_XInR", kDouble, GE, "x \u2208 \u211d", Mistake::None },
    { "Whole_ForAll", kDouble, GE, "\u2200x \u2208 \u211d", Mistake::None },
    { "Whole_Interval", kDouble, GE, "(-\u221e, +\u221e)", Mistake::None },
    { "Whole_FrInterval", kDouble, GE, "]-\u221e ; +\u221e[", Mistake::None },
    { "En_Always", kNoRoots, GT, "always", Mistake::None },
    { "En_AllRealNumbers", kNoRoots, GT, "All real numbers", Mistake::None },
    { "En_ForAllX", kNoRoots, GT, "for all x \u2208 \u211d", Mistake::None },
    { "En_EveryX", kNoRoots, GT, "every x", Mistake::None },
    { "It_Sempre", kNoRoots, GT, "sempre", Mistake::None },
    { "It_PerOgniX", kNoRoots, GT, "per ogni x", Mistake::None },
    { "It_TuttiIReali", kNoRoots, GT, "tutti i numeri reali", Mistake::None },
    { "Fr_Toujours", kNoRoots, GT, "toujours", Mistake::None },
    { "Fr_WindowToujour", kNoRoots, GT, "toujour", Mistake::None },
    { "Fr_TousLesReels", kNoRoots, GT, "tous les r\u00e9els", Mistake::None },
    { "Fr_PourToutX", kNoRoots, GT, "pour tout x", Mistake::None },
    { "Es_Siempre", kNoRoots, GT, "siempre", Mistake::None },
    { "Es_TodosLosReales", kNoRoots, GT, "todos los n\u00fameros reales", Mistake::None },
    { "Es_WithoutAccent", kNoRoots, GT, "todos los numeros reales", Mistake::None },
    { "Pt_Sempre", kNoRoots, GT, "sempre", Mistake::None },
    { "Pt_TodosOsReais", kNoRoots, GT, "todos os n\u00fameros reais", Mistake::None },
    { "Pt_ParaTodoX", kNoRoots, GT, "para todo x", Mistake::None },
    { "De_Immer", kNoRoots, GT, "immer", Mistake::None },
    { "De_AlleReellenZahlen", kNoRoots, GT, "alle reellen Zahlen", Mistake::None },
    { "De_FuerAlleX", kNoRoots, GT, "f\u00fcr alle x", Mistake::None },
    { "Constant_Whole", kConstant, LT, "R", Mistake::None },
    // No real number, in each language.
    { "Empty_Sign", kNoRoots, LT, "\u2205", Mistake::None },
    { "Empty_Braces", kNoRoots, LT, "{}", Mistake::None },
    { "Empty_SlashedO", kNoRoots, LT, "\u00d8", Mistake::None },
    { "Empty_SetName", kNoRoots, LT, "S = \u2205", Mistake::None },
    { "En_Never", kNoRoots, LT, "never", Mistake::None },
    { "En_NoSolution", kNoRoots, LT, "no solution", Mistake::None },
    { "En_NoRealSolutions", kNoRoots, LT, "No real solutions", Mistake::None },
    { "It_Mai", kNoRoots, LT, "mai", Mistake::None },
    { "It_NessunaSoluzione", kNoRoots, LT, "nessuna soluzione", Mistake::None },
    { "Fr_Jamais", kNoRoots, LT, "jamais", Mistake::None },
    { "Fr_AucuneSolution", kNoRoots, LT, "aucune solution", Mistake::None },
    { "Fr_LEnsembleVide", kNoRoots, LT, "l\u2019ensemble vide", Mistake::None },
    { "Es_Nunca", kNoRoots, LT, "nunca", Mistake::None },
    { "Es_SinSolucion", kNoRoots, LT, "sin soluci\u00f3n", Mistake::None },
    { "Pt_Nunca", kNoRoots, LT, "nunca", Mistake::None },
    { "Pt_NenhumaSolucao", kNoRoots, LT, "nenhuma solu\u00e7\u00e3o", Mistake::None },
    { "De_Nie", kNoRoots, LT, "nie", Mistake::None },
    { "De_KeineLoesung", kNoRoots, LT, "keine L\u00f6sung", Mistake::None },
    { "De_LeereMenge", kNoRoots, LT, "die leere Menge", Mistake::None },
    { "Double_EmptyStrict", kDouble, LT, "nessuna soluzione", Mistake::None },
    { "Constant_Empty", kConstant, GE, "no solutions", Mistake::None },
    // First degree.
    { "Linear_Fraction", kLinear, GT, "x > 3/2", Mistake::None },
    { "Linear_Decimal", kLinear, GT, "x > 1.5", Mistake::None },
    { "Linear_DecimalComma", kLinear, GT, "x > 1,5", Mistake::None },
    { "Linear_Interval", kLinear, GT, "(1.5, +\u221e)", Mistake::None },
    { "Linear_FrInterval", kLinear, GT, "]1,5 ; +\u221e[", Mistake::None },
    { "Linear_NumberFirst", kLinear, GT, "3/2 < x", Mistake::None },
    { "Linear_Closed", kLinear, LE, "(-\u221e, 3/2]", Mistake::None },
    // Roots very close together: −1/24 and −1/25.
    { "Close_Exact", kClose, LT, "-1/24 < x < -1/25", Mistake::None },
    { "Close_Decimals", kClose, LT, "-0.041667 < x < -0.04", Mistake::None },
    // The window's own single-precision figures, a unit off the exact rounding, and the exact
    // rounding: both right, their neighbours not.
    { "Window_LargeRootAsShown", { -3, -373, -329 }, GT, "-123.4450 < x < -0.8884", Mistake::None },
    { "Window_LargeRootRounded", { -3, -373, -329 }, GT, "-123.4449 < x < -0.8884", Mistake::None },
    { "Window_LargeRootNeighbour", { -3, -373, -329 }, GT, "-123.4451 < x < -0.8884", Mistake::RootWrong,
        "-123.4451" },

    // Wrong: each kind of mistake, named first.
    { "Swapped_Between", kTwoWhole, GT, "-2 < x < 3", Mistake::SidesSwapped },
    { "Swapped_ClosedBetween", kTwoWhole, GT, "[-2, 3]", Mistake::SidesSwapped },
    { "Swapped_EndsWrongToo", kTwoWhole, GT, "(-2, 3]", Mistake::SidesSwapped },
    { "Swapped_Outside", kTwoWhole, LT, "x < -2 o x > 3", Mistake::SidesSwapped },
    { "Swapped_Downward", kDownward, GT, "x < -1 oder x > 2", Mistake::SidesSwapped },
    { "Swapped_Linear", kLinear, GT, "x < 1.5", Mistake::SidesSwapped },
    { "Swapped_DoublePoint", kDouble, GE, "x = 2", Mistake::SidesSwapped },
    { "Swapped_DoubleAllBut", kDouble, LT, "x \u2260 2", Mistake::SidesSwapped },
    { "Root_Whole", kTwoWhole, GT, "x < -2 or x > 4", Mistake::RootWrong, "4" },
    { "Root_SignOfRoot", kTwoWhole, GT, "x < 2 or x > 3", Mistake::RootWrong, "2" },
    { "Root_Decimal", kTwoWhole, GT, "x < -2.5 or x > 3", Mistake::RootWrong, "-2.5" },
    { "Root_OneDecimalIsExact", kGolden, GT, "x < 0.4 or x > 2.6", Mistake::RootWrong, "0.4" },
    { "Cut_Truncated", kGolden, GT, "x < 0.381 or x > 2.618", Mistake::BadlyRounded, "0.381" },
    { "Cut_RoundedWrongWay", kGolden, GT, "x < 0.38 or x > 2.61", Mistake::BadlyRounded, "2.61" },
    { "Cut_FourDecimals", kGolden, LT, "]0,3819 ; 2,6180[", Mistake::BadlyRounded, "0,3819" },
    { "Root_TwoUnitsOff", kGolden, GT, "x < 0.3840 or x > 2.6180", Mistake::RootWrong, "0.3840" },
    { "Root_SurdSign", kGolden, GT, "x < (-3 - \u221a5)/2 or x > (3 + \u221a5)/2", Mistake::RootWrong,
        "(-3 - \u221a5)/2" },
    { "Root_SurdRadicand", kGolden, LT, "((3 - \u221a3)/2, (3 + \u221a5)/2)", Mistake::RootWrong, "(3 - \u221a3)/2" },
    { "Root_NoRoots", kNoRoots, GT, "x < 1 or x > 2", Mistake::RootWrong, "1" },
    { "Root_Constant", kConstant, LT, "x > 0", Mistake::RootWrong, "0" },
    { "Root_Linear", kLinear, GT, "x > 2", Mistake::RootWrong, "2" },
    { "Root_ExtraPoint", kTwoWhole, LT, "(-2, 3) \u222a {5}", Mistake::RootWrong, "5" },
    { "Rounded_CloseRoots", kClose, LT, "-0.04 < x < -0.04", Mistake::TooRounded, "-0.04" },
    { "Included_LeftEnd", kTwoWhole, GT, "x \u2264 -2 or x > 3", Mistake::EndIncluded, "-2" },
    { "Included_RightBracket", kTwoWhole, GT, "(-\u221e, -2) \u222a [3, +\u221e)", Mistake::EndIncluded, "3" },
    { "Included_FrBracket", kTwoWhole, LT, "]-2 ; 3]", Mistake::EndIncluded, "3" },
    { "Included_Linear", kLinear, GT, "x \u2265 1.5", Mistake::EndIncluded, "1.5" },
    { "Included_DoubleWhole", kDouble, GT, "R", Mistake::EndIncluded, "2" },
    { "Included_DoubleIsolated", kDouble, LT, "x = 2", Mistake::EndIncluded, "2" },
    { "Excluded_LeftEnd", kTwoWhole, GE, "x < -2 or x \u2265 3", Mistake::EndExcluded, "-2" },
    { "Excluded_Interval", kTwoWhole, LE, "[-2, 3)", Mistake::EndExcluded, "3" },
    { "Excluded_SurdDecimal", kGolden, LE, "(0.382, 2.618]", Mistake::EndExcluded, "0.382" },
    { "Excluded_DoubleAllBut", kDouble, GE, "x \u2260 2", Mistake::EndExcluded, "2" },
    { "Excluded_DoubleEmpty", kDouble, LE, "\u2205", Mistake::EndExcluded, "2" },
    { "Missing_RightPart", kTwoWhole, GT, "x < -2", Mistake::MissingPart },
    { "Missing_LeftPart", kTwoWhole, GT, "]3 ; +\u221e[", Mistake::MissingPart },
    { "Missing_DoubleHalf", kDouble, GT, "x > 2", Mistake::MissingPart },
    { "Extra_HalfLine", kTwoWhole, LT, "x > -2", Mistake::ExtraPart },
    { "Extra_PastRoot", kTwoWhole, LT, "-2 < x < 3 or x > 3", Mistake::ExtraPart },
    { "EmptyNotWhole_NoRoots", kNoRoots, GT, "no solution", Mistake::EmptyNotWhole },
    { "EmptyNotWhole_DoubleClosed", kDouble, GE, "\u2205", Mistake::EmptyNotWhole },
    { "EmptyNotWhole_Constant", kConstant, LT, "mai", Mistake::EmptyNotWhole },
    { "Root_NoRootsHalfLine", kNoRoots, GE, "x \u2265 0", Mistake::RootWrong, "0" },
    { "NotWhole_DoubleHalf", kDouble, GE, "x \u2265 2", Mistake::NotWhole },
    { "Excluded_DoubleRounded", kDouble, GE, "x < 2.00 \u222a x > 2.00", Mistake::EndExcluded, "2.00" },
    { "NotEmpty_DoubleHalf", kDouble, LT, "x > 2", Mistake::NotEmpty },
    { "Included_DownwardPoint", kDoubleDown, GT, "x = 1", Mistake::EndIncluded, "1" },
    { "WholeNotEmpty_NoRoots", kNoRoots, LT, "always", Mistake::WholeNotEmpty },
    { "WholeNotEmpty_Double", kDouble, LT, "R", Mistake::WholeNotEmpty },
    { "WholeNotEmpty_Constant", kConstant, GT, "immer", Mistake::WholeNotEmpty },
    { "EmptyWrong_TwoRoots", kTwoWhole, GT, "never", Mistake::EmptyWrong },
    { "EmptyWrong_Linear", kLinear, LT, "keine L\u00f6sung", Mistake::EmptyWrong },
    { "EmptyWrong_Double", kDouble, GT, "\u2205", Mistake::EmptyWrong },
    { "WholeWrong_TwoRoots", kTwoWhole, GT, "R", Mistake::WholeWrong },
    { "WholeWrong_Linear", kLinear, GE, "tous les r\u00e9els", Mistake::WholeWrong },
    { "WholeWrong_DoublePoint", kDouble, LE, "\u211d", Mistake::WholeWrong },
    { "Reversed_Interval", kTwoWhole, LT, "(3, -2)", Mistake::EndsReversed },
    { "Reversed_Chain", kTwoWhole, LT, "3 < x < -2", Mistake::EndsReversed },
    { "Reversed_FrInterval", kGolden, LE, "[(3+\u221a5)/2 ; (3-\u221a5)/2]", Mistake::EndsReversed },
    { "InfinityClosed_En", kTwoWhole, GE, "[-\u221e, -2] \u222a [3, +\u221e]", Mistake::InfinityClosed },
    { "InfinityClosed_Fr", kLinear, GT, "]1,5 ; +\u221e]", Mistake::InfinityClosed },
    // The right parts joined by the wrong word.
    { "Join_AndForOr", kTwoWhole, GT, "x < -2 and x > 3", Mistake::WrongJoin },
    { "Join_OrForAnd", kTwoWhole, LT, "x > -2 or x < 3", Mistake::WrongJoin },
    { "Join_CommaForAnd", kTwoWhole, LT, "x > -2, x < 3", Mistake::WrongJoin },
    { "Join_ItEForO", kGolden, GE, "x \u2264 0.382 e x \u2265 2.618", Mistake::WrongJoin },
    { "Join_DeIntervalsUnd", kTwoWhole, GT, "]-\u221e; -2[ und ]3; +\u221e[", Mistake::WrongJoin },
    { "Join_MixedChainIsNoJoin", kTwoWhole, GT, "-2 > x > 3", Mistake::EndsReversed },
    // Wrong answers in each language's words and notation.
    { "It_SwappedO", kTwoWhole, LT, "x < -2 o x > 3", Mistake::SidesSwapped },
    { "It_RootE", kTwoWhole, LT, "x > -2 e x < 4", Mistake::RootWrong, "4" },
    { "It_IncludedPer", kTwoWhole, GT, "per x \u2264 -2 ; x > 3", Mistake::EndIncluded, "-2" },
    { "It_SempreWhereNone", kNoRoots, LT, "sempre", Mistake::WholeNotEmpty },
    { "It_PerOgniXWhereBetween", kTwoWhole, LT, "per ogni x", Mistake::WholeWrong },
    { "It_MissingOppure", kGolden, GT, "x > (3 + \u221a5)/2", Mistake::MissingPart },
    { "En_SwappedAnd", kDownward, LT, "x > -1 and x < 2", Mistake::SidesSwapped },
    { "En_NoSolutionWhereAll", kDouble, GE, "no solution", Mistake::EmptyNotWhole },
    { "Fr_RootComma", kGolden, GT, "x < 0,37 ou x > 2,618", Mistake::RootWrong, "0,37" },
    { "Fr_CutComma", kGolden, GT, "x < 0,39 ou x > 2,618", Mistake::BadlyRounded, "0,39" },
    { "Root_ExactNeighbour", kLinear, GT, "x > 1.51", Mistake::RootWrong, "1.51" },
    { "Fr_IncludedOu", kTwoWhole, GT, "x < -2 ou x \u2265 3", Mistake::EndIncluded, "3" },
    { "Fr_ExcludedCrochet", kTwoWhole, LE, "]-2 ; 3]", Mistake::EndExcluded, "-2" },
    { "Fr_PasDeSolution", kTwoWhole, LT, "pas de solution", Mistake::EmptyWrong },
    { "Fr_SwappedIntervals", kTwoWhole, LT, "]-\u221e ; -2[ \u222a ]3 ; +\u221e[", Mistake::SidesSwapped },
    { "Fr_ExtraEt", kTwoWhole, LT, "x > -2 et x < 3 ou x = 5", Mistake::RootWrong, "5" },
    { "Es_SwappedO", kDownward, GT, "x < -1 o x > 2", Mistake::SidesSwapped },
    { "Es_RootY", kTwoWhole, LT, "x > -3 y x < 3", Mistake::RootWrong, "-3" },
    { "Es_NuncaWhereAll", kNoRoots, GT, "nunca", Mistake::EmptyNotWhole },
    { "Es_SiempreWhereBetween", kTwoWhole, LE, "siempre", Mistake::WholeWrong },
    { "Es_ExcludedIntervals", kTwoWhole, GE, "(-\u221e, -2) \u222a [3, +\u221e)", Mistake::EndExcluded, "-2" },
    { "Es_ReversedChain", kGolden, LT, "(3 + \u221a5)/2 < x < (3 - \u221a5)/2", Mistake::EndsReversed },
    { "Pt_RootOu", kTwoWhole, GT, "x < -2 ou x > 2", Mistake::RootWrong, "2" },
    { "Pt_TodosOsReaisWhereNone", kDouble, LT, "todos os n\u00fameros reais", Mistake::WholeNotEmpty },
    { "Pt_NenhumaWhereSome", kLinear, GE, "nenhuma solu\u00e7\u00e3o", Mistake::EmptyWrong },
    { "Pt_IncludedE", kTwoWhole, LT, "x \u2265 -2 e x < 3", Mistake::EndIncluded, "-2" },
    { "Pt_MissingIntervals", kTwoWhole, GE, "[3, +\u221e)", Mistake::MissingPart },
    { "De_SwappedOder", kLinear, LT, "x > 1,5", Mistake::SidesSwapped },
    { "De_RootUnd", kDownward, GT, "x > -1 und x < 2,5", Mistake::RootWrong, "2,5" },
    { "De_ImmerWhereNone", kConstant, GT, "immer", Mistake::WholeNotEmpty },
    { "De_IncludedIntervals", kTwoWhole, LT, "[-2; 3[", Mistake::EndIncluded, "-2" },
    { "De_ExtraOder", kTwoWhole, LT, "]-2; 3[ oder ]3; +\u221e[", Mistake::ExtraPart },
    { "De_InfinityClosed", kTwoWhole, GT, "[-\u221e; -2[ \u222a ]3; +\u221e[", Mistake::InfinityClosed },
    { "SetBuilder_Swapped", kTwoWhole, GT, "{x \u2208 \u211d : -2 < x < 3}", Mistake::SidesSwapped },
    { "SetBuilder_Root", kTwoWhole, GT, "{x | x < -2 or x > 4}", Mistake::RootWrong, "4" },
};
// clang-format on

class CheckTable : public testing::TestWithParam<CheckCase>
{
};

// Runs once for each row of kCheckCases. A row marked None needs only the Right verdict; the
// others need Wrong, then the expected mistake, then the named number where the row gives one.
TEST_P(CheckTable, VerdictAndFirstMistake)
{
    // The row lives as long as the running test, so a reference is enough.
    const CheckCase& row = GetParam();
    // The whole check happens in this one call; what follows only compares its result with the
    // row.
    const AnswerCheck check = CheckAnswer(row.abc, row.relation, row.answer);
    // The trace is added to any failure below, so the report shows the pupil's answer beside the
    // solution worked out from the same coefficients and relation. That makes it quicker to tell a
    // mistaken row from a mistaken checker.
    SCOPED_TRACE(
        std::string("answer [") + row.answer + "], exact " + ExactSolutionText(row.abc, row.relation));
    // None marks a row whose answer is right. Such a row ends here, because the assertions further
    // down demand a Wrong verdict.
    if (row.mistake == Mistake::None) {
        // If a right answer is turned down, the streamed hint tells which mistake the checker
        // believed it saw. English is used for the report whatever language the answer is in.
        EXPECT_EQ(check.verdict, CheckVerdict::Right) << CheckHintText(check, English, row.answer);
        return;
    }
    // ASSERT and not EXPECT: with a Right or Unreadable verdict the mistake and number say nothing
    // useful, and comparing them would only add noise to the report.
    ASSERT_EQ(check.verdict, CheckVerdict::Wrong) << CheckHintText(check, English, row.answer);
    // The verdict alone is not enough, since an answer can be found wrong for the wrong reason,
    // and the pupil would then be shown a misleading hint.
    EXPECT_EQ(check.mistake, row.mistake) << CheckHintText(check, English, row.answer);
    // The guard is needed because comparing a string with a null character pointer is undefined.
    // It also means that a row without a number passes even if the checker does name one.
    if (row.number != nullptr) {
        // Compared as text, so "0.3840" and "0.384" would count as different here although they
        // are equal in value.
        EXPECT_EQ(check.number, row.number);
    }
}

// The lambda supplies the row's name in place of a running index, giving tests such as
// Cases/CheckTable.VerdictAndFirstMistake/En_Or. One row can then be run by a filter, and its name
// stays the same when rows are added above it. ValuesIn copies the rows, but their pointers still
// lead to string literals, which last for the whole program.
INSTANTIATE_TEST_SUITE_P(Cases, CheckTable, testing::ValuesIn(kCheckCases),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// An answer that cannot be read, with the reason and the place. It carries no trinomial or
// relation, because the failure comes from the text alone.
struct UnreadableCase {
    const char* name;
    const char* answer;
    // Tells apart reasons that need different hints. "x < 1/(√4 - 2)" must be DivisionByZero,
    // which takes working out the divisor, 2 − 2 = 0; looking for a written 0 would not find it.
    ReadProblem problem;
    // Points at the sign that causes the trouble: in "x < 1/0" it is 5, the slash, and not the
    // zero after it. When the text ends too soon it equals the length, as with 8 for "x < 1 or".
    // Blank text gives 0, however many blanks there are.
    std::size_t character; // where reading stopped, from 0
    // The same place counted in bytes of UTF-8. The two part company once a longer sign comes
    // before it: in "x < √2 + √3" the plus is character 7 but byte 9, as the first √ takes three
    // bytes.
    std::size_t byte;
};

// clang-format off
const UnreadableCase kUnreadableCases[] = {
    { "Nothing", "", ReadProblem::Empty, 0, 0 },
    { "OnlyBlanks", " \t ", ReadProblem::Empty, 0, 0 },
    { "EndsAfterSign", "x < ", ReadProblem::NotUnderstood, 4, 4 },
    { "UnknownWord", "x < 3 foo", ReadProblem::NotUnderstood, 6, 6 },
    { "UnclosedInterval", "(1, 2", ReadProblem::NotUnderstood, 5, 5 },
    { "IntervalOfThree", "(1, 2, 3)", ReadProblem::NotUnderstood, 5, 5 },
    { "TwoXs", "x < x", ReadProblem::NotUnderstood, 5, 5 },
    { "NoX", "1 < 2", ReadProblem::NotUnderstood, 5, 5 },
    { "ClosingBraceMissing", "{1; 2", ReadProblem::NotUnderstood, 5, 5 },
    { "AfterMultiByteSigns", "x \u2264 \u00a3", ReadProblem::NotUnderstood, 4, 6 },
    { "EqualsInfinity", "x = \u221e", ReadProblem::NotUnderstood, 4, 4 },
    { "DanglingOr", "x < 1 or", ReadProblem::NotUnderstood, 8, 8 },
    { "RootOfNegative", "x < \u221a(-1)", ReadProblem::RootOfNegative, 4, 4 },
    { "DivisionByZero", "x < 1/0", ReadProblem::DivisionByZero, 5, 5 },
    { "DivisionByZeroSurd", "x < 1/(\u221a4 - 2)", ReadProblem::DivisionByZero, 5, 5 },
    { "TwoRadicands", "x < \u221a2 + \u221a3", ReadProblem::TwoRoots, 7, 9 },
    { "LongNumeral", "x < 12345678901234567890123456789012345678901", ReadProblem::NumberTooLong, 4, 4 },
    { "HugeRadicand", "x < \u221a(10000000000000)", ReadProblem::NumberTooLong, 4, 4 },
    { "NotUtf8", "x < \xff", ReadProblem::NotUtf8, 4, 4 },
    { "TruncatedUtf8", "x < \xe2\x88", ReadProblem::NotUtf8, 4, 4 },
    { "OverlongUtf8", "x < \xc0\xb1", ReadProblem::NotUtf8, 4, 4 },
};
// clang-format on

class UnreadableTable : public testing::TestWithParam<UnreadableCase>
{
};

// Runs once for each row of kUnreadableCases and compares the reason and both offsets. The checks
// are all EXPECT, so one failing row shows everything that differs in a single run.
TEST_P(UnreadableTable, ProblemAndWhereReadingStopped)
{
    const UnreadableCase& row = GetParam();
    // The trinomial and relation are fixed and arbitrary: a text that cannot be read never gets as
    // far as being compared with a solution.
    const AnswerCheck check = CheckAnswer(kTwoWhole, GT, row.answer);
    EXPECT_EQ(check.verdict, CheckVerdict::Unreadable);
    EXPECT_EQ(check.problem, row.problem) << CheckHintText(check, English, row.answer);
    // Both offsets are compared, since mistaking one for the other shows only in rows where a
    // multi-byte sign comes before the stopping place.
    EXPECT_EQ(check.characterOffset, row.character);
    EXPECT_EQ(check.byteOffset, row.byte);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableTable, testing::ValuesIn(kUnreadableCases),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(AnswerCheck, TheLengthIsBoundedInCharactersNotBytes)
{
    // 400 characters of which many take three bytes: read; one more: refused unread.
    std::string answer = "x < 1 or x > 2";
    // Pads with one-byte blanks from 14 characters to 398, leaving room for exactly two more.
    // Blanks at the end do not change what the answer means.
    while (answer.size() < 400 - 2) {
        answer += " ";
    }
    std::string wide = answer;
    // Two thin spaces bring the text to 400 characters but 398 + 6 = 404 bytes, so a limit that
    // counted bytes would refuse it.
    for (int k = 0; k < 2; ++k) {
        wide += "\u2009"; // thin space, three bytes
    }
    // Wrong is the proof that the text was read: its ends 1 and 2 are not the roots −2 and 3,
    // whereas a refusal would give Unreadable.
    EXPECT_EQ(CheckAnswer(kTwoWhole, GT, wide).verdict, CheckVerdict::Wrong);
    // One blank more makes 401 characters, the first length past the limit. The 400 is written out
    // in this test, so a change of the limit has to be made here too.
    EXPECT_EQ(CheckAnswer(kTwoWhole, GT, wide + " ").problem, ReadProblem::TooLong);
    // The text is also nothing but unclosed brackets, yet TooLong is the problem expected, so the
    // length has to be judged before the brackets are.
    EXPECT_EQ(CheckAnswer(kTwoWhole, GT, std::string(5000, '(')).problem, ReadProblem::TooLong);
}

TEST(AnswerCheck, DeepBracketsStopReadingRatherThanTheStack)
{
    const std::string deep = "x < " + std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_EQ(CheckAnswer(kTwoWhole, GT, deep).verdict, CheckVerdict::Unreadable);
    // Twenty pairs of brackets around −2 are redundant but well formed. They must be read as the
    // plain number, which makes the answer x < −2 or x > 3 and therefore right; a limit on nesting
    // must not go so low as to refuse this.
    const std::string shallow = "x < " + std::string(20, '(') + "-2" + std::string(20, ')') + " or x > 3";
    EXPECT_EQ(CheckAnswer(kTwoWhole, GT, shallow).verdict, CheckVerdict::Right);
}

// The languages the last test walks through. One added here is held at once to the same demands: a
// verdict, a filled-in hint, and wording unlike that of the others.
constexpr std::array<std::uint8_t, 6> kCheckLanguages
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

// Every verdict and hint reads as a sentence in every language, with its number put in and no
// gap left, and the languages differ from one another.
TEST(AnswerCheck, EveryMistakeAndProblemIsToldInEveryLanguage)
{
    // The texts are tried on results that the checker itself produced from both tables, so the
    // numbers and offsets in them are real and not made up by hand.
    std::vector<AnswerCheck> checks;
    // The right answers are included on purpose: they supply the kind with neither mistake nor
    // problem, whose hint must be empty.
    for (const CheckCase& row : kCheckCases) {
        checks.push_back(CheckAnswer(row.abc, row.relation, row.answer));
    }
    for (const UnreadableCase& row : kUnreadableCases) {
        checks.push_back(CheckAnswer(kTwoWhole, GT, row.answer));
    }
    // An answer that is too long has no row in kUnreadableCases, so it is added here. The text is
    // one character past kLongestAnswer and follows that constant if it changes.
    checks.push_back(CheckAnswer(kTwoWhole, GT, std::string(kLongestAnswer + 1, 'x')));
    // Keyed by mistake and problem together, as a result is told by one or the other. Its size at
    // the end is the number of different kinds that came up.
    std::map<std::pair<int, int>, bool> seen;
    for (const AnswerCheck& check : checks) {
        const auto kind = std::make_pair(static_cast<int>(check.mistake), static_cast<int>(check.problem));
        // Only the first result of each kind is put into words; later ones would mostly repeat the
        // same sentence with another number. For RootWrong that is the row with "-123.4451".
        // Looking up a new kind inserts it as false, and it is set to true just below.
        if (seen[kind]) {
            continue;
        }
        seen[kind] = true;
        // Maps each hint to the language that gave it. It starts empty for each kind, so hints are
        // compared across languages and not across mistakes.
        std::map<std::string, std::uint8_t> hints;
        for (const std::uint8_t language : kCheckLanguages) {
            const std::string verdict = CheckVerdictText(check, language);
            // One fixed text stands in for the row's own answer. It has no brace in it, which
            // matters for the test on '{' below: an answer such as "{2}" quoted in a hint would
            // look like a gap left unfilled.
            const std::string hint = CheckHintText(check, language, "x < 3 foo");
            // The language is turned into digits with to_string, because a std::uint8_t put into
            // the text directly would come out as a raw character.
            SCOPED_TRACE("language " + std::to_string(language) + ": " + verdict + " " + hint);
            EXPECT_FALSE(verdict.empty());
            EXPECT_EQ(hint.find('{'), std::string::npos);
            // Holds in both directions: a right answer gets no hint, and a wrong or unreadable one
            // must get some.
            EXPECT_EQ(hint.empty(), check.verdict == CheckVerdict::Right);
            // An empty number is skipped because an empty text is found in any string, so the
            // search would prove nothing. Otherwise the number has to appear just as the pupil
            // wrote it, in each language.
            if (!check.number.empty()) {
                EXPECT_NE(hint.find(check.number), std::string::npos);
            }
            // A right answer has an empty hint in all six languages, and these would otherwise be
            // reported as the same hint twice.
            if (!hint.empty()) {
                // emplace does not overwrite: it returns false in second when the text is already
                // there, which happens if a translation is absent and another language's words are
                // used in its place.
                EXPECT_TRUE(hints.emplace(hint, language).second) << "the same hint in two languages";
            }
        }
    }
    // Every mistake and every reading problem came up in the tables.
    EXPECT_EQ(seen.size(), 1 + 17 + 8);
}

} // namespace
