// A practice session over seeded random runs: its verdicts against solution sets worked out here
// in whole numbers, with right answers written in several notations and wrong ones made from the
// other relations' sets; the count of right answers in a row against the rule; the drawing.
#include "classroom/practice.h"
#include "localisation/languages.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{

using namespace quadrivia;

// TheCountFollowsTheRule picks an entry with seed % 3, so the number of entries and that modulus
// have to change together.
constexpr WorksheetLevel kLevels[] = { WorksheetLevel::Easy, WorksheetLevel::Mixed, WorksheetLevel::Hard };

// The solution set of A x² + B x + C REL 0 (A, B, C the hundredths), found without the program:
// the roots as (p ± √D) / q with whole p, D, q and q > 0, and the sign of the trinomial on either
// side of them.
struct PracticeRoot {
    // The value is (p + rootSign·√d) / q. Keeping the parts whole lets two roots be compared
    // without rounding; only value() goes to floating point. q has to stay positive: that makes
    // the root with rootSign −1 the smaller of a pair, and lets the sign of p alone decide the
    // sign of a rational root.
    long long p = 0; // numerator without the root
    long long d = 0; // under the root; 0 for a rational root p / q
    int rootSign = 0; // −1, 0, +1: p − √d, p, p + √d
    long long q = 1;
    long double value() const
    {
        return (static_cast<long double>(p) + rootSign * std::sqrt(static_cast<long double>(d)))
            / static_cast<long double>(q);
    }
};

// Between them these cover what a relation on a trinomial, a line or a constant can give. The
// verdict test expects all eight to turn up, so a new shape needs that count changed as well as
// branches in SameSet and AnswerText.
enum class PracticeShape { Everywhere, Nowhere, Outside, Between, AllExcept, Only, Above, Below };

struct PracticeSet {
    PracticeShape shape = PracticeShape::Nowhere;
    // Holds the only root for AllExcept, Only, Above and Below, and the smaller of two for Outside
    // and Between. Everywhere and Nowhere leave both roots at their default 0/1, which carries no
    // meaning.
    PracticeRoot from;
    PracticeRoot to;
    // Whether the finite ends belong to the set. It is filled in for every shape but matters only
    // for Above, Below, Outside and Between; the other four shapes already say whether the root is
    // in.
    bool closed = false;
};

// Whether "sign REL 0" holds for a sign −1, 0, +1.
bool PracticeHolds(int sign, Relation relation)
{
    switch (relation) {
    case Relation::Greater:
        return sign > 0;
    case Relation::GreaterOrEqual:
        return sign >= 0;
    case Relation::Less:
        return sign < 0;
    case Relation::LessOrEqual:
        return sign <= 0;
    }
    return false;
}

int PracticeSignOf(long long v)
{
    return (v > 0) - (v < 0);
}

// Works straight on the hundredths, since multiplying the inequality by 100 keeps its set. For
// 200, -300, 100 with ≥ the discriminant is 90000 − 80000 = 10000, so the roots are (300 ∓ 100) /
// 400, that is 0.5 and 1; a is positive, the sign far from the roots fits ≥, and the result is
// Outside with closed ends.
PracticeSet Solve(const std::array<int, 3>& abc, Relation relation)
{
    const long long a = abc[0];
    const long long b = abc[1];
    const long long c = abc[2];
    const bool strict = relation == Relation::Greater || relation == Relation::Less;
    PracticeSet set;
    set.closed = !strict;
    // With only a constant left, x plays no part: −6 ≥ 0 gives Nowhere, and −6 < 0 would give
    // Everywhere.
    if (a == 0 && b == 0) {
        set.shape
            = PracticeHolds(PracticeSignOf(c), relation) ? PracticeShape::Everywhere : PracticeShape::Nowhere;
        return set;
    }
    if (a == 0) {
        // b x + c: zero at −c/b, the sign of b to its right.
        set.from = PracticeRoot { b > 0 ? -c : c, 0, 0, b > 0 ? b : -b };
        const bool right = PracticeHolds(PracticeSignOf(b), relation);
        set.shape = right ? PracticeShape::Above : PracticeShape::Below;
        return set;
    }
    const long long disc = b * b - 4 * a * c;
    const int outer = PracticeSignOf(a); // the sign far from the roots
    // Without real roots the trinomial keeps the sign of a for every x, so one test decides the
    // whole line.
    if (disc < 0) {
        set.shape = PracticeHolds(outer, relation) ? PracticeShape::Everywhere : PracticeShape::Nowhere;
        return set;
    }
    // Roots (−b ± √Δ) / (2a), written over a positive denominator.
    const long long p = a > 0 ? -b : b;
    // For a negative a both numerator and denominator change sign, which also swaps the two signs
    // of the root. That is harmless, because both roots are taken below, the smaller one first.
    const long long q = 2 * (a > 0 ? a : -a);
    // At a double root the trinomial is zero there and has the sign of a elsewhere, so the two
    // places are tested apart. For x² − 2x + 1 the relations >, ≥, <, ≤ give AllExcept,
    // Everywhere, Nowhere and Only.
    if (disc == 0) {
        set.from = PracticeRoot { p, 0, 0, q };
        const bool outside = PracticeHolds(outer, relation);
        const bool atRoot = PracticeHolds(0, relation);
        set.shape = outside ? (atRoot ? PracticeShape::Everywhere : PracticeShape::AllExcept)
                            : (atRoot ? PracticeShape::Only : PracticeShape::Nowhere);
        return set;
    }
    set.from = PracticeRoot { p, disc, -1, q };
    set.to = PracticeRoot { p, disc, +1, q };
    // Between two distinct roots the sign is the opposite of the outer one. Neither sign is zero,
    // so any relation holds on exactly one of the two parts, and a single test chooses between
    // them.
    set.shape = PracticeHolds(outer, relation) ? PracticeShape::Outside : PracticeShape::Between;
    return set;
}

// Meant for sets from the same three coefficients. Rational parts are compared by
// cross-multiplying, so 1/2 equals 50/100, but d is compared as it stands: (1 + √2)/1 and (2 +
// √8)/2 would count as different.
bool SameSet(const PracticeSet& x, const PracticeSet& y)
{
    auto same = [](const PracticeRoot& r, const PracticeRoot& s) {
        return r.p * s.q == s.p * r.q && r.d == s.d && r.rootSign == s.rootSign;
    };
    if (x.shape != y.shape) {
        return false;
    }
    switch (x.shape) {
    case PracticeShape::Everywhere:
    case PracticeShape::Nowhere:
        return true;
    // closed is left out here on purpose: it follows the relation, while the shape alone already
    // settles whether the root belongs.
    case PracticeShape::AllExcept:
    case PracticeShape::Only:
        return same(x.from, y.from);
    case PracticeShape::Above:
    case PracticeShape::Below:
        return same(x.from, y.from) && x.closed == y.closed;
    case PracticeShape::Outside:
    case PracticeShape::Between:
        return same(x.from, y.from) && same(x.to, y.to) && x.closed == y.closed;
    }
    return false;
}

// How an answer is written: the inequalities in English or Italian, intervals as English or
// French books write them; numbers as square-root forms or as four decimals.
struct PracticeNotation {
    bool intervals = false;
    bool french = false;
    bool decimals = false;
};

// Fractions and root forms are left unreduced, so the smaller root of 2x² − 3x + 1 is written
// "(300 - sqrt(10000))/400" rather than 0.5. The checker therefore has to work out values and
// cannot just compare text.
std::string NumberText(const PracticeRoot& r, const PracticeNotation& n)
{
    if (n.decimals) {
        char buffer[64];
        // The rounded value still has to be judged Right by the verdict test, so the checker must
        // allow for four decimals, as with 0.3333 for 1/3.
        std::snprintf(buffer, sizeof buffer, "%.4Lf", r.value());
        std::string text = buffer;
        // printf keeps the minus of a negative value that rounds to zero: −0.00003 would come out
        // as "-0.0000".
        if (text == "-0.0000") {
            text = "0.0000";
        }
        // A decimal comma can't be confused with the separator between ends, because AnswerText
        // uses a semicolon in the French style.
        if (n.french) {
            text[text.find('.')] = ',';
        }
        return text;
    }
    const std::string over = "/" + std::to_string(r.q);
    if (r.d == 0 || r.rootSign == 0) {
        return std::to_string(r.p) + over;
    }
    return "(" + std::to_string(r.p) + (r.rootSign < 0 ? " - " : " + ") + "sqrt(" + std::to_string(r.d) + "))"
        + over;
}

// For x ≤ 0.5 or x ≥ 1 in decimals the interval form is "(-∞, 0.5000] ∪ [1.0000, +∞)", and in the
// French style "]-∞ ; 0,5000] ∪ [1,0000 ; +∞[". The italian flag changes only the inequality forms
// of Everywhere, Nowhere and Outside.
std::string AnswerText(const PracticeSet& set, const PracticeNotation& n, bool italian)
{
    const std::string from = NumberText(set.from, n);
    const std::string to = NumberText(set.to, n);
    const std::string lt = set.closed ? " <= " : " < ";
    const std::string gt = set.closed ? " >= " : " > ";
    const std::string sep = n.french ? " ; " : ", ";
    const std::string minusInf = n.french ? "]-\u221e" : "(-\u221e";
    const std::string plusInf = n.french ? "+\u221e[" : "+\u221e)";
    const std::string openL = n.french ? "]" : "(";
    const std::string openR = n.french ? "[" : ")";
    // Despite their names these are the brackets for any finite end: square facing inwards when
    // the end belongs to the set, otherwise the open bracket of the chosen style. Infinite ends
    // have their own text and stay open.
    const std::string closedL = set.closed ? "[" : openL;
    const std::string closedR = set.closed ? "]" : openR;
    switch (set.shape) {
    case PracticeShape::Everywhere:
        return n.intervals ? "\u211d" : (italian ? "R" : "all real numbers");
    case PracticeShape::Nowhere:
        return n.intervals ? "\u2205" : (italian ? "\u2205" : "no solution");
    case PracticeShape::AllExcept:
        // The missing root always gets open brackets, whatever closed says.
        return n.intervals ? minusInf + sep + from + openR + " \u222a " + openL + from + sep + plusInf
                           : "x \u2260 " + from;
    case PracticeShape::Only:
        return n.intervals ? "{" + from + "}" : "x = " + from;
    case PracticeShape::Above:
        return n.intervals ? closedL + from + sep + plusInf : "x" + gt + from;
    case PracticeShape::Below:
        return n.intervals ? minusInf + sep + from + closedR : "x" + lt + from;
    case PracticeShape::Outside:
        return n.intervals ? minusInf + sep + from + closedR + " \u222a " + closedL + to + sep + plusInf
                           : "x" + lt + from + (italian ? " o " : " or ") + "x" + gt + to;
    case PracticeShape::Between:
        return n.intervals ? closedL + from + sep + to + closedR : from + lt + "x" + lt + to;
    }
    return {};
}

// The relation whose set is the other x: > and ≤, ≥ and <.
Relation Complement(Relation r)
{
    switch (r) {
    case Relation::Greater:
        return Relation::LessOrEqual;
    case Relation::GreaterOrEqual:
        return Relation::Less;
    case Relation::Less:
        return Relation::GreaterOrEqual;
    case Relation::LessOrEqual:
        return Relation::Greater;
    }
    return r;
}

// The same direction with the ends the other way: > and ≥, < and ≤.
Relation OtherEnds(Relation r)
{
    switch (r) {
    case Relation::Greater:
        return Relation::GreaterOrEqual;
    case Relation::GreaterOrEqual:
        return Relation::Greater;
    case Relation::Less:
        return Relation::LessOrEqual;
    case Relation::LessOrEqual:
        return Relation::Less;
    }
    return r;
}

TEST(PracticeSession, VerdictsAgreeWithTheSetsWorkedOutHere)
{
    // A fixed seed of its own keeps the choice of notation repeatable and apart from the sessions'
    // drawing.
    SeededGenerator choices(0x5eed'0001);
    int right = 0;
    int wrong = 0;
    std::set<PracticeShape> shapesSeen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (const WorksheetLevel level : kLevels) {
            PracticeSession session(seed * 7919, level);
            for (int round = 0; round < 40; ++round, session.next()) {
                // A reference into the session, read again after check() below. It relies on
                // check() leaving the exercise in place; next() runs only in the loop header, once
                // the round is done with it.
                const PracticeExercise& ex = session.exercise();
                const PracticeSet expected = Solve(ex.hundredths, ex.relation);
                shapesSeen.insert(expected.shape);
                PracticeNotation notation;
                notation.intervals = choices.below(2) == 1;
                // The French style exists only for intervals. The && also skips the draw when
                // intervals are off, so reordering these lines changes every later choice of the
                // run.
                notation.french = notation.intervals && choices.below(2) == 1;
                notation.decimals = choices.below(2) == 1;
                const bool italian = choices.below(2) == 1;
                const std::string context = InequalityText(ex) + " [" + std::to_string(ex.hundredths[0]) + ","
                    + std::to_string(ex.hundredths[1]) + "," + std::to_string(ex.hundredths[2]) + "] ";

                const std::string good = AnswerText(expected, notation, italian);
                EXPECT_EQ(session.check(good).verdict, CheckVerdict::Right) << context << good;
                ++right;

                // The complement stands for solving the opposite inequality, the other for getting
                // only the ends wrong. A complement always differs from the expected set, so each
                // round gives at least one wrong answer.
                for (const Relation other : { Complement(ex.relation), OtherEnds(ex.relation) }) {
                    const PracticeSet otherSet = Solve(ex.hundredths, other);
                    if (SameSet(otherSet, expected)) {
                        continue; // no roots: > and ≥ have the same set
                    }
                    const std::string bad = AnswerText(otherSet, notation, italian);
                    // The exercise was already answered correctly above, so this also requires
                    // check() to go on judging answers after that.
                    const AnswerCheck verdict = session.check(bad);
                    EXPECT_EQ(verdict.verdict, CheckVerdict::Wrong) << context << bad;
                    EXPECT_NE(verdict.mistake, Mistake::None) << context << bad;
                    ++wrong;
                }
            }
        }
    }
    RecordProperty("right_answers", right);
    RecordProperty("wrong_answers", wrong);
    // Every shape of set came up, so every branch above met the checker.
    EXPECT_EQ(shapesSeen.size(), 8u);
    // 12 seeds × 3 levels × 40 rounds make 1440 right answers. The wrong ones start from the same
    // number and pass it as soon as one exercise has ends that matter.
    EXPECT_GT(right, 1000);
    EXPECT_GT(wrong, right);
}

TEST(PracticeSession, TheCountFollowsTheRule)
{
    // Random actions on random sessions, against the rule as the header states it.
    SeededGenerator actions(0xc0ffee);
    for (std::uint64_t seed = 100; seed < 130; ++seed) {
        PracticeSession session(seed, kLevels[seed % 3]);
        // expected and settled are a small model of the rule. The first right answer, wrong answer
        // or shown solution settles an exercise; later ones leave the count alone. Right, right,
        // next, wrong, right gives 1, 1, 1, 0, 0.
        int expected = 0;
        bool settled = false;
        for (int step = 0; step < 60; ++step) {
            const PracticeExercise& ex = session.exercise();
            const PracticeSet set = Solve(ex.hundredths, ex.relation);
            // Two of the six values lead to a right answer, so that counts above one have a chance
            // to build up before a reset.
            switch (actions.below(6)) {
            case 0:
            case 1: {
                const AnswerCheck c = session.check(AnswerText(set, PracticeNotation {}, false));
                // An assertion that ends the test, since after one mismatch the model and the
                // session would no longer be in step.
                ASSERT_EQ(c.verdict, CheckVerdict::Right);
                if (!settled) {
                    ++expected;
                }
                settled = true;
                break;
            }
            case 2: {
                const AnswerCheck c = session.check(
                    AnswerText(Solve(ex.hundredths, Complement(ex.relation)), PracticeNotation {}, false));
                ASSERT_EQ(c.verdict, CheckVerdict::Wrong);
                if (!settled) {
                    expected = 0;
                }
                settled = true;
                break;
            }
            case 3: {
                // Text that can't be read changes neither the count nor settled, so the exercise
                // can still be won afterwards.
                const AnswerCheck c = session.check("x < ) 3 (");
                ASSERT_EQ(c.verdict, CheckVerdict::Unreadable);
                break;
            }
            case 4: {
                const std::string text = session.showWorkedSolution(TextTables(), English);
                ASSERT_FALSE(text.empty());
                // Looking at the solution costs the count only while the exercise is open; after a
                // right answer it is free.
                if (!settled) {
                    expected = 0;
                }
                settled = true;
                break;
            }
            default:
                // Moving on keeps the count, even when the exercise was left unsettled.
                session.next();
                settled = false;
                break;
            }
            ASSERT_EQ(session.rightInARow(), expected) << "seed " << seed << " step " << step;
            ASSERT_EQ(session.settled(), settled);
        }
    }
}

TEST(PracticeSession, ASeedGivesItsExercisesAgainAndTheChoicesHold)
{
    for (const WorksheetLevel level : kLevels) {
        PracticeSession first(42, level);
        PracticeSession again(42, level);
        PracticeSession other(43, level);
        std::set<std::array<int, 3>> trinomials;
        int differs = 0;
        std::set<Relation> relations;
        for (int i = 0; i < 150; ++i) {
            EXPECT_EQ(first.exercise(), again.exercise());
            differs += first.exercise() == other.exercise() ? 0 : 1;
            trinomials.insert(first.exercise().hundredths);
            relations.insert(first.exercise().relation);
            for (const int h : first.exercise().hundredths) {
                // In hundredths, so no coefficient goes beyond 6 in size.
                EXPECT_LE(std::abs(h), 600);
            }
            first.next();
            again.next();
            other.next();
        }
        EXPECT_GT(differs, 140);
        EXPECT_EQ(relations.size(), kRelations.size()); // left open, every relation comes up
        EXPECT_GE(trinomials.size(), 100u); // a sheet's worth without a repeat
    }
    PracticeSession session(7, WorksheetLevel::Easy, Relation::LessOrEqual);
    for (const Relation chosen : kRelations) {
        session.setRelation(chosen);
        for (int i = 0; i < 20; ++i, session.next()) {
            // Checked before the first next(), so setRelation() has to put the new relation on the
            // current exercise too, not just on those to come. The setLevel() call for the easy
            // level below is held to the same.
            EXPECT_EQ(session.exercise().relation, chosen);
        }
    }
    // The easy level is of the second degree throughout; the mixed one has a few of the first.
    bool firstDegree = false;
    session.setLevel(WorksheetLevel::Mixed);
    for (int i = 0; i < 400; ++i, session.next()) {
        firstDegree = firstDegree || session.exercise().hundredths[0] == 0;
    }
    EXPECT_TRUE(firstDegree);
    session.setLevel(WorksheetLevel::Easy);
    for (int i = 0; i < 200; ++i, session.next()) {
        EXPECT_NE(session.exercise().hundredths[0], 0);
    }
}

TEST(PracticeSession, InequalityTextAsATeacherWritesIt)
{
    struct Case {
        std::array<int, 3> abc;
        Relation relation;
        const char* text;
    };
    // The cases fix the details of the text: a coefficient of 1 is not written, zero terms vanish,
    // decimals lose their trailing zeros (50 gives 0.5), and a minus is spaced between terms but
    // joined to the first one.
    const Case cases[] = {
        { { 200, -300, 100 }, Relation::GreaterOrEqual, "2x\u00B2 \u2212 3x + 1 \u2265 0" },
        { { -100, 0, 425 }, Relation::Less, "\u2212x\u00B2 + 4.25 < 0" },
        { { 50, 100, 0 }, Relation::LessOrEqual, "0.5x\u00B2 + x \u2264 0" },
        { { 0, -100, 50 }, Relation::Greater, "\u2212x + 0.5 > 0" },
        { { 0, 0, -600 }, Relation::GreaterOrEqual, "\u22126 \u2265 0" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InequalityText({ c.abc, c.relation }), c.text);
    }
}

TEST(PracticeSession, TheWorkedSolutionSolvesTheExercisesSign)
{
    // Strict signs as the window solves them; ≥ and ≤ with their own sets, drawn across levels.
    const TextTables tables;
    PracticeSession session(314, WorksheetLevel::Hard);
    for (int i = 0; i < 40; ++i, session.next()) {
        const PracticeExercise ex = session.exercise();
        const std::string text = PracticeWorkedSolution(ex, tables, English);
        std::string trinomial = InequalityText(ex);
        // Cuts the relation off the end, counting bytes: the symbol itself plus three for the two
        // spaces and the 0. For "2x² − 3x + 1 ≥ 0" that leaves "2x² − 3x + 1", to which each
        // relation is then added.
        trinomial.resize(trinomial.size() - RelationSymbol(ex.relation).size() - 3);
        const bool closed = ex.relation == Relation::GreaterOrEqual || ex.relation == Relation::LessOrEqual;
        // Both strict signs must appear for every exercise, while ≥ and ≤ must appear together for
        // a non-strict one and not at all for a strict one.
        EXPECT_NE(text.find(trinomial + " > 0"), std::string::npos) << text;
        EXPECT_NE(text.find(trinomial + " < 0"), std::string::npos) << text;
        EXPECT_EQ(text.find(trinomial + " \u2265 0") != std::string::npos, closed) << text;
        EXPECT_EQ(text.find(trinomial + " \u2264 0") != std::string::npos, closed) << text;
    }
    // (x − 1)² ≤ 0 holds at the double root alone, so the text has to name a single point instead
    // of an interval.
    const PracticeExercise square { { 100, -200, 100 }, Relation::LessOrEqual };
    EXPECT_NE(PracticeWorkedSolution(square, tables, Italian)
                  .find("x\u00B2 \u2212 2x + 1 \u2264 0 \u00E8 verificata per x = 1"),
        std::string::npos);
    EXPECT_NE(
        PracticeWorkedSolution(square, tables, French), PracticeWorkedSolution(square, tables, English));
}

TEST(PracticeSession, TheClassroomLanguageOfAWindowLanguage)
{
    struct Case {
        std::uint8_t index;
        std::string file;
        std::uint8_t classroom;
    };
    const Case cases[] = {
        { Italian, "", Italian },
        { English, "qdvdeutsch.lng", English },
        { French, "", French },
        { Loaded, "qdvespa\xF1ol.lng", SpanishRequest },
        { Loaded, "/usr/share/quadrivia/lang/qdvportugu\xEAs.lng", PortugueseRequest },
        { Loaded, "C:\\Lingue\\qdvdeutsch.lng", GermanRequest },
        { Loaded, "lang:qdvdeutsch.lng", GermanRequest },
        { Loaded, "qdvnederlands.lng", English },
        { Loaded, "qdvdeutsch.lng.bak", English },
        { Loaded, "QDVDEUTSCH.LNG", English },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassroomLanguageFor(c.index, c.file), c.classroom) << c.file;
    }
}

} // namespace
