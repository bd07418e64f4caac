/*
 * Builds one line of JSON by joining strings in a fixed member order, from a solution that is
 * already computed. The exact model supplies most members, and the window's own lines and case
 * come last, so a reader can compare the two. A helper bound to the same solution pairs exact
 * numbers with their texts, and a list template turns vectors into arrays through a callback for
 * each item.
 */
#include "classroom/explain_json.h"

#include "classroom/sentences.h"
#include "solver/solution_output.h"

#include <array>
#include <optional>
#include <vector>

namespace quadrivia
{

namespace
{

// The model's numbers: the text the worked solution writes for it, and its exact value
// (p + k·√d) / q.
class JsonNumbers
{
public:
    // Keeps a reference, so the solution must outlive this object; the root texts are made once
    // here and matched to the exact roots by index.
    explicit JsonNumbers(const WorkedSolution& w)
        : m_w(w)
        , m_rootTexts(RootTexts(w))
    {
    }

    // The value (1 + 1·√5) / 2 is written with p 1, k 1, d 5, q 2, all as plain integers, so no
    // precision is lost.
    std::string Number(const ExactNumber& x, const std::string& text) const
    {
        return "{\"text\": " + JsonString(text) + ", \"p\": " + std::to_string(x.p)
            + ", \"k\": " + std::to_string(x.k) + ", \"d\": " + std::to_string(x.d)
            + ", \"q\": " + std::to_string(x.q) + "}";
    }

    // A root, or null for an infinite end.
    std::string Root(const std::optional<ExactNumber>& x) const
    {
        if (!x) {
            return "null";
        }
        for (std::size_t k = 0; k < m_w.exact.roots.size() && k < m_rootTexts.size(); ++k) {
            if (m_w.exact.roots[k] == *x) {
                return Number(*x, m_rootTexts[k]);
            }
        }
        return Number(*x, FourDecimalText(*x)); // never: every finite end is a root
    }

    std::string End(const ExactEnd& end) const
    {
        // An infinite end is null as a whole, so "closed" appears only beside a finite abscissa.
        if (!end.at) {
            return "null";
        }
        return "{\"at\": " + Root(end.at) + ", \"closed\": " + (end.closed ? "true" : "false") + "}";
    }

private:
    const WorkedSolution& m_w;
    std::vector<std::string> m_rootTexts;
};

const char* SignName(Sign sign)
{
    return sign == Sign::Positive ? "+" : (sign == Sign::Negative ? "-" : "0");
}

// An empty vector gives "[]". The separator is joined to the callback's result, which therefore
// has to be a std::string.
template <typename Item, typename Write> std::string List(const std::vector<Item>& items, Write write)
{
    std::string out = "[";
    for (std::size_t k = 0; k < items.size(); ++k) {
        out += (k == 0 ? "" : ", ") + write(items[k]);
    }
    return out + "]";
}

} // namespace

const char* CaseName(QuadraticCase kind)
{
    switch (kind) {
    case QuadraticCase::TwoRoots:
        return "two-roots";
    case QuadraticCase::DoubleRoot:
        return "double-root";
    case QuadraticCase::NoRealRoots:
        return "no-real-roots";
    case QuadraticCase::FirstDegree:
        return "first-degree";
    case QuadraticCase::Constant:
        // Constant shares the return after the switch, which also gives every path a value.
        break;
    }
    return "constant";
}

// Here `language` only fills the "language" member; the texts come from `w`, so the caller must
// have built it for the same language.
std::string RenderJson(const WorkedSolution& w, std::uint8_t language)
{
    const ExactQuadratic& e = w.exact;
    const JsonNumbers numbers(w);
    std::string out = "{\"language\": " + JsonString(LanguageCode(language));
    out += ", \"a\": " + JsonString(w.a) + ", \"b\": " + JsonString(w.b) + ", \"c\": " + JsonString(w.c);
    out += ", \"hundredths\": [" + std::to_string(e.A) + ", " + std::to_string(e.B) + ", "
        + std::to_string(e.C) + "]";
    out += ", \"case\": " + JsonString(CaseName(w.kind));
    const bool secondDegree = e.A != 0;
    // Products of hundredths are ten-thousandths: coefficients 100, -300, 200 give 90000 - 80000 =
    // 10000, a discriminant of 1. Without a second-degree term the member stays, as null.
    out += ", \"discriminant\": "
        + (secondDegree
                ? "{\"ten_thousandths\": " + std::to_string(e.D) + ", \"text\": " + JsonString(w.D) + "}"
                : std::string("null"));
    out += ", \"roots\": " + List(e.roots, [&](const ExactNumber& root) { return numbers.Root(root); });
    out += ", \"vertex\": "
        + (secondDegree ? "{\"x\": " + numbers.Number(e.vertexX, w.vertexX)
                    + ", \"y\": " + numbers.Number(e.vertexY, w.vertexY) + "}"
                        : std::string("null"));
    out += ", \"sign_table\": " + List(e.columns, [&](const ExactColumn& column) {
        // The sign closes the object, so both shapes below must end with it.
        const std::string sign = std::string(", \"sign\": \"") + SignName(column.sign) + "\"}";
        if (column.point) {
            return "{\"at\": " + numbers.Root(column.from) + sign;
        }
        // A null "from" or "to" is an end at infinity.
        return "{\"from\": " + numbers.Root(column.from) + ", \"to\": " + numbers.Root(column.to) + sign;
    });
    constexpr std::array<std::pair<const char*, Relation>, 4> kRelations = { {
        { ">", Relation::Greater },
        { ">=", Relation::GreaterOrEqual },
        { "<", Relation::Less },
        { "<=", Relation::LessOrEqual },
    } };
    out += ", \"sets\": {";
    // The array's order is the order of the keys; a relation with no intervals gets an empty list.
    for (std::size_t k = 0; k < kRelations.size(); ++k) {
        out += (k == 0 ? "" : ", ") + JsonString(kRelations[k].first) + ": "
            + List(SolutionIntervals(e, kRelations[k].second), [&](const ExactInterval& piece) {
                  return "{\"from\": " + numbers.End(piece.from) + ", \"to\": " + numbers.End(piece.to) + "}";
              });
    }
    out += "}";
    // The window's texts with the keys of `quadrivia-cli solve --json`, and its own case.
    std::string lines = SolutionJsonOutput(w.window);
    lines.pop_back(); // its "\n"
    // `lines` is already JSON and goes in unquoted. This case comes from the window's analysis and
    // may not match the exact one written above.
    out += ", \"window\": {\"case\": " + JsonString(CaseName(w.analysis.kind))
        + ", \"differs\": " + (w.windowDiffers ? "true" : "false") + ", \"texts\": " + lines + "}";
    return out + "}\n";
}

} // namespace quadrivia
