// The answer checker against an independent model on seeded random trinomials across the whole
// range of the spin buttons: for each, the four inequalities; for each of those, right answers
// in every language, notation and form of number, and wrong answers of every kind, each with
// the verdict and the first mistake it must get. The model knows the solution set's shape from
// the sign of the whole-number discriminant and writes the roots from its own square-free split;
// it orders and rounds them in long double, and leaves out the rare answer whose verdict a
// rounding that close could change.
#include "classroom/answer_check.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

enum class Shape { Outside, Between, AllExcept, Point, Above, Below, Whole, Empty };

struct ModelLanguage {
    const char* code;
    const char* orWord;
    const char* andWord;
    const char* whole;
    const char* empty;
    bool decimalComma;
};

const std::array<ModelLanguage, 6> kModelLanguages = { {
    { "it", "o", "e", "per ogni x", "nessuna soluzione", true },
    { "en", "or", "and", "all real numbers", "no solution", false },
    { "fr", "ou", "et", "tous les r\u00e9els", "aucune solution", true },
    { "es", "o", "y", "todos los n\u00fameros reales", "ninguna soluci\u00f3n", true },
    { "pt", "ou", "e", "todos os n\u00fameros reais", "nenhuma solu\u00e7\u00e3o", true },
    { "de", "oder", "und", "alle reellen Zahlen", "keine L\u00f6sung", true },
} };

// A root as the model knows it: its value for ordering and rounding, and how to write it exactly.
struct ModelRoot {
    long double value = 0;
    std::vector<std::string> exact; // the ways of writing it exactly
};

struct Model {
    Shape shape = Shape::Empty;
    bool closed = false; // the ends that are roots belong to the set
    std::vector<ModelRoot> roots; // left to right
};

std::int64_t Gcd(std::int64_t x, std::int64_t y)
{
    return std::gcd(x < 0 ? -x : x, y < 0 ? -y : y);
}

std::string FractionText(std::int64_t num, std::int64_t den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = Gcd(num, den);
    num /= g;
    den /= g;
    return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

// (u + sign·v√m)/w written three ways; w > 0, m square-free ≥ 2.
std::vector<std::string> SurdTexts(std::int64_t u, std::int64_t v, std::int64_t m, std::int64_t w, int sign)
{
    const std::int64_t g = Gcd(Gcd(u, v), w);
    u /= g;
    v /= g;
    w /= g;
    const std::string root = (v == 1 ? "" : std::to_string(v)) + "\u221a" + std::to_string(m);
    const std::string sqrtWord = (v == 1 ? "" : std::to_string(v) + "*") + "sqrt(" + std::to_string(m) + ")";
    const char* op = sign < 0 ? " - " : " + ";
    std::vector<std::string> texts;
    texts.push_back("(" + std::to_string(u) + op + root + ")/" + std::to_string(w));
    texts.push_back(
        "(" + std::to_string(u) + (sign < 0 ? " \u2212 " : " + ") + sqrtWord + ")/" + std::to_string(w));
    texts.push_back(FractionText(u, w) + op + FractionText(v, w) + "\u221a" + std::to_string(m));
    return texts;
}

Model BuildModel(std::int64_t A, std::int64_t B, std::int64_t C, Relation relation)
{
    const bool strict = relation == Relation::Greater || relation == Relation::Less;
    const bool positive = relation == Relation::Greater || relation == Relation::GreaterOrEqual;
    Model model;
    model.closed = !strict;
    if (A != 0) {
        const std::int64_t D = B * B - 4 * A * C;
        const bool outside = positive == (A > 0);
        if (D > 0) {
            // D = s²m by trial division, the model's own.
            std::int64_t s = 1;
            std::int64_t m = D;
            for (std::int64_t f = 2; f * f <= m; ++f) {
                while (m % (f * f) == 0) {
                    m /= f * f;
                    s *= f;
                }
            }
            // Over a positive denominator the smaller root takes the minus sign.
            std::int64_t u = -B;
            std::int64_t w = 2 * A;
            if (w < 0) {
                u = -u;
                w = -w;
            }
            const long double root = std::sqrt(static_cast<long double>(D));
            ModelRoot lo;
            ModelRoot hi;
            lo.value = (static_cast<long double>(u) - root) / static_cast<long double>(w);
            hi.value = (static_cast<long double>(u) + root) / static_cast<long double>(w);
            if (m == 1) {
                lo.exact = { FractionText(u - s, w) };
                hi.exact = { FractionText(u + s, w) };
            } else {
                lo.exact = SurdTexts(u, s, m, w, -1);
                hi.exact = SurdTexts(u, s, m, w, 1);
            }
            model.roots = { lo, hi };
            model.shape = outside ? Shape::Outside : Shape::Between;
        } else if (D == 0) {
            ModelRoot r0;
            r0.value = static_cast<long double>(-B) / static_cast<long double>(2 * A);
            r0.exact = { FractionText(-B, 2 * A) };
            model.roots = { r0 };
            model.shape = outside ? (strict ? Shape::AllExcept : Shape::Whole)
                                  : (strict ? Shape::Empty : Shape::Point);
        } else {
            model.shape = outside ? Shape::Whole : Shape::Empty;
        }
    } else if (B != 0) {
        ModelRoot r;
        r.value = static_cast<long double>(-C) / static_cast<long double>(B);
        r.exact = { FractionText(-C, B) };
        model.roots = { r };
        model.shape = positive == (B > 0) ? Shape::Above : Shape::Below;
    } else {
        const bool holds = relation == Relation::Greater ? C > 0
            : relation == Relation::GreaterOrEqual       ? C >= 0
            : relation == Relation::Less                 ? C < 0
                                                         : C <= 0;
        model.shape = holds ? Shape::Whole : Shape::Empty;
    }
    return model;
}

std::string Decimal(long double value, int decimals, bool comma)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    std::string s = text;
    if (comma) {
        for (char& c : s) {
            c = c == '.' ? ',' : c;
        }
    }
    return s;
}

// How the answer is written.
enum class Notation { Inequalities, LogicSigns, Intervals, ReversedBrackets, SetBuilder };
constexpr std::array kNotations = { Notation::Inequalities, Notation::LogicSigns, Notation::Intervals,
    Notation::ReversedBrackets, Notation::SetBuilder };
const char* NotationName(Notation notation)
{
    switch (notation) {
    case Notation::Inequalities:
        return "inequalities";
    case Notation::LogicSigns:
        return "logic signs";
    case Notation::Intervals:
        return "intervals ( )";
    case Notation::ReversedBrackets:
        return "intervals ] [";
    case Notation::SetBuilder:
        return "set-builder";
    }
    return "?";
}

// A set written down: its shape, which ends are closed, its numbers as text.
struct Written {
    Shape shape = Shape::Empty;
    bool loClosed = false;
    bool hiClosed = false;
    std::string lo; // the first number (or the only one)
    std::string hi;
    bool infinityClosed = false;
};

Written MakeSet(Shape shape, bool closed = false, std::string lo = {}, std::string hi = {})
{
    Written set;
    set.shape = shape;
    set.loClosed = closed;
    set.hiClosed = closed;
    set.lo = std::move(lo);
    set.hi = std::move(hi);
    return set;
}

std::string Render(const Written& set, Notation notation, const ModelLanguage& language)
{
    const std::string le = set.loClosed ? " \u2264 " : " < ";
    const std::string he = set.hiClosed ? " \u2264 " : " < ";
    const std::string ge = set.hiClosed ? " \u2265 " : " > ";
    const std::string geLo = set.loClosed ? " \u2265 " : " > ";
    const bool reversed = notation == Notation::ReversedBrackets;
    const std::string sep = reversed ? " ; " : (language.decimalComma ? "; " : ", ");
    const std::string minusInf = std::string(set.infinityClosed ? "[" : (reversed ? "]" : "(")) + "-\u221e";
    const std::string plusInf = std::string("+\u221e") + (set.infinityClosed ? "]" : (reversed ? "[" : ")"));
    const auto openLo = [&](bool closed) { return closed ? "[" : (reversed ? "]" : "("); };
    const auto closeHi = [&](bool closed) { return closed ? "]" : (reversed ? "[" : ")"); };
    const std::string orWord
        = notation == Notation::LogicSigns ? " \u2228 " : std::string(" ") + language.orWord + " ";
    const std::string andWord
        = notation == Notation::LogicSigns ? " \u2227 " : std::string(" ") + language.andWord + " ";

    std::string inequality;
    switch (set.shape) {
    case Shape::Outside:
        inequality = "x" + le + set.lo + orWord + "x" + ge + set.hi;
        break;
    case Shape::Between:
        inequality = notation == Notation::LogicSigns ? "x" + geLo + set.lo + andWord + "x" + he + set.hi
                                                      : set.lo + le + "x" + he + set.hi;
        break;
    case Shape::AllExcept:
        inequality = "x \u2260 " + set.lo;
        break;
    case Shape::Point:
        inequality = "x = " + set.lo;
        break;
    case Shape::Above:
        inequality = "x" + geLo + set.lo;
        break;
    case Shape::Below:
        inequality = "x" + le + set.lo;
        break;
    case Shape::Whole:
        return notation == Notation::Inequalities
            ? language.whole
            : (notation == Notation::LogicSigns ? "x \u2208 \u211d" : "\u211d");
    case Shape::Empty:
        return notation == Notation::Inequalities ? language.empty : "\u2205";
    }
    if (notation == Notation::Inequalities || notation == Notation::LogicSigns) {
        return inequality;
    }
    if (notation == Notation::SetBuilder) {
        return "{x \u2208 \u211d : " + inequality + "}";
    }
    switch (set.shape) {
    case Shape::Outside:
        return minusInf + sep + set.lo + closeHi(set.loClosed) + " \u222a " + openLo(set.hiClosed) + set.hi
            + sep + plusInf;
    case Shape::Between:
        return openLo(set.loClosed) + set.lo + sep + set.hi + closeHi(set.hiClosed);
    case Shape::AllExcept:
        return "\u211d \\ {" + set.lo + "}";
    case Shape::Point:
        return "{" + set.lo + "}";
    case Shape::Above:
        return openLo(set.loClosed) + set.lo + sep + plusInf;
    case Shape::Below:
        return minusInf + sep + set.lo + closeHi(set.loClosed);
    default:
        return inequality;
    }
}

// What the model expects for one answer.
struct Expected {
    Mistake mistake = Mistake::None; // None: right
    std::string number; // checked when not empty
};

struct Tally {
    std::size_t compared = 0;
    std::size_t agreed = 0;
    std::map<std::string, std::size_t> byKind;
    std::map<std::string, std::size_t> byLanguage;
    std::vector<std::string> disagreements;
};

class RandomCheck
{
public:
    RandomCheck(std::uint64_t seed)
        : m_random(seed)
    {
    }

    std::int64_t Uniform(std::int64_t lo, std::int64_t hi)
    {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(m_random);
    }

    // Coefficients across the whole range, with a share built to have a double root, whole or
    // fractional rational roots, a first degree or a constant, which uniform draws seldom give.
    std::array<std::int64_t, 3> DrawTriple()
    {
        const std::int64_t kind = Uniform(0, 99);
        if (kind < 12) {
            // A double root: C = B²/(4A) for a B that makes it whole and in range.
            while (true) {
                const std::int64_t A = Uniform(1, 600) * (Uniform(0, 1) == 0 ? 1 : -1);
                const std::int64_t B = Uniform(-600, 600);
                if ((B * B) % (4 * A) == 0 && std::llabs(B * B / (4 * A)) <= 600) {
                    return { A, B, B * B / (4 * A) };
                }
            }
        }
        if (kind < 17) {
            // Two roots closer than 0.01: a steep parabola whose vertex is just below the axis.
            while (true) {
                const std::int64_t A = Uniform(300, 600) * (Uniform(0, 1) == 0 ? 1 : -1);
                const std::int64_t B = Uniform(-600, 600);
                const std::int64_t C = (B * B) / (4 * A);
                const std::int64_t D = B * B - 4 * A * C;
                if (D > 0 && D * 10'000 <= A * A && std::llabs(C) <= 600) {
                    return { A, B, C };
                }
            }
        }
        if (kind < 30) {
            // (p x − q)(r x − s), scaled to hundredths within range.
            while (true) {
                const std::int64_t p = Uniform(1, 30);
                const std::int64_t r = Uniform(1, 30);
                const std::int64_t q = Uniform(-30, 30);
                const std::int64_t s = Uniform(-30, 30);
                const std::int64_t k = Uniform(0, 1) == 0 ? 1 : -1;
                const std::int64_t A = k * p * r;
                const std::int64_t B = -k * (p * s + q * r);
                const std::int64_t C = k * q * s;
                if (std::llabs(A) <= 600 && std::llabs(B) <= 600 && std::llabs(C) <= 600) {
                    return { A, B, C };
                }
            }
        }
        const std::int64_t A = kind < 35 ? 0 : Uniform(-600, 600);
        const std::int64_t B = kind < 31 ? 0 : Uniform(-600, 600);
        return { A, B, Uniform(-600, 600) };
    }

    void Check(const std::array<std::int64_t, 3>& abc, Relation relation, const std::string& answer,
        const Expected& expected, const std::string& kind)
    {
        const std::array<int, 3> hundredths
            = { static_cast<int>(abc[0]), static_cast<int>(abc[1]), static_cast<int>(abc[2]) };
        const AnswerCheck check = CheckAnswer(hundredths, relation, answer);
        ++m_tally.compared;
        ++m_tally.byKind[kind];
        ++m_tally.byLanguage[m_language];
        const bool agrees = expected.mistake == Mistake::None
            ? check.verdict == CheckVerdict::Right
            : check.verdict == CheckVerdict::Wrong && check.mistake == expected.mistake
                && (expected.number.empty() || check.number == expected.number);
        if (agrees) {
            ++m_tally.agreed;
        } else if (m_tally.disagreements.size() < 20) {
            m_tally.disagreements.push_back(std::to_string(abc[0]) + " " + std::to_string(abc[1]) + " "
                + std::to_string(abc[2]) + " " + std::string(RelationSymbol(relation)) + " [" + answer + "] "
                + kind + ": expected " + std::to_string(static_cast<int>(expected.mistake)) + " "
                + expected.number + ", got " + std::to_string(static_cast<int>(check.verdict)) + "/"
                + std::to_string(static_cast<int>(check.mistake)) + " " + check.number + " ("
                + CheckHintText(check, 1, answer) + ")");
        }
    }

    // The language of the answers checked next, for the tally.
    void Speaking(std::string language) { m_language = std::move(language); }

    const Tally& Result() const { return m_tally; }

    std::mt19937_64& Engine() { return m_random; }

private:
    std::mt19937_64 m_random;
    Tally m_tally;
    std::string m_language;
};

// The ways the model writes a root: exactly, and rounded to four decimals (the program's) or
// to two or three where that still tells it from the other root.
std::vector<std::string> RootForms(const Model& model, std::size_t which, bool comma)
{
    const ModelRoot& root = model.roots[which];
    std::vector<std::string> forms = root.exact;
    forms.push_back(Decimal(root.value, 4, comma));
    for (const int decimals : { 2, 3 }) {
        const long double d = std::strtold(Decimal(root.value, decimals, false).c_str(), nullptr);
        const long double half = 0.5L * std::pow(10.0L, -decimals);
        bool clear = true;
        for (std::size_t other = 0; other < model.roots.size(); ++other) {
            if (other != which && std::fabs(d - model.roots[other].value) <= half + 1e-9L) {
                clear = false;
            }
        }
        if (clear) {
            forms.push_back(Decimal(root.value, decimals, comma));
        }
    }
    return forms;
}

bool HasTwoRoots(Shape shape)
{
    return shape == Shape::Outside || shape == Shape::Between;
}

bool HasOneRoot(Shape shape)
{
    return shape == Shape::AllExcept || shape == Shape::Point || shape == Shape::Above
        || shape == Shape::Below;
}

// What a whole line or an empty set gets where the model has another set. Where it differs from
// the answer only at the double root, the hint names that root in the checker's own writing,
// which the model does not check.
Expected ForWholeOrEmpty(const Model& model, bool whole)
{
    if (whole) {
        if (model.shape == Shape::Empty) {
            return { Mistake::WholeNotEmpty, "" };
        }
        if (model.shape == Shape::AllExcept) {
            return { Mistake::EndIncluded, "" };
        }
        return { Mistake::WholeWrong, "" };
    }
    if (model.shape == Shape::Whole) {
        return { Mistake::EmptyNotWhole, "" };
    }
    if (model.shape == Shape::Point) {
        return { Mistake::EndExcluded, "" };
    }
    return { Mistake::EmptyWrong, "" };
}

Shape OppositeShape(Shape shape, bool strictStays, bool closed, bool& oppositeClosed)
{
    // The opposite inequality, strict as the question or not.
    oppositeClosed = strictStays ? closed : !closed;
    switch (shape) {
    case Shape::Outside:
        return Shape::Between;
    case Shape::Between:
        return Shape::Outside;
    case Shape::Above:
        return Shape::Below;
    case Shape::Below:
        return Shape::Above;
    case Shape::AllExcept: // (x − r)² > 0 against ≤ 0 or < 0
        return oppositeClosed ? Shape::Point : Shape::Empty;
    case Shape::Whole:
        return oppositeClosed ? Shape::Point : Shape::Empty;
    case Shape::Empty:
        return oppositeClosed ? Shape::Whole : Shape::AllExcept;
    case Shape::Point:
        return oppositeClosed ? Shape::Whole : Shape::AllExcept;
    }
    return shape;
}

TEST(AnswerCheckRandom, VerdictsAgreeWithAnIndependentModelAcrossTheRange)
{
    RandomCheck run(0x51AD'2027'0103ULL);
    constexpr std::array kRelations
        = { Relation::Greater, Relation::GreaterOrEqual, Relation::Less, Relation::LessOrEqual };
    std::size_t triples = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const std::array<std::int64_t, 3> abc = run.DrawTriple();
        ++triples;
        for (const Relation relation : kRelations) {
            const Model model = BuildModel(abc[0], abc[1], abc[2], relation);
            const ModelLanguage& language = kModelLanguages[run.Uniform(0, 5)];
            run.Speaking(language.code);
            const Notation notation = kNotations[run.Uniform(0, kNotations.size() - 1)];
            const bool comma = language.decimalComma;
            const auto pick = [&](const std::vector<std::string>& forms) {
                return forms[run.Uniform(0, static_cast<std::int64_t>(forms.size()) - 1)];
            };
            Written right = MakeSet(model.shape, model.closed);
            if (!model.roots.empty()) {
                right.lo = pick(RootForms(model, 0, comma));
            }
            if (model.roots.size() > 1) {
                right.hi = pick(RootForms(model, 1, comma));
            }
            if (model.shape == Shape::Above || model.shape == Shape::Below) {
                right.hiClosed = model.closed;
            }
            // Right, in every notation (the language and the forms of the numbers drawn).
            for (const Notation each : kNotations) {
                run.Check(abc, relation, Render(right, each, language), {},
                    std::string("right, ") + NotationName(each));
            }
            const std::string rootText = right.lo;

            // The sides swapped, strict as asked and not.
            for (const bool strictStays : { true, false }) {
                bool oppositeClosed = false;
                Written swapped = right;
                swapped.shape = OppositeShape(model.shape, strictStays, model.closed, oppositeClosed);
                swapped.loClosed = swapped.hiClosed = oppositeClosed;
                if (model.roots.empty()) {
                    swapped.shape = model.shape == Shape::Whole ? Shape::Empty : Shape::Whole;
                }
                Expected expected { Mistake::SidesSwapped, "" };
                if (swapped.shape == Shape::Whole || swapped.shape == Shape::Empty) {
                    expected = ForWholeOrEmpty(model, swapped.shape == Shape::Whole);
                }
                run.Check(abc, relation, Render(swapped, notation, language), expected, "sides swapped");
            }

            // The whole line and the empty set where they are not the answer.
            for (const Shape confused : { Shape::Whole, Shape::Empty }) {
                if (confused != model.shape) {
                    Written set = MakeSet(confused);
                    run.Check(abc, relation, Render(set, notation, language),
                        ForWholeOrEmpty(model, confused == Shape::Whole), "whole line or empty set confused");
                }
            }

            if (model.roots.empty()) {
                // No root: any number is wrong.
                Written invented = MakeSet(Shape::Between, false, "-1/7", "1/3");
                run.Check(abc, relation, Render(invented, notation, language), { Mistake::RootWrong, "-1/7" },
                    "a root wrong");
                continue;
            }
            if (!HasTwoRoots(model.shape) && !HasOneRoot(model.shape)) {
                // A double root with the whole line or nothing: the parts around it.
                const Shape half = Shape::Above;
                Written part = MakeSet(half, model.closed, rootText);
                const Mistake mistake = model.shape == Shape::Whole ? Mistake::NotWhole : Mistake::NotEmpty;
                run.Check(abc, relation, Render(part, notation, language), { mistake, "" },
                    "a part missing or too many");
                continue;
            }

            // A root wrong: the first root moved left by 1/7, or written with one decimal.
            {
                const ModelRoot& first = model.roots[0];
                Written moved = right;
                moved.lo = "(" + first.exact[0] + ") - 1/7";
                run.Check(abc, relation, Render(moved, notation, language), { Mistake::RootWrong, moved.lo },
                    "a root wrong");
                const std::string coarse = Decimal(first.value, 1, comma);
                const long double value = std::strtold(Decimal(first.value, 1, false).c_str(), nullptr);
                bool farFromAll = true;
                for (const ModelRoot& root : model.roots) {
                    farFromAll = farFromAll && std::fabs(value - root.value) > 1e-9L;
                }
                const bool staysInOrder = model.roots.size() < 2 || value < model.roots[1].value - 1e-9L;
                if (farFromAll && staysInOrder) {
                    moved.lo = coarse;
                    run.Check(abc, relation, Render(moved, notation, language),
                        { Mistake::RootWrong, coarse }, "a root wrong");
                }
            }

            // The first root cut off at three decimals instead of rounded, where that differs.
            {
                const ModelRoot& first = model.roots[0];
                const auto thousandths = static_cast<long long>(std::trunc(first.value * 1000.0L));
                const long double cut = static_cast<long double>(thousandths) / 1000.0L;
                const long double off = std::fabs(cut - first.value);
                bool clear = off > 0.0005L + 1e-9L && off < 0.001L - 1e-9L;
                for (std::size_t other = 1; other < model.roots.size(); ++other) {
                    clear = clear && std::fabs(cut - model.roots[other].value) > 0.001L + 1e-9L
                        && cut < model.roots[other].value;
                }
                if (clear) {
                    const long long size = thousandths < 0 ? -thousandths : thousandths;
                    char text[48];
                    std::snprintf(text, sizeof text, "%s%lld%c%03lld", first.value < 0 ? "-" : "",
                        size / 1000, comma ? ',' : '.', size % 1000);
                    Written cutOff = right;
                    cutOff.lo = text;
                    run.Check(abc, relation, Render(cutOff, notation, language),
                        { Mistake::BadlyRounded, text }, "cut off, not rounded");
                }
            }

            // The two parts joined by "and" where "or" is meant, or the reverse.
            if (HasTwoRoots(model.shape)) {
                const std::string le = model.closed ? " \u2264 " : " < ";
                const std::string ge = model.closed ? " \u2265 " : " > ";
                const std::string joined = model.shape == Shape::Outside
                    ? "x" + le + right.lo + " " + language.andWord + " x" + ge + right.hi
                    : "x" + ge + right.lo + " " + language.orWord + " x" + le + right.hi;
                run.Check(abc, relation, joined, { Mistake::WrongJoin, "" }, "parts joined the wrong way");
            }

            // The first end included or left out wrongly.
            if (model.shape != Shape::AllExcept && model.shape != Shape::Point) {
                Written toggled = right;
                toggled.loClosed = !model.closed;
                run.Check(abc, relation, Render(toggled, notation, language),
                    { model.closed ? Mistake::EndExcluded : Mistake::EndIncluded, right.lo },
                    "an end included or excluded wrongly");
            }

            // A part missing, or a part too many.
            if (model.shape == Shape::Outside) {
                Written part = MakeSet(Shape::Below, model.closed, right.lo);
                run.Check(abc, relation, Render(part, notation, language), { Mistake::MissingPart, "" },
                    "a part missing or too many");
            } else if (model.shape == Shape::Between || model.shape == Shape::Point) {
                Written part = MakeSet(Shape::Above, model.closed, right.lo);
                run.Check(abc, relation, Render(part, notation, language), { Mistake::ExtraPart, "" },
                    "a part missing or too many");
            } else if (model.shape == Shape::AllExcept) {
                Written part = MakeSet(Shape::Below, false, right.lo);
                run.Check(abc, relation, Render(part, notation, language), { Mistake::MissingPart, "" },
                    "a part missing or too many");
            }

            if (model.shape == Shape::Between && notation != Notation::LogicSigns) {
                // The ends in the wrong order.
                Written reversed = right;
                std::swap(reversed.lo, reversed.hi);
                run.Check(abc, relation, Render(reversed, notation, language), { Mistake::EndsReversed, "" },
                    "ends in the wrong order");
            }
            if ((model.shape == Shape::Outside || model.shape == Shape::Above || model.shape == Shape::Below)
                && (notation == Notation::Intervals || notation == Notation::ReversedBrackets)) {
                Written closedInfinity = right;
                closedInfinity.infinityClosed = true;
                run.Check(abc, relation, Render(closedInfinity, notation, language),
                    { Mistake::InfinityClosed, "" }, "infinity closed");
            }
            if (HasTwoRoots(model.shape)) {
                // Two decimals that fit both roots, where the roots lie that close.
                const std::string d = Decimal(model.roots[0].value, 2, false);
                const long double value = std::strtold(d.c_str(), nullptr);
                const bool inOrder = model.shape == Shape::Outside || value < model.roots[1].value - 1e-12L;
                if (std::fabs(value - model.roots[1].value) < 0.005L - 1e-9L
                    && std::fabs(value - model.roots[0].value) > 1e-12L && inOrder) {
                    Written rounded = right;
                    rounded.lo = Decimal(model.roots[0].value, 2, comma);
                    rounded.hi = model.roots[1].exact[0];
                    run.Check(abc, relation, Render(rounded, notation, language),
                        { Mistake::TooRounded, rounded.lo }, "too rounded");
                }
            }
        }
    }
    const Tally& tally = run.Result();
    for (const std::string& line : tally.disagreements) {
        ADD_FAILURE() << line;
    }
    std::cout << "random triples: " << triples << ", verdicts compared: " << tally.compared
              << ", agreeing: " << tally.agreed << "\n";
    for (const auto& [kind, count] : tally.byKind) {
        std::cout << "  " << kind << ": " << count << "\n";
    }
    for (const auto& [language, count] : tally.byLanguage) {
        std::cout << "  in " << language << ": " << count << "\n";
    }
    EXPECT_EQ(tally.agreed, tally.compared);
    // The draws reach every kind of answer.
    EXPECT_EQ(tally.byKind.size(), 15u);
}

} // namespace
