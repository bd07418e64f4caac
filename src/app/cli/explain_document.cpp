/*
 * Turns a worked solution, whose numbers arrive already formatted as text, into a document of
 * headings, paragraphs, one sign table and the program's own lines. The wording comes from one
 * table of sentence templates per language, and the case of the trinomial decides which templates
 * are used. Each template is first filled with named values and then cut at its "$" marks into
 * plain and mathematical spans; this order matters, because a filled-in value may bring "$" marks
 * of its own. No number is computed here: signs and cases are taken from the solution, so the text
 * follows the solver even where a rounded number looks different.
 */
#include "explain_document.h"

#include "localisation/cp1252.h"
#include "localisation/text_tables.h"

#include <array>
#include <map>
#include <string_view>

namespace quadrivia::cli
{

namespace
{

// The sentences of a worked solution in one language. "{name}" is filled in from the worked
// solution; "$...$" marks mathematics.
struct Phrases {
    // Copied to the document's lang, while title below becomes its title.
    const char* lang;
    const char* title;
    const char* headInequalities;
    const char* headDiscriminant;
    const char* headRoots;
    const char* headGraph;
    const char* headSigns;
    const char* headSolutions;
    const char* secondDegree;
    const char* firstDegree;
    const char* constant;
    const char* discriminantPositive;
    const char* discriminantZero;
    const char* discriminantNegative;
    // This and the next are added after the sentence on the sign of Δ when its printed value hides
    // that sign.
    const char* hairAboveZero;
    const char* hairBelowZero;
    const char* twoRoots;
    const char* doubleRoot;
    const char* noRoots;
    const char* firstDegreeRoot;
    const char* opensUp;
    const char* opensDown;
    const char* lineRising;
    const char* lineFalling;
    const char* lineAbove;
    const char* lineBelow;
    const char* lineOnAxis;
    // The rule printed under the sign table, one for each case; the constant case has two,
    // signsConstant and signsZero.
    const char* signsTwoRoots;
    const char* signsDoubleRoot;
    const char* signsNoRoots;
    const char* signsFirstDegree;
    const char* signsConstant;
    const char* signsZero;
    const char* everyX; // the sign table's one column when it has no root
    // Its {set} receives one of the set... phrases below, already filled in. neverHolds has no
    // {set}, since it names the empty set itself.
    const char* holds;
    const char* neverHolds;
    // The set phrases know only {from}, {to} and {iv}, which SetText supplies; the values of the
    // whole solution, such as {a}, are not available to them.
    const char* setOutside;
    const char* setBetween;
    const char* setAllExcept;
    const char* setEverywhere;
    const char* setAbove;
    const char* setBelow;
    const char* intervalOpen; // "(" or "]"
    const char* intervalClose; // ")" or "["
    const char* intervalSeparator; // ", " or " ; "
    const char* programWords;
};

// The entries are matched to the fields of Phrases by position alone. All are strings, so two
// swapped entries still compile and only show in the output, and an entry left out shifts the
// later ones and leaves the last field null. Neighbouring literals without a comma between them
// form one entry.
constexpr Phrases kItalian = {
    "it",
    "Soluzione svolta",
    "Le disequazioni",
    "Il discriminante",
    "Le radici",
    "Il grafico",
    "Segno del trinomio",
    "Soluzioni",
    "Risolviamo ${gt}$ e ${lt}$, con $a = {a}$, $b = {b}$, $c = {c}$. Il segno del trinomio dipende dalle "
    "radici dell'equazione associata ${eq}$.",
    "Risolviamo ${gt}$ e ${lt}$. Poiché $a = 0$, la disequazione è di primo grado: il binomio $bx + c$ con "
    "$b = {b}$, $c = {c}$.",
    "Risolviamo ${gt}$ e ${lt}$. Poiché $a = 0$ e $b = 0$, il trinomio si riduce alla costante $c = {c}$: il "
    "suo segno non dipende da x.",
    "$Δ > 0$: l'equazione ha due radici reali distinte.",
    "$Δ = 0$: l'equazione ha una radice doppia (due radici reali coincidenti).",
    "$Δ < 0$: l'equazione non ha radici reali.",
    "Δ si legge 0.0000, ma calcolato con i coefficienti come il programma li conserva (in singola "
    "precisione) "
    "è un numero positivo piccolissimo, e il programma segue quel segno.",
    "Δ si legge 0.0000, ma calcolato con i coefficienti come il programma li conserva (in singola "
    "precisione) "
    "è un numero negativo piccolissimo, e il programma segue quel segno.",
    "$x = (−b ± √Δ) / (2a) = {rootSub}$, con $√Δ = {sqrtD}$: $x₁ = {x1}$ e $x₂ = {x2}$.",
    "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
    "Non ci sono radici reali: la parabola non interseca l'asse x.",
    "Da $bx + c = 0$ si ricava $x = −c / b = {rSub} = {r}$.",
    "Poiché $a = {a} > 0$, la parabola ${y}$ ha la concavità rivolta verso l'alto; il vertice è "
    "$V = (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
    "Poiché $a = {a} < 0$, la parabola ${y}$ ha la concavità rivolta verso il basso; il vertice è "
    "$V = (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
    "Il grafico ${y}$ è una retta crescente, perché $b = {b} > 0$; interseca l'asse x in $x = {r}$.",
    "Il grafico ${y}$ è una retta decrescente, perché $b = {b} < 0$; interseca l'asse x in $x = {r}$.",
    "Il grafico ${y}$ è una retta orizzontale sopra l'asse x.",
    "Il grafico ${y}$ è una retta orizzontale sotto l'asse x.",
    "Il grafico ${y}$ è l'asse x stesso.",
    "Il trinomio ha il segno di a all'esterno delle radici e il segno opposto tra le radici.",
    "Il trinomio ha il segno di a per ogni x diverso dalla radice doppia, dove si annulla.",
    "Il trinomio ha il segno di a per ogni x.",
    "Il binomio ha il segno di b a destra della sua radice e il segno opposto a sinistra.",
    "Il trinomio ha il segno di c per ogni x.",
    "Il trinomio vale 0 per ogni x.",
    "ogni x",
    "${ineq}$ è verificata per {set}.",
    "${ineq}$ non è verificata per nessun x: l'insieme delle soluzioni è $∅$.",
    "$x < {from}$ o $x > {to}$, cioè $x ∈ {iv}$",
    "${from} < x < {to}$, cioè $x ∈ {iv}$",
    "ogni $x ≠ {from}$, cioè $x ∈ {iv}$",
    "ogni x reale, cioè $x ∈ ℝ$",
    "$x > {from}$, cioè $x ∈ {iv}$",
    "$x < {from}$, cioè $x ∈ {iv}$",
    "(",
    ")",
    ", ",
    "Con le parole del programma:",
};

// Also the table used for any language code other than Italian and French. A translation may place
// the {name} marks in a different order, but the names must be spelled as in BuildExplanation and
// SetText.
constexpr Phrases kEnglish = {
    "en",
    "Worked solution",
    "The inequalities",
    "The discriminant",
    "The roots",
    "The graph",
    "Sign of the trinomial",
    "Solutions",
    "We solve ${gt}$ and ${lt}$, with $a = {a}$, $b = {b}$, $c = {c}$. The sign of the trinomial depends on "
    "the roots of the associated equation ${eq}$.",
    "We solve ${gt}$ and ${lt}$. Since $a = 0$, the inequality is of the first degree: the binomial $bx + c$ "
    "with $b = {b}$, $c = {c}$.",
    "We solve ${gt}$ and ${lt}$. Since $a = 0$ and $b = 0$, the trinomial reduces to the constant $c = {c}$: "
    "its sign does not depend on x.",
    "$Δ > 0$: the equation has two distinct real roots.",
    "$Δ = 0$: the equation has one double root (two equal real roots).",
    "$Δ < 0$: the equation has no real roots.",
    "Δ reads 0.0000, but computed from the coefficients as the program holds them (in single precision) it "
    "is "
    "a tiny positive number, and the program goes by that sign.",
    "Δ reads 0.0000, but computed from the coefficients as the program holds them (in single precision) it "
    "is "
    "a tiny negative number, and the program goes by that sign.",
    "$x = (−b ± √Δ) / (2a) = {rootSub}$, with $√Δ = {sqrtD}$: $x₁ = {x1}$ and $x₂ = {x2}$.",
    "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
    "There are no real roots: the parabola does not meet the x-axis.",
    "From $bx + c = 0$ we get $x = −c / b = {rSub} = {r}$.",
    "Since $a = {a} > 0$, the parabola ${y}$ opens upwards; its vertex is "
    "$V = (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
    "Since $a = {a} < 0$, the parabola ${y}$ opens downwards; its vertex is "
    "$V = (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
    "The graph ${y}$ is a rising straight line, since $b = {b} > 0$; it crosses the x-axis at $x = {r}$.",
    "The graph ${y}$ is a falling straight line, since $b = {b} < 0$; it crosses the x-axis at $x = {r}$.",
    "The graph ${y}$ is a horizontal line above the x-axis.",
    "The graph ${y}$ is a horizontal line below the x-axis.",
    "The graph ${y}$ is the x-axis itself.",
    "The trinomial has the sign of a outside the roots and the opposite sign between them.",
    "The trinomial has the sign of a for every x other than the double root, where it is zero.",
    "The trinomial has the sign of a for every x.",
    "The binomial has the sign of b to the right of its root and the opposite sign to its left.",
    "The trinomial has the sign of c for every x.",
    "The trinomial is 0 for every x.",
    "every x",
    "${ineq}$ holds for {set}.",
    "${ineq}$ holds for no x: its solution set is $∅$.",
    "$x < {from}$ or $x > {to}$, that is $x ∈ {iv}$",
    "${from} < x < {to}$, that is $x ∈ {iv}$",
    "every $x ≠ {from}$, that is $x ∈ {iv}$",
    "every real x, that is $x ∈ ℝ$",
    "$x > {from}$, that is $x ∈ {iv}$",
    "$x < {from}$, that is $x ∈ {iv}$",
    "(",
    ")",
    ", ",
    "In the program's words:",
};

// French differs in notation as well as in words: open intervals are written ]1 ; 3[, coordinates
// are separated by a semicolon and the vertex is called S instead of V.
constexpr Phrases kFrench = {
    "fr",
    "Solution détaillée",
    "Les inéquations",
    "Le discriminant",
    "Les racines",
    "Le graphique",
    "Signe du trinôme",
    "Solutions",
    "On résout ${gt}$ et ${lt}$, avec $a = {a}$, $b = {b}$, $c = {c}$. Le signe du trinôme dépend des "
    "racines "
    "de l'équation associée ${eq}$.",
    "On résout ${gt}$ et ${lt}$. Comme $a = 0$, l'inéquation est du premier degré : le binôme $bx + c$ avec "
    "$b = {b}$, $c = {c}$.",
    "On résout ${gt}$ et ${lt}$. Comme $a = 0$ et $b = 0$, le trinôme se réduit à la constante $c = {c}$ : "
    "son signe ne dépend pas de x.",
    "$Δ > 0$ : l'équation a deux racines réelles distinctes.",
    "$Δ = 0$ : l'équation a une racine double (deux racines réelles égales).",
    "$Δ < 0$ : l'équation n'a pas de racine réelle.",
    "Δ s'écrit 0.0000, mais calculé avec les coefficients tels que le programme les garde (en simple "
    "précision) c'est un nombre positif minuscule, et le programme suit ce signe.",
    "Δ s'écrit 0.0000, mais calculé avec les coefficients tels que le programme les garde (en simple "
    "précision) c'est un nombre négatif minuscule, et le programme suit ce signe.",
    "$x = (−b ± √Δ) / (2a) = {rootSub}$, avec $√Δ = {sqrtD}$ : $x₁ = {x1}$ et $x₂ = {x2}$.",
    "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
    "Il n'y a pas de racine réelle : la parabole ne coupe pas l'axe des abscisses.",
    "De $bx + c = 0$ on tire $x = −c / b = {rSub} = {r}$.",
    "Comme $a = {a} > 0$, la parabole ${y}$ est tournée vers le haut ; son sommet est "
    "$S = (−b / (2a) ; −Δ / (4a)) = ({vx} ; {vy})$.",
    "Comme $a = {a} < 0$, la parabole ${y}$ est tournée vers le bas ; son sommet est "
    "$S = (−b / (2a) ; −Δ / (4a)) = ({vx} ; {vy})$.",
    "Le graphique ${y}$ est une droite croissante, car $b = {b} > 0$ ; elle coupe l'axe des abscisses en "
    "$x = {r}$.",
    "Le graphique ${y}$ est une droite décroissante, car $b = {b} < 0$ ; elle coupe l'axe des abscisses en "
    "$x = {r}$.",
    "Le graphique ${y}$ est une droite horizontale au-dessus de l'axe des abscisses.",
    "Le graphique ${y}$ est une droite horizontale au-dessous de l'axe des abscisses.",
    "Le graphique ${y}$ est l'axe des abscisses lui-même.",
    "Le trinôme a le signe de a à l'extérieur des racines et le signe contraire entre les racines.",
    "Le trinôme a le signe de a pour tout x autre que la racine double, où il s'annule.",
    "Le trinôme a le signe de a pour tout x.",
    "Le binôme a le signe de b à droite de sa racine et le signe contraire à gauche.",
    "Le trinôme a le signe de c pour tout x.",
    "Le trinôme vaut 0 pour tout x.",
    "tout x",
    "${ineq}$ est vérifiée pour {set}.",
    "${ineq}$ n'est vérifiée pour aucun x : l'ensemble des solutions est $∅$.",
    "$x < {from}$ ou $x > {to}$, c'est-à-dire $x ∈ {iv}$",
    "${from} < x < {to}$, c'est-à-dire $x ∈ {iv}$",
    "tout $x ≠ {from}$, c'est-à-dire $x ∈ {iv}$",
    "tout x réel, c'est-à-dire $x ∈ ℝ$",
    "$x > {from}$, c'est-à-dire $x ∈ {iv}$",
    "$x < {from}$, c'est-à-dire $x ∈ {iv}$",
    "]",
    "[",
    " ; ",
    "Avec les mots du programme :",
};

// Returns a reference to a constant with static lifetime, so callers may hold it without copying.
const Phrases& PhrasesFor(std::uint8_t language)
{
    return language == Italian ? kItalian : (language == French ? kFrench : kEnglish);
}

using Values = std::map<std::string, std::string, std::less<>>;

// Fills every "{name}" of the template; a name the map lacks would be a slip in the tables
// above, and shows as itself so a test reading the output finds it.
std::string Fill(std::string_view pattern, const Values& values)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        // With no "{" left, close becomes npos as well, so the one test below covers both a
        // missing "{" and one that is not closed. The rest is then copied as it stands.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        // The map compares with std::less<>, which allows a lookup by string_view without building
        // a string for the key.
        const auto found = values.find(name);
        out.append(
            found != values.end() ? found->second : std::string(pattern.substr(open, close - open + 1)));
        i = close + 1;
    }
    return out;
}

// "$" opens and closes mathematics.
std::vector<Span> Spans(const std::string& text)
{
    // Splits at each "$" and flips between plain and mathematical text. "every $x ≠ 2$, that is"
    // gives plain "every ", mathematics "x ≠ 2" and plain ", that is". The marks themselves are
    // dropped, so they must come in pairs, or everything after the odd one changes kind.
    std::vector<Span> spans;
    bool math = false;
    std::size_t start = 0;
    // Runs one step past the last character, so the end of the text closes the final span as a "$"
    // would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '$') {
            // Empty pieces are left out, for example before a "$" that opens the text, but the
            // flip below still happens.
            if (i > start) {
                spans.push_back(Span { math, text.substr(start, i - start) });
            }
            math = !math;
            start = i + 1;
        }
    }
    return spans;
}

// The text becomes one plain span; placeholders and "$" marks are not interpreted in headings.
Block Heading(const char* text)
{
    Block block;
    block.kind = Block::Kind::Heading;
    block.spans = { Span { false, text } };
    return block;
}

// The common route from template to block. Values must hold each name used in the pattern, as an
// unknown one stays in the output with its braces.
Block Paragraph(std::string_view pattern, const Values& values)
{
    Block block;
    block.kind = Block::Kind::Paragraph;
    block.spans = Spans(Fill(pattern, values));
    return block;
}

// Looks for the ASCII hyphen that the number texts carry, not the typographic minus (U+2212)
// written by this code. Opposite's result would thus not count as negative if passed back in.
bool IsNegative(const std::string& number)
{
    return !number.empty() && number.front() == '-';
}

// A number in a product or a power: "(-3)", "2".
std::string Bracketed(const std::string& number)
{
    return IsNegative(number) ? "(" + number + ")" : number;
}

// The opposite of a number, as it is written before being worked out: "−(-2)", "−3".
std::string Opposite(const std::string& number)
{
    return "\u2212" + Bracketed(number);
}

// For places where the sign is written separately, as TrinomialText does between its terms.
std::string WithoutSign(const std::string& number)
{
    return IsNegative(number) ? number.substr(1) : number;
}

// An empty bound stands for infinity on that side. From "" to "1" gives (−∞, 1) in English and ]−∞
// ; 1[ in French. Both ends are open because the inequalities are strict.
std::string Interval(const Phrases& p, const std::string& from, const std::string& to)
{
    return p.intervalOpen + (from.empty() ? std::string("\u2212\u221E") : from) + p.intervalSeparator
        + (to.empty() ? std::string("+\u221E") : to) + p.intervalClose;
}

// Describes the set twice, as a condition on x and as an interval. The "$" marks of the phrase are
// kept in the result for Spans to read later.
std::string SetText(const Phrases& p, const SolutionSet& set)
{
    // Supplies the same three values to each phrase; a phrase ignores those it does not mention,
    // as setEverywhere does with all of them.
    const auto fill = [&](const char* pattern, const std::string& iv) {
        return Fill(pattern, Values { { "from", set.from }, { "to", set.to }, { "iv", iv } });
    };
    switch (set.shape) {
    case SetShape::Outside:
        // Two outer rays joined by a union sign. With from 1 and to 3 the English text is "$x < 1$
        // or $x > 3$, that is $x ∈ (−∞, 1) ∪ (3, +∞)$".
        return fill(p.setOutside, Interval(p, "", set.from) + " \u222A " + Interval(p, set.to, ""));
    case SetShape::Between:
        return fill(p.setBetween, Interval(p, set.from, set.to));
    case SetShape::AllExcept:
        // The real line without one point. These braces are part of the mathematics and survive
        // because Fill does not scan what it inserts.
        return fill(p.setAllExcept, "\u211D \\ {" + set.from + "}");
    case SetShape::Everywhere:
        return fill(p.setEverywhere, "");
    case SetShape::Above:
        return fill(p.setAbove, Interval(p, set.from, ""));
    case SetShape::Below:
        // The single bound is in from here too, although it is the upper end of the interval.
        return fill(p.setBelow, Interval(p, "", set.from));
    // Gives an empty string; Holds deals with this shape before it would call SetText.
    case SetShape::Nowhere:
        break;
    }
    return std::string();
}

Block Holds(const Phrases& p, const std::string& inequality, const SolutionSet& set)
{
    // An empty set needs a different sentence, not just a different {set}, so it is split off
    // first.
    if (set.shape == SetShape::Nowhere) {
        return Paragraph(p.neverHolds, Values { { "ineq", inequality } });
    }
    // The set's own "$" marks stay as they are: Fill does not read them.
    return Paragraph(p.holds, Values { { "ineq", inequality }, { "set", SetText(p, set) } });
}

const char* SignSymbol(Sign sign)
{
    return sign == Sign::Positive ? "+" : (sign == Sign::Negative ? "\u2212" : "0");
}

// Writes the heading of one sign column from its bounds, where an empty bound means that the
// column is unlimited on that side. From 1 to 3 gives "1 < x < 3", from "" to 1 gives "x < 1", and
// two empty bounds give the words for every x.
std::string ColumnLabel(const Phrases& p, const SignColumn& column)
{
    // Must come first: a point column is labelled by from alone, and the tests below would
    // describe it as an interval.
    if (column.point) {
        return "x = " + column.from;
    }
    if (column.from.empty() && column.to.empty()) {
        return p.everyX;
    }
    if (column.from.empty()) {
        return "x < " + column.to;
    }
    if (column.to.empty()) {
        return "x > " + column.from;
    }
    return column.from + " < x < " + column.to;
}

} // namespace

// Writes the trinomial as one would by hand. Coefficients 1, -3 and 2 give "x² − 3x + 2"; 0, -1
// and 0 give "−x".
std::string TrinomialText(const WorkedSolution& w)
{
    struct Term {
        // Refers to the string inside w without copying it, which holds because the terms do not
        // outlive this call.
        const std::string& coefficient;
        Sign sign;
        const char* power;
    };
    const std::array<Term, 3> terms
        = { Term { w.a, w.signA, "x\u00B2" }, Term { w.b, w.signB, "x" }, Term { w.c, w.signC, "" } };
    std::string text;
    for (const Term& term : terms) {
        // Decided by the stored sign and not by the text, so no particular spelling of zero has to
        // be recognised.
        if (term.sign == Sign::Zero) {
            continue;
        }
        const bool negative = term.sign == Sign::Negative;
        std::string magnitude = WithoutSign(term.coefficient);
        // A factor of 1 is left out only before a power of x; the constant term has an empty power
        // and keeps its 1. The comparison is on the exact text "1".
        if (magnitude == "1" && *term.power != '\0') {
            magnitude.clear(); // x², not 1x²
        }
        // The first term written takes a minus directly before it and no plus. The test is on the
        // text so far and not on the index, since the leading terms may have been skipped.
        if (text.empty()) {
            text = negative ? "\u2212" : "";
        } else {
            text += negative ? " \u2212 " : " + ";
        }
        text += magnitude + term.power;
    }
    // Reached with an empty text when all three signs are zero; "0" keeps statements such as "0 >
    // 0" complete.
    return text.empty() ? "0" : text;
}

// Reduces each run of blanks to one and removes those at both ends: "  x < 1   or " becomes "x < 1
// or". Only the ordinary space is treated this way, and other bytes pass unchanged.
std::string EvenBlanks(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        if (ch == ' ') {
            // Drops a blank at the start or after another blank, so at most one can remain at the
            // end, which the single pop_back below removes.
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += ch;
        }
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

ExplainDocument BuildExplanation(const WorkedSolution& w, std::uint8_t language)
{
    const Phrases& p = PhrasesFor(language);
    const QuadraticCase kind = w.analysis.kind;
    // Tells a parabola from a line or a constant; kind then separates the cases within each group.
    const bool secondDegree = w.signA != Sign::Zero;
    const std::string trinomial = TrinomialText(w);
    const std::string a2 = "2 \u00B7 " + Bracketed(w.a);
    // Filled in the same way for every case. Entries that have no meaning in the present case,
    // such as the roots when there are none, do no harm because the chosen templates do not name
    // them. The composed entries show the substitution before it is worked out: with a = 1 and b =
    // -3, x0Sub reads "−(-3) / (2 · 1)".
    const Values values = {
        { "a", w.a },
        { "b", w.b },
        { "c", w.c },
        { "gt", trinomial + " > 0" },
        { "lt", trinomial + " < 0" },
        { "eq", trinomial + " = 0" },
        { "y", "y = " + trinomial },
        { "D", w.D },
        { "sqrtD", w.sqrtD },
        { "x1", w.x1 },
        { "x2", w.x2 },
        { "x0", w.x0 },
        { "r", w.r },
        { "vx", w.vertexX },
        { "vy", w.vertexY },
        { "rootSub", "(" + Opposite(w.b) + " \u00B1 \u221A" + w.D + ") / (" + a2 + ")" },
        { "x0Sub", Opposite(w.b) + " / (" + a2 + ")" },
        { "rSub", Opposite(w.c) + " / " + Bracketed(w.b) },
    };

    ExplainDocument doc;
    doc.lang = p.lang;
    doc.title = p.title;
    // A reference into the document, so each push_back below adds to doc.blocks, and the order of
    // these calls is the order on the page.
    std::vector<Block>& out = doc.blocks;

    out.push_back(Heading(p.headInequalities));
    out.push_back(Paragraph(
        secondDegree ? p.secondDegree : (kind == QuadraticCase::FirstDegree ? p.firstDegree : p.constant),
        values));

    if (secondDegree) {
        out.push_back(Heading(p.headDiscriminant));
        // The substitution is built here and {D} is left for Paragraph to fill. For a = 1, b = -3,
        // c = 2 it reads "Δ = b² − 4ac = (-3)² − 4 · 1 · 2 = " followed by D; the brackets keep
        // the sign inside the square.
        out.push_back(Paragraph("$\u0394 = b\u00B2 \u2212 4ac = " + Bracketed(w.b) + "\u00B2 \u2212 4 \u00B7 "
                + Bracketed(w.a) + " \u00B7 " + Bracketed(w.c) + " = {D}$.",
            values));
        // Chosen by the solver's case and not by the printed D, so the sentence agrees with the
        // roots given later even if D is printed as zero.
        out.push_back(Paragraph(kind == QuadraticCase::TwoRoots
                ? p.discriminantPositive
                : (kind == QuadraticCase::DoubleRoot ? p.discriminantZero : p.discriminantNegative),
            values));
        // Explains a sentence such as Δ > 0 next to a printed 0.0000. The direction is taken from
        // the numeric D, because the text no longer shows it.
        if (w.discriminantHairOffZero) {
            out.push_back(Paragraph(w.analysis.D > 0 ? p.hairAboveZero : p.hairBelowZero, values));
        }
    }

    // A constant has no equation in x to solve, so this section is left out entirely, heading
    // included. That also makes firstDegreeRoot the only case left for the last branch below.
    if (kind != QuadraticCase::Constant) {
        out.push_back(Heading(p.headRoots));
        const char* roots = kind == QuadraticCase::TwoRoots
            ? p.twoRoots
            : (kind == QuadraticCase::DoubleRoot
                    ? p.doubleRoot
                    : (kind == QuadraticCase::NoRealRoots ? p.noRoots : p.firstDegreeRoot));
        out.push_back(Paragraph(roots, values));
    }

    out.push_back(Heading(p.headGraph));
    // Each branch below sets it, which Paragraph relies on: building a string_view from a null
    // pointer is undefined.
    const char* graph = nullptr;
    if (secondDegree) {
        graph = w.signA == Sign::Positive ? p.opensUp : p.opensDown;
    } else if (kind == QuadraticCase::FirstDegree) {
        // In the first-degree case b is not zero, so anything but positive means a falling line.
        graph = w.signB == Sign::Positive ? p.lineRising : p.lineFalling;
    } else {
        graph = w.signC == Sign::Positive ? p.lineAbove
                                          : (w.signC == Sign::Negative ? p.lineBelow : p.lineOnAxis);
    }
    out.push_back(Paragraph(graph, values));

    out.push_back(Heading(p.headSigns));
    Block table;
    table.kind = Block::Kind::SignTable;
    // The first entry of each row is its label, "x" above and the trinomial below. The loop adds
    // one entry to both rows per column, which keeps a sign under its own interval or point.
    table.abscissas.push_back("x");
    table.signs.push_back(trinomial);
    for (const SignColumn& column : w.signs) {
        table.abscissas.push_back(ColumnLabel(p, column));
        table.signs.push_back(SignSymbol(column.sign));
    }
    out.push_back(table);
    // The switch has no default, so a new QuadraticCase must set the rule here, or a null pointer
    // would reach Paragraph.
    const char* rule = nullptr;
    switch (kind) {
    case QuadraticCase::TwoRoots:
        rule = p.signsTwoRoots;
        break;
    case QuadraticCase::DoubleRoot:
        rule = p.signsDoubleRoot;
        break;
    case QuadraticCase::NoRealRoots:
        rule = p.signsNoRoots;
        break;
    case QuadraticCase::FirstDegree:
        rule = p.signsFirstDegree;
        break;
    case QuadraticCase::Constant:
        // Zero needs its own sentence, since "the sign of c" says nothing when c is 0.
        rule = w.signC == Sign::Zero ? p.signsZero : p.signsConstant;
        break;
    }
    out.push_back(Paragraph(rule, values));

    out.push_back(Heading(p.headSolutions));
    out.push_back(Holds(p, trinomial + " > 0", w.greater));
    out.push_back(Holds(p, trinomial + " < 0", w.less));
    // Introduces the lines that follow, so it has to come directly before them.
    out.push_back(Paragraph(p.programWords, values));
    Block lines;
    lines.kind = Block::Kind::ProgramLines;
    if (kind == QuadraticCase::Constant) {
        // The window leaves its lines empty here; the program's words still say it.
        const TextTables tables;
        // Picks the program's word for a statement that is true for every x or for none. With c =
        // 2 the first line gets the "always" word and the second the "never" word; with c = 0 both
        // strict inequalities fail and both lines get "never".
        const auto word = [&](bool holds) {
            return Cp1252ToUtf8(tables.common(holds ? Common::AlwaysWord : Common::NeverWord, language));
        };
        lines.lines = { w.c + " > 0 " + word(w.greater.shape == SetShape::Everywhere),
            w.c + " < 0 " + word(w.less.shape == SetShape::Everywhere) };
    } else {
        // The window's texts are trimmed while still in code page 1252 and then converted to
        // UTF-8. The positive set comes first, matching the order of the two inequalities above.
        lines.lines = { Cp1252ToUtf8(EvenBlanks(w.window.positiveSet)),
            Cp1252ToUtf8(EvenBlanks(w.window.negativeSet)) };
    }
    out.push_back(lines);
    return doc;
}

} // namespace quadrivia::cli
