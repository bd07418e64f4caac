/*
 * Turns a pupil's written answer, such as "x < 1 or x ≥ 3", into a tree of set nodes with exact
 * numbers, or into one problem with its place in the text. The text is decoded first and tested
 * for length and emptiness, then a recursive descent parser asks the lexer for one token at a
 * time. Set rules call number rules for their bounds, and both append to the same answer, where
 * nodes and numbers refer to each other by index. A rule that fails returns nothing; the parser
 * then either goes back to a saved mark and tries another reading, or gives up once a definite
 * problem is recorded.
 */
#include "classroom/answer_reader.h"

#include "classroom/answer_lexer.h"

#include <array>
#include <string>
#include <utility>

namespace quadrivia
{
namespace
{

// The lexer's names only: its own helpers stay its own, whatever shares a unit of the build.
using answer_lexing::Char;
using answer_lexing::Decode;
using answer_lexing::Lexer;
using answer_lexing::Tok;
using answer_lexing::Token;

// Keep tests this after each operation, so no operation starts from an earlier result above it and
// a long chain of products cannot grow without bound.
constexpr std::size_t kLargestNumber = 64; // limbs of a number's parts, 2048 bits
// One counter serves both Primary and Atom, so sets and the numbers inside them share the limit,
// and with it the depth of the recursion.
constexpr int kDeepest = 64; // nested brackets, braces and words like "per"

// A node that needs no items or ends of its own, used for the empty set and the whole line.
SetNode Leaf(SetKind kind)
{
    SetNode node;
    node.kind = kind;
    return node;
}

bool IsRelation(Tok kind)
{
    return kind == Tok::Less || kind == Tok::LessEqual || kind == Tok::Greater || kind == Tok::GreaterEqual
        || kind == Tok::Equal || kind == Tok::NotEqual;
}

// The relation seen from the other side: 3 > x is x < 3.
Tok Mirrored(Tok kind)
{
    // Equal and NotEqual read the same from both sides, so they fall to the default and come back
    // unchanged.
    switch (kind) {
    case Tok::Less:
        return Tok::Greater;
    case Tok::LessEqual:
        return Tok::GreaterEqual;
    case Tok::Greater:
        return Tok::Less;
    case Tok::GreaterEqual:
        return Tok::LessEqual;
    default:
        return kind;
    }
}

// A number while it is being read: its value, whether it is a plain decimal, where it is.
struct Reading {
    Surd value;
    // Digits after the point, -1 when the number was written without one or as an expression.
    // ReadNumber settles the final value.
    int decimals = -1;
    std::size_t begin = 0; // characters
    std::size_t end = 0;
};

// One side of a comparison or end of an interval: ±∞ or a number.
struct Bound {
    // -1 for −∞, 1 for +∞, 0 for a number. When it is not 0, the only part of `number` filled in
    // is its begin, which Condition uses to place a failure.
    int infinity = 0;
    Reading number;
};

// Holds the state of one reading. A rule returns the index of its node, or nullopt; after nullopt,
// m_problem tells whether another alternative may still be tried (None) or the reading is over.
class Parser
{
public:
    explicit Parser(const std::vector<Char>& chars)
        : m_chars(chars)
        , m_lexer(chars)
    {
    }

    // To be called once per parser, because a successful reading moves m_answer out.
    AnswerReading Read()
    {
        AnswerReading reading;
        std::optional<std::size_t> root;
        // "S =" or "S:" before the set, as French and Italian pupils write it.
        if (Peek().kind == Tok::SetName) {
            const std::size_t start = m_pos;
            Next();
            if (Peek().kind == Tok::Equal || Peek().kind == Tok::Colon) {
                Next();
            } else {
                // A set name without = or : after it is put back, and Expression then fails on it,
                // so a bare "S" is not understood.
                m_pos = start;
            }
        }
        root = Expression();
        // A readable beginning is not enough: in "x < 1 )" the bracket left over makes the whole
        // answer fail.
        if (root && m_problem == ReadProblem::None && Peek().kind != Tok::End) {
            Fail(Peek().begin);
            root.reset();
        }
        if (!root || m_problem != ReadProblem::None) {
            reading.problem = m_problem == ReadProblem::None ? ReadProblem::NotUnderstood : m_problem;
            // A definite problem has its own place; otherwise the furthest character reached by
            // any attempt is reported. The index may be that of the end sentinel, which has a byte
            // too, so an answer that breaks off, like "x <", still gets an offset.
            const std::size_t at = m_problem == ReadProblem::None ? m_furthest : m_problemAt;
            reading.characterOffset = at;
            reading.byteOffset = m_chars[at].byte;
            return reading;
        }
        m_answer.root = *root;
        reading.answer = std::move(m_answer);
        return reading;
    }

private:
    // Nothing is cached: the same position may give another token after m_commaDecimal changes, so
    // a token must not be kept across such a change.
    Token Peek() const { return m_lexer.At(m_pos, m_commaDecimal); }

    Token Next()
    {
        Token token = Peek();
        m_pos = token.end;
        return token;
    }

    bool Accept(Tok kind)
    {
        const Token token = Peek();
        if (token.kind == kind) {
            m_pos = token.end;
            return true;
        }
        return false;
    }

    // Notes how far a failed attempt came. It records no problem, so other alternatives remain
    // open, and the place only ever moves forward.
    void Fail(std::size_t at) { m_furthest = std::max(m_furthest, at); }

    // The first problem wins. Once set it is never cleared, and Primary, ReadNumber and Atom
    // refuse to start, which unwinds the whole reading.
    void Problem(ReadProblem problem, std::size_t at)
    {
        if (m_problem == ReadProblem::None) {
            m_problem = problem;
            m_problemAt = at;
        }
    }

    // What a failed alternative leaves behind is taken back before the next is tried.
    struct Mark {
        std::size_t pos;
        std::size_t numbers;
        std::size_t nodes;
        bool infinityClosed;
    };
    Mark Here() const
    {
        return Mark { m_pos, m_answer.numbers.size(), m_answer.nodes.size(), m_answer.infinityClosed };
    }
    // Also drops the nodes and numbers added since the mark, so indices obtained after Here() are
    // invalid from now on. m_furthest stays, since it is meant to remember failed attempts.
    void Back(const Mark& mark)
    {
        m_pos = mark.pos;
        m_answer.numbers.resize(mark.numbers);
        m_answer.nodes.resize(mark.nodes);
        m_answer.infinityClosed = mark.infinityClosed;
    }

    // Callers keep the index and not a reference, because a later push_back may move the nodes.
    std::size_t AddNode(SetNode node)
    {
        m_answer.nodes.push_back(std::move(node));
        return m_answer.nodes.size() - 1;
    }

    // The Reading counts characters and the answer counts bytes, so both ends are converted here.
    // The end is one past the last character and may be the sentinel.
    std::size_t AddNumber(const Reading& number)
    {
        m_answer.numbers.push_back(PupilNumber {
            number.value, number.decimals, m_chars[number.begin].byte, m_chars[number.end].byte });
        return m_answer.numbers.size() - 1;
    }

    // Items of a joined node are indices into nodes, while those of a Points node are indices into
    // numbers; the kind decides which. Order matters for Difference, where right is taken from
    // left.
    std::size_t Join(SetKind kind, std::size_t left, std::size_t right)
    {
        SetNode node;
        node.kind = kind;
        node.items = { left, right };
        return AddNode(std::move(node));
    }

    // Expression := Conjunction { or Conjunction }
    std::optional<std::size_t> Expression()
    {
        // Calling Conjunction for each part makes "and" bind tighter: A or B and C is A ∪ (B ∩ C).
        // Repeated parts group to the left.
        std::optional<std::size_t> left = Conjunction();
        while (left) {
            const Tok kind = Peek().kind;
            if (kind != Tok::Or && kind != Tok::Comma && kind != Tok::Semicolon) {
                break;
            }
            Next();
            const std::optional<std::size_t> right = Conjunction();
            if (!right) {
                return std::nullopt;
            }
            left = Join(SetKind::Union, *left, *right);
            // Marks a join the pupil wrote out. Joins built by Condition or Chain, such as the one
            // for x ≠ 1, do not pass here.
            m_answer.nodes[*left].connective = true;
        }
        return left;
    }

    // Conjunction := Difference { and Difference }
    std::optional<std::size_t> Conjunction()
    {
        std::optional<std::size_t> left = Difference();
        while (left && Accept(Tok::And)) {
            const std::optional<std::size_t> right = Difference();
            if (!right) {
                return std::nullopt;
            }
            left = Join(SetKind::Intersection, *left, *right);
            m_answer.nodes[*left].connective = true;
        }
        return left;
    }

    // Difference := Primary { (\ | − before a bracket or brace) Primary }
    std::optional<std::size_t> Difference()
    {
        std::optional<std::size_t> left = Primary();
        while (left) {
            const Token token = Peek();
            // After a set a minus can only take a set away: R − {1}, R − [−2, 3].
            const Tok next = m_lexer.At(token.end, m_commaDecimal).kind;
            const bool minus = token.kind == Tok::Minus
                && (next == Tok::LBrace || next == Tok::LBracket || next == Tok::RBracket
                    || next == Tok::LParen);
            if (token.kind != Tok::SetMinus && !minus) {
                break;
            }
            Next();
            const std::optional<std::size_t> right = Primary();
            if (!right) {
                return std::nullopt;
            }
            left = Join(SetKind::Difference, *left, *right);
        }
        return left;
    }

    std::optional<std::size_t> Primary()
    {
        if (m_problem != ReadProblem::None) {
            return std::nullopt;
        }
        if (++m_depth > kDeepest) {
            // This return leaves m_depth raised, which has no effect because the recorded problem
            // ends the reading.
            Problem(ReadProblem::NotUnderstood, Peek().begin);
            return std::nullopt;
        }
        std::optional<std::size_t> node = PrimaryBody();
        if (node) {
            // A closing "only" is read and dropped, since it adds nothing to the set.
            Accept(Tok::Only);
        }
        --m_depth;
        return node;
    }

    std::optional<std::size_t> PrimaryBody()
    {
        const Token token = Peek();
        switch (token.kind) {
        case Tok::For:
        case Tok::Only:
            // The word is skipped and what follows is read as a new primary. The recursion counts
            // towards kDeepest, so a long row of such words ends in a problem.
            Next();
            return Primary();
        case Tok::Whole:
            Next();
            AcceptInReals();
            if (IsRelation(Peek().kind)) {
                // "for every x ≠ 1", as the worked solution says it: the words stand for x.
                const Tok relation = Next().kind;
                const std::optional<Bound> bound = ReadBound();
                if (!bound) {
                    return std::nullopt;
                }
                return Condition(relation, *bound);
            }
            return AddNode(Leaf(SetKind::Whole));
        case Tok::ForAll:
            Next();
            if (!Accept(Tok::X)) {
                Fail(Peek().begin);
                return std::nullopt;
            }
            AcceptInReals();
            return AddNode(Leaf(SetKind::Whole));
        case Tok::EmptySet:
            Next();
            return AddNode(Leaf(SetKind::Empty));
        case Tok::Reals:
            Next();
            return AddNode(Leaf(SetKind::Whole));
        case Tok::LBrace:
            return Braces();
        case Tok::X: {
            // Looks one token past x without moving, because Chain has to see the x itself when no
            // ∈ or ∉ follows.
            const Tok next = m_lexer.At(token.end, m_commaDecimal).kind;
            if (next == Tok::In || next == Tok::NotIn) {
                Next();
                Next();
                const std::optional<std::size_t> set = Primary();
                if (!set || next == Tok::In) {
                    return set;
                }
                // x ∉ {1} becomes the whole line without {1}.
                return Join(SetKind::Difference, AddNode(Leaf(SetKind::Whole)), *set);
            }
            return Chain();
        }
        case Tok::LParen:
        case Tok::LBracket:
        case Tok::RBracket: {
            // An opening ( may start an interval or a number, as in (1 + 2) < x. The interval is
            // tried first and its traces removed before Chain starts at the same bracket. No
            // number starts with [ or ], so those have no second reading.
            const Mark mark = Here();
            if (std::optional<std::size_t> interval = Interval()) {
                return interval;
            }
            if (m_problem != ReadProblem::None) {
                return std::nullopt;
            }
            Back(mark);
            return token.kind == Tok::LParen ? Chain() : std::nullopt;
        }
        default:
            return Chain();
        }
    }

    // "∈ ℝ" after a word for every x, or after the x of a set written {x ∈ ℝ : ...}.
    void AcceptInReals()
    {
        // Without ℝ after it the ∈ is put back too, so the caller meets it as the next token.
        const Mark mark = Here();
        if (Accept(Tok::In) && !Accept(Tok::Reals)) {
            Back(mark);
        }
    }

    // A comma between digits is first taken as a decimal comma ([1,5; 2]); when that leaves the
    // construct unreadable, every comma separates ([1,2]).
    template <typename Read> std::optional<std::size_t> EitherComma(Read read)
    {
        // In [1,2] the first attempt reads 1.2, finds no separator before the bracket and fails;
        // the second reads 1 and 2. A first attempt that succeeds is kept, so {1,5} is the single
        // point 1.5. After a definite problem there is no second attempt.
        const Mark mark = Here();
        const bool saved = m_commaDecimal;
        m_commaDecimal = true;
        std::optional<std::size_t> node = read();
        if (!node && m_problem == ReadProblem::None) {
            Back(mark);
            m_commaDecimal = false;
            node = read();
        }
        // The outer meaning of the comma returns on success and failure alike, before anything
        // after the construct is read.
        m_commaDecimal = saved;
        return node;
    }

    std::optional<std::size_t> Interval()
    {
        return EitherComma([this] { return IntervalBody(); });
    }

    // Brackets may face either way: [ at the start and ] at the end include their ends, all others
    // leave them out, so ]1; 2] excludes 1 and includes 2. The ends are not compared here;
    // `ordered` records that they were written as a pair that should rise.
    std::optional<std::size_t> IntervalBody()
    {
        const Token open = Next();
        const std::optional<Bound> lo = ReadBound();
        if (!lo) {
            return std::nullopt;
        }
        if (!Accept(Tok::Comma) && !Accept(Tok::Semicolon)) {
            Fail(Peek().begin);
            return std::nullopt;
        }
        const std::optional<Bound> hi = ReadBound();
        if (!hi) {
            return std::nullopt;
        }
        const Token close = Peek();
        if (close.kind != Tok::RParen && close.kind != Tok::RBracket && close.kind != Tok::LBracket) {
            Fail(close.begin);
            return std::nullopt;
        }
        Next();
        SetNode node;
        node.kind = SetKind::Interval;
        node.ordered = true;
        node.lo = End(*lo, open.kind == Tok::LBracket);
        node.hi = End(*hi, close.kind == Tok::RBracket);
        return AddNode(std::move(node));
    }

    // An infinite end is never stored as closed. That the pupil wrote it so, as in [1; +∞], is
    // kept once for the whole answer in infinityClosed.
    AnswerEnd End(const Bound& bound, bool closed)
    {
        AnswerEnd end;
        end.infinity = bound.infinity;
        end.closed = closed;
        if (bound.infinity != 0) {
            m_answer.infinityClosed = m_answer.infinityClosed || closed;
            end.closed = false;
        } else {
            end.number = AddNumber(bound.number);
        }
        return end;
    }

    std::optional<std::size_t> Braces()
    {
        const Mark mark = Here();
        Next();
        if (Accept(Tok::RBrace)) {
            return AddNode(Leaf(SetKind::Empty));
        }
        if (Accept(Tok::X)) {
            // {x ∈ ℝ : ...} or {x | ...}
            AcceptInReals();
            if (!Accept(Tok::Colon) && !Accept(Tok::Bar)) {
                Fail(Peek().begin);
                return std::nullopt;
            }
            const std::optional<std::size_t> inner = Expression();
            if (!inner) {
                return std::nullopt;
            }
            if (!Accept(Tok::RBrace)) {
                Fail(Peek().begin);
                return std::nullopt;
            }
            return inner;
        }
        // The brace is put back because PointsBody reads it itself, on both of EitherComma's
        // attempts. Once an x has followed the brace this line is not reached, so a failed {x |
        // ...} is not retried as a list.
        Back(mark);
        return EitherComma([this] { return PointsBody(); });
    }

    std::optional<std::size_t> PointsBody()
    {
        Next(); // {
        SetNode node;
        node.kind = SetKind::Points;
        do {
            const std::optional<Reading> number = ReadNumber();
            if (!number) {
                return std::nullopt;
            }
            // Values are added as written, without sorting or merging, so {1; 1} gives two items.
            node.items.push_back(AddNumber(*number));
        } while (Accept(Tok::Comma) || Accept(Tok::Semicolon));
        if (!Accept(Tok::RBrace)) {
            Fail(Peek().begin);
            return std::nullopt;
        }
        return AddNode(std::move(node));
    }

    // Side := x | Bound; Chain := Side Relation Side [Relation Side], with x on one side only
    // (the middle one of three).
    std::optional<std::size_t> Chain()
    {
        std::array<std::optional<Bound>, 3> sides; // empty for x
        std::array<Tok, 2> relations {};
        std::size_t count = 0;
        // 3 stands for no x seen yet, as the sides are numbered 0 to 2.
        std::size_t xAt = 3;
        while (true) {
            if (Accept(Tok::X)) {
                if (xAt != 3) {
                    Fail(Peek().begin);
                    return std::nullopt;
                }
                xAt = count;
            } else {
                sides[count] = ReadBound();
                if (!sides[count]) {
                    return std::nullopt;
                }
            }
            ++count;
            if (count == 3 || !IsRelation(Peek().kind)) {
                break;
            }
            relations[count - 1] = Next().kind;
        }
        // A lone side is no condition, so a bare "5" is not understood. Neither is 1 < 2, which
        // has no x, nor x < 1 < 2, where x is not in the middle.
        if (count < 2 || xAt == 3 || (count == 3 && xAt != 1)) {
            Fail(Peek().begin);
            return std::nullopt;
        }
        // Each relation as a condition on x: x REL bound.
        std::array<std::optional<std::size_t>, 2> conditions;
        std::array<Tok, 2> asOnX {};
        // For 1 < x ≤ 5, xAt is 1. At k = 0 the x is on the right, so < is mirrored and gives x >
        // 1; at k = 1 it is on the left and gives x ≤ 5.
        for (std::size_t k = 0; k + 1 < count; ++k) {
            const bool xLeft = xAt == k;
            const Bound& bound = *sides[xLeft ? k + 1 : k];
            asOnX[k] = xLeft ? relations[k] : Mirrored(relations[k]);
            conditions[k] = Condition(asOnX[k], bound);
            if (!conditions[k]) {
                return std::nullopt;
            }
        }
        if (count == 2) {
            return conditions[0];
        }
        // a < x < b and b > x > a are intervals whose ends must come in order.
        const auto below = [](Tok kind) { return kind == Tok::Less || kind == Tok::LessEqual; };
        const auto above = [](Tok kind) { return kind == Tok::Greater || kind == Tok::GreaterEqual; };
        // These references are taken only after both conditions were added, since adding a node
        // may move the others. They must not be used after the Join below.
        SetNode& first = m_answer.nodes[*conditions[0]];
        SetNode& second = m_answer.nodes[*conditions[1]];
        if (above(asOnX[0]) && below(asOnX[1])) {
            // The node with the lower end also takes the upper one: x > 1 and x ≤ 5 become the
            // interval from 1 to 5. The other node stays in the list with nothing pointing to it,
            // so nodes should be reached from the root and not by running through the list.
            first.hi = second.hi;
            first.ordered = true;
            return conditions[0];
        }
        if (below(asOnX[0]) && above(asOnX[1])) {
            second.hi = first.hi;
            second.ordered = true;
            return conditions[1];
        }
        // What is left includes pairs facing the same way, like 1 < x > 2, and those with = or ≠.
        // Both conditions must hold, hence the intersection.
        return Join(SetKind::Intersection, *conditions[0], *conditions[1]);
    }

    // x REL bound as a set.
    std::optional<std::size_t> Condition(Tok relation, const Bound& bound)
    {
        SetNode node;
        if (relation == Tok::Equal || relation == Tok::NotEqual) {
            if (bound.infinity != 0) {
                Fail(bound.number.begin);
                return std::nullopt;
            }
            node.kind = SetKind::Points;
            node.items = { AddNumber(bound.number) };
            const std::size_t points = AddNode(std::move(node));
            if (relation == Tok::Equal) {
                return points;
            }
            return Join(SetKind::Difference, AddNode(Leaf(SetKind::Whole)), points);
        }
        const bool closed = relation == Tok::LessEqual || relation == Tok::GreaterEqual;
        AnswerEnd end;
        end.infinity = bound.infinity;
        // Unlike End, this does not record the closed infinity: x ≤ +∞ simply gets an open end.
        end.closed = closed && bound.infinity == 0;
        if (bound.infinity == 0) {
            end.number = AddNumber(bound.number);
        }
        node.kind = SetKind::Interval;
        if (relation == Tok::Less || relation == Tok::LessEqual) {
            node.lo.infinity = -1;
            node.hi = end;
        } else {
            node.lo = end;
            node.hi.infinity = 1;
        }
        return AddNode(std::move(node));
    }

    // Bound := [+|−] ∞ | Number
    std::optional<Bound> ReadBound()
    {
        const Mark mark = Here();
        Token sign = Peek();
        int direction = 1;
        if (sign.kind == Tok::Plus || sign.kind == Tok::Minus) {
            direction = sign.kind == Tok::Minus ? -1 : 1;
            Next();
        }
        const Token token = Peek();
        if (token.kind == Tok::Infinity) {
            Next();
            Bound bound;
            bound.infinity = direction;
            bound.number.begin = sign.begin;
            return bound;
        }
        // The sign is given back because ReadNumber reads its own and includes it in the number's
        // range.
        Back(mark);
        std::optional<Reading> number = ReadNumber();
        if (!number) {
            return std::nullopt;
        }
        return Bound { 0, std::move(*number) };
    }

    // Number := [+|−] Product { (+|−) Product }
    std::optional<Reading> ReadNumber()
    {
        if (m_problem != ReadProblem::None) {
            return std::nullopt;
        }
        const std::size_t begin = Peek().begin;
        int sign = 1;
        if (Accept(Tok::Minus)) {
            sign = -1;
        } else {
            Accept(Tok::Plus);
        }
        const Token first = Peek();
        std::optional<Reading> sum = Product();
        if (!sum) {
            return std::nullopt;
        }
        // The leading sign belongs to the first product only: −2 + 3 is 1, not −5.
        if (sign < 0) {
            sum->value = Negate(sum->value);
        }
        // A plain decimal stays one only while nothing joins it.
        const bool plain = first.kind == Tok::Number && sum->end == first.end;
        sum->decimals = plain ? first.decimals : -1;
        while (true) {
            const Tok kind = Peek().kind;
            if (kind != Tok::Plus && kind != Tok::Minus) {
                break;
            }
            const std::size_t at = Next().begin;
            const std::optional<Reading> term = Product();
            if (!term) {
                return std::nullopt;
            }
            const SurdResult result
                = kind == Tok::Plus ? Add(sum->value, term->value) : Subtract(sum->value, term->value);
            if (!Keep(result, at, sum->value)) {
                return std::nullopt;
            }
            sum->decimals = -1;
            sum->end = term->end;
        }
        sum->begin = begin;
        return sum;
    }

    // Product := Factor { (× | / | nothing before √ or a bracket) Factor }
    std::optional<Reading> Product()
    {
        // ×, / and the unwritten sign rank alike and work from left to right, so 1/2(3) is 1.5 and
        // not 1/6.
        std::optional<Reading> product = Factor();
        while (product) {
            const Token token = Peek();
            const bool implicit = token.kind == Tok::Sqrt || token.kind == Tok::LParen;
            if (token.kind != Tok::Times && token.kind != Tok::Divide && !implicit) {
                break;
            }
            // Without a written sign the token is the start of the next factor itself, which
            // Factor must still find.
            if (!implicit) {
                Next();
            }
            const std::optional<Reading> factor = Factor();
            if (!factor) {
                return std::nullopt;
            }
            const SurdResult result = token.kind == Tok::Divide ? Divide(product->value, factor->value)
                                                                : Multiply(product->value, factor->value);
            if (!Keep(result, token.begin, product->value)) {
                return std::nullopt;
            }
            product->end = factor->end;
        }
        return product;
    }

    // Factor := [−] Atom, so that 2·−1 and 1/−2 read.
    std::optional<Reading> Factor()
    {
        // One minus is allowed here, and since Atom takes none, 2·−−1 fails.
        const std::size_t begin = Peek().begin;
        if (Accept(Tok::Minus)) {
            std::optional<Reading> atom = Atom();
            if (atom) {
                atom->value = Negate(atom->value);
                atom->begin = begin;
            }
            return atom;
        }
        return Atom();
    }

    // Atom := numeral | ( Number ) | √ Atom
    std::optional<Reading> Atom()
    {
        // Brackets and roots recurse through here, so this is where deep nesting of numbers is
        // stopped.
        if (m_problem != ReadProblem::None) {
            return std::nullopt;
        }
        if (++m_depth > kDeepest) {
            Problem(ReadProblem::NotUnderstood, Peek().begin);
            return std::nullopt;
        }
        std::optional<Reading> atom = AtomBody();
        --m_depth;
        return atom;
    }

    std::optional<Reading> AtomBody()
    {
        const Token token = Peek();
        switch (token.kind) {
        case Tok::Number:
            Next();
            return Reading { Surd::Of(token.value), token.decimals, token.begin, token.end };
        case Tok::LongNumber:
            Problem(ReadProblem::NumberTooLong, token.begin);
            return std::nullopt;
        case Tok::LParen: {
            Next();
            std::optional<Reading> inner = ReadNumber();
            if (!inner) {
                return std::nullopt;
            }
            if (!Accept(Tok::RParen)) {
                Fail(Peek().begin);
                return std::nullopt;
            }
            // The range is widened to the brackets, so the bytes stored later cover all that was
            // written.
            inner->begin = token.begin;
            inner->end = m_pos;
            return inner;
        }
        case Tok::Sqrt: {
            Next();
            // The root covers one atom only: √2·3 is (√2)·3, and √(2·3) needs its brackets. A
            // minus directly after √ is not read.
            std::optional<Reading> radicand = Atom();
            if (!radicand) {
                return std::nullopt;
            }
            const SurdResult root = SquareRoot(radicand->value);
            if (!Keep(root, token.begin, radicand->value)) {
                return std::nullopt;
            }
            radicand->begin = token.begin;
            return radicand;
        }
        default:
            // Only a place is noted, so a caller such as EitherComma can still try its other
            // reading.
            Fail(token.begin);
            return std::nullopt;
        }
    }

    // Takes the result of an operation at `at` into `value`, or names the problem.
    bool Keep(const SurdResult& result, std::size_t at, Surd& value)
    {
        switch (result.error) {
        case SurdError::None:
            // `value` is changed only on success, and a result that is exact but too large is
            // refused like a numeral that is too long.
            if (result.value.Limbs() > kLargestNumber) {
                Problem(ReadProblem::NumberTooLong, at);
                return false;
            }
            value = result.value;
            return true;
        case SurdError::TwoRoots:
            Problem(ReadProblem::TwoRoots, at);
            return false;
        case SurdError::DivisionByZero:
            Problem(ReadProblem::DivisionByZero, at);
            return false;
        case SurdError::RootOfNegative:
            Problem(ReadProblem::RootOfNegative, at);
            return false;
        case SurdError::RootTooLarge:
            Problem(ReadProblem::NumberTooLong, at);
            return false;
        }
        return false;
    }

    // Held by reference here and in the lexer, so the decoded characters must outlive the parser.
    const std::vector<Char>& m_chars;
    Lexer m_lexer;
    PupilAnswer m_answer;
    std::size_t m_pos = 0;
    // True outside intervals and lists, so x = 1,5 is read as 1.5.
    bool m_commaDecimal = true;
    int m_depth = 0;
    std::size_t m_furthest = 0;
    ReadProblem m_problem = ReadProblem::None;
    std::size_t m_problemAt = 0;
};

} // namespace

// The tests run from cheapest to dearest, and each leaves at once with its own problem, so the
// parser only gets decoded text of allowed length with at least one token.
AnswerReading ReadAnswer(std::string_view text)
{
    AnswerReading reading;
    // Four bytes at most a character: a longer text cannot be short enough.
    if (text.size() > 4 * kLongestAnswer) {
        reading.problem = ReadProblem::TooLong;
        return reading;
    }
    std::vector<Char> chars;
    if (const std::optional<std::size_t> bad = Decode(text, chars)) {
        reading.problem = ReadProblem::NotUtf8;
        reading.byteOffset = *bad;
        reading.characterOffset = chars.size();
        return reading;
    }
    // The sentinel is not counted; it is present after every successful Decode, so the subtraction
    // cannot wrap. Plain ASCII one character over the limit passes the byte test above and is
    // caught here.
    if (chars.size() - 1 > kLongestAnswer) {
        reading.problem = ReadProblem::TooLong;
        return reading;
    }
    const Lexer lexer(chars);
    // Text of nothing but blanks counts as empty too, because the lexer skips them before it
    // reports the end.
    if (lexer.At(0, true).kind == Tok::End) {
        reading.problem = ReadProblem::Empty;
        return reading;
    }
    return Parser(chars).Read();
}

} // namespace quadrivia
