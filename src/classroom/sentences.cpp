#include "classroom/sentences.h"

#include "localisation/text_tables.h"

#include <array>

namespace quadrivia
{
namespace
{

// One row a sentence, its three languages side by side, so a translator sees what the others
// say and a new sentence cannot shift the ones after it: the check below the table refuses a
// row out of place or a language left out or empty.
struct Row {
    Sentence key;
    const char* it = nullptr;
    const char* en = nullptr;
    const char* fr = nullptr;
};

constexpr std::array<Row, kSentenceCount> kRows = { {
    { .key = Sentence::Title, .it = "Soluzione svolta", .en = "Worked solution", .fr = "Solution détaillée" },
    { .key = Sentence::HeadInequalities,
        .it = "Le disequazioni",
        .en = "The inequalities",
        .fr = "Les inéquations" },
    { .key = Sentence::HeadDiscriminant,
        .it = "Il discriminante",
        .en = "The discriminant",
        .fr = "Le discriminant" },
    { .key = Sentence::HeadRoots, .it = "Le radici", .en = "The roots", .fr = "Les racines" },
    { .key = Sentence::HeadGraph, .it = "Il grafico", .en = "The graph", .fr = "Le graphique" },
    { .key = Sentence::HeadSigns,
        .it = "Segno del trinomio",
        .en = "Sign of the trinomial",
        .fr = "Signe du trinôme" },
    { .key = Sentence::HeadSolutions, .it = "Soluzioni", .en = "Solutions", .fr = "Solutions" },
    { .key = Sentence::SecondDegree,
        .it = "Risolviamo ${gt}$ e ${lt}$, con $a = {a}$, $b = {b}$, $c = {c}$. Il segno del trinomio "
              "dipende dalle radici dell'equazione associata ${eq}$.",
        .en = "We solve ${gt}$ and ${lt}$, with $a = {a}$, $b = {b}$, $c = {c}$. The sign of the trinomial "
              "depends on the roots of the associated equation ${eq}$.",
        .fr = "On résout ${gt}$ et ${lt}$, avec $a = {a}$, $b = {b}$, $c = {c}$. Le signe du trinôme dépend "
              "des racines de l'équation associée ${eq}$." },
    { .key = Sentence::FirstDegree,
        .it = "Risolviamo ${gt}$ e ${lt}$. Poiché $a = 0$, la disequazione è di primo grado: il binomio $bx "
              "+ c$ con $b = {b}$, $c = {c}$.",
        .en = "We solve ${gt}$ and ${lt}$. Since $a = 0$, the inequality is of the first degree: the "
              "binomial $bx + c$ with $b = {b}$, $c = {c}$.",
        .fr = "On résout ${gt}$ et ${lt}$. Comme $a = 0$, l'inéquation est du premier degré : le binôme $bx "
              "+ c$ avec $b = {b}$, $c = {c}$." },
    { .key = Sentence::Constant,
        .it = "Risolviamo ${gt}$ e ${lt}$. Poiché $a = 0$ e $b = 0$, il trinomio si riduce alla costante $c "
              "= {c}$: il suo segno non dipende da x.",
        .en = "We solve ${gt}$ and ${lt}$. Since $a = 0$ and $b = 0$, the trinomial reduces to the constant "
              "$c = {c}$: its sign does not depend on x.",
        .fr = "On résout ${gt}$ et ${lt}$. Comme $a = 0$ et $b = 0$, le trinôme se réduit à la constante $c "
              "= {c}$ : son signe ne dépend pas de x." },
    { .key = Sentence::DiscriminantPositive,
        .it = "$Δ > 0$: l'equazione ha due radici reali distinte.",
        .en = "$Δ > 0$: the equation has two distinct real roots.",
        .fr = "$Δ > 0$ : l'équation a deux racines réelles distinctes." },
    { .key = Sentence::DiscriminantZero,
        .it = "$Δ = 0$: l'equazione ha una radice doppia (due radici reali coincidenti).",
        .en = "$Δ = 0$: the equation has one double root (two equal real roots).",
        .fr = "$Δ = 0$ : l'équation a une racine double (deux racines réelles égales)." },
    { .key = Sentence::DiscriminantNegative,
        .it = "$Δ < 0$: l'equazione non ha radici reali.",
        .en = "$Δ < 0$: the equation has no real roots.",
        .fr = "$Δ < 0$ : l'équation n'a pas de racine réelle." },
    { .key = Sentence::HairAboveZero,
        .it = "Δ si legge 0.0000, ma calcolato con i coefficienti come il programma li conserva (in singola "
              "precisione) è un numero positivo piccolissimo, e il programma segue quel segno.",
        .en = "Δ reads 0.0000, but computed from the coefficients as the program holds them (in single "
              "precision) it is a tiny positive number, and the program goes by that sign.",
        .fr = "Δ s'écrit 0.0000, mais calculé avec les coefficients tels que le programme les garde (en "
              "simple précision) c'est un nombre positif minuscule, et le programme suit ce signe." },
    { .key = Sentence::HairBelowZero,
        .it = "Δ si legge 0.0000, ma calcolato con i coefficienti come il programma li conserva (in singola "
              "precisione) è un numero negativo piccolissimo, e il programma segue quel segno.",
        .en = "Δ reads 0.0000, but computed from the coefficients as the program holds them (in single "
              "precision) it is a tiny negative number, and the program goes by that sign.",
        .fr = "Δ s'écrit 0.0000, mais calculé avec les coefficients tels que le programme les garde (en "
              "simple précision) c'est un nombre négatif minuscule, et le programme suit ce signe." },
    { .key = Sentence::TwoRoots,
        .it = "$x = (−b ± √Δ) / (2a) = {rootSub}$, con $√Δ = {sqrtD}$: $x₁ = {x1}$ e $x₂ = {x2}$.",
        .en = "$x = (−b ± √Δ) / (2a) = {rootSub}$, with $√Δ = {sqrtD}$: $x₁ = {x1}$ and $x₂ = {x2}$.",
        .fr = "$x = (−b ± √Δ) / (2a) = {rootSub}$, avec $√Δ = {sqrtD}$ : $x₁ = {x1}$ et $x₂ = {x2}$." },
    { .key = Sentence::DoubleRoot,
        .it = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .en = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .fr = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$." },
    { .key = Sentence::NoRoots,
        .it = "Non ci sono radici reali: la parabola non interseca l'asse x.",
        .en = "There are no real roots: the parabola does not meet the x-axis.",
        .fr = "Il n'y a pas de racine réelle : la parabole ne coupe pas l'axe des abscisses." },
    { .key = Sentence::FirstDegreeRoot,
        .it = "Da $bx + c = 0$ si ricava $x = −c / b = {rSub} = {r}$.",
        .en = "From $bx + c = 0$ we get $x = −c / b = {rSub} = {r}$.",
        .fr = "De $bx + c = 0$ on tire $x = −c / b = {rSub} = {r}$." },
    { .key = Sentence::OpensUp,
        .it = "Poiché $a = {a} > 0$, la parabola ${y}$ ha la concavità rivolta verso l'alto; il vertice è $V "
              "= (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
        .en = "Since $a = {a} > 0$, the parabola ${y}$ opens upwards; its vertex is $V = (−b / (2a), −Δ / "
              "(4a)) = ({vx}, {vy})$.",
        .fr = "Comme $a = {a} > 0$, la parabole ${y}$ est tournée vers le haut ; son sommet est $S = (−b / "
              "(2a) ; −Δ / (4a)) = ({vx} ; {vy})$." },
    { .key = Sentence::OpensDown,
        .it = "Poiché $a = {a} < 0$, la parabola ${y}$ ha la concavità rivolta verso il basso; il vertice è "
              "$V = (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
        .en = "Since $a = {a} < 0$, the parabola ${y}$ opens downwards; its vertex is $V = (−b / (2a), −Δ / "
              "(4a)) = ({vx}, {vy})$.",
        .fr = "Comme $a = {a} < 0$, la parabole ${y}$ est tournée vers le bas ; son sommet est $S = (−b / "
              "(2a) ; −Δ / (4a)) = ({vx} ; {vy})$." },
    { .key = Sentence::LineRising,
        .it
        = "Il grafico ${y}$ è una retta crescente, perché $b = {b} > 0$; interseca l'asse x in $x = {r}$.",
        .en = "The graph ${y}$ is a rising straight line, since $b = {b} > 0$; it crosses the x-axis at $x = "
              "{r}$.",
        .fr = "Le graphique ${y}$ est une droite croissante, car $b = {b} > 0$ ; elle coupe l'axe des "
              "abscisses en $x = {r}$." },
    { .key = Sentence::LineFalling,
        .it
        = "Il grafico ${y}$ è una retta decrescente, perché $b = {b} < 0$; interseca l'asse x in $x = {r}$.",
        .en = "The graph ${y}$ is a falling straight line, since $b = {b} < 0$; it crosses the x-axis at $x "
              "= {r}$.",
        .fr = "Le graphique ${y}$ est une droite décroissante, car $b = {b} < 0$ ; elle coupe l'axe des "
              "abscisses en $x = {r}$." },
    { .key = Sentence::LineAbove,
        .it = "Il grafico ${y}$ è una retta orizzontale sopra l'asse x.",
        .en = "The graph ${y}$ is a horizontal line above the x-axis.",
        .fr = "Le graphique ${y}$ est une droite horizontale au-dessus de l'axe des abscisses." },
    { .key = Sentence::LineBelow,
        .it = "Il grafico ${y}$ è una retta orizzontale sotto l'asse x.",
        .en = "The graph ${y}$ is a horizontal line below the x-axis.",
        .fr = "Le graphique ${y}$ est une droite horizontale au-dessous de l'axe des abscisses." },
    { .key = Sentence::LineOnAxis,
        .it = "Il grafico ${y}$ è l'asse x stesso.",
        .en = "The graph ${y}$ is the x-axis itself.",
        .fr = "Le graphique ${y}$ est l'axe des abscisses lui-même." },
    { .key = Sentence::SignsTwoRoots,
        .it = "Il trinomio ha il segno di a all'esterno delle radici e il segno opposto tra le radici.",
        .en = "The trinomial has the sign of a outside the roots and the opposite sign between them.",
        .fr
        = "Le trinôme a le signe de a à l'extérieur des racines et le signe contraire entre les racines." },
    { .key = Sentence::SignsDoubleRoot,
        .it = "Il trinomio ha il segno di a per ogni x diverso dalla radice doppia, dove si annulla.",
        .en = "The trinomial has the sign of a for every x other than the double root, where it is zero.",
        .fr = "Le trinôme a le signe de a pour tout x autre que la racine double, où il s'annule." },
    { .key = Sentence::SignsNoRoots,
        .it = "Il trinomio ha il segno di a per ogni x.",
        .en = "The trinomial has the sign of a for every x.",
        .fr = "Le trinôme a le signe de a pour tout x." },
    { .key = Sentence::SignsFirstDegree,
        .it = "Il binomio ha il segno di b a destra della sua radice e il segno opposto a sinistra.",
        .en = "The binomial has the sign of b to the right of its root and the opposite sign to its left.",
        .fr = "Le binôme a le signe de b à droite de sa racine et le signe contraire à gauche." },
    { .key = Sentence::SignsConstant,
        .it = "Il trinomio ha il segno di c per ogni x.",
        .en = "The trinomial has the sign of c for every x.",
        .fr = "Le trinôme a le signe de c pour tout x." },
    { .key = Sentence::SignsZero,
        .it = "Il trinomio vale 0 per ogni x.",
        .en = "The trinomial is 0 for every x.",
        .fr = "Le trinôme vaut 0 pour tout x." },
    { .key = Sentence::EveryX, .it = "ogni x", .en = "every x", .fr = "tout x" },
    { .key = Sentence::Holds,
        .it = "${ineq}$ è verificata per {set}.",
        .en = "${ineq}$ holds for {set}.",
        .fr = "${ineq}$ est vérifiée pour {set}." },
    { .key = Sentence::NeverHolds,
        .it = "${ineq}$ non è verificata per nessun x: l'insieme delle soluzioni è $∅$.",
        .en = "${ineq}$ holds for no x: its solution set is $∅$.",
        .fr = "${ineq}$ n'est vérifiée pour aucun x : l'ensemble des solutions est $∅$." },
    { .key = Sentence::SetOutside,
        .it = "$x < {from}$ o $x > {to}$, cioè $x ∈ {iv}$",
        .en = "$x < {from}$ or $x > {to}$, that is $x ∈ {iv}$",
        .fr = "$x < {from}$ ou $x > {to}$, c'est-à-dire $x ∈ {iv}$" },
    { .key = Sentence::SetBetween,
        .it = "${from} < x < {to}$, cioè $x ∈ {iv}$",
        .en = "${from} < x < {to}$, that is $x ∈ {iv}$",
        .fr = "${from} < x < {to}$, c'est-à-dire $x ∈ {iv}$" },
    { .key = Sentence::SetAllExcept,
        .it = "ogni $x ≠ {from}$, cioè $x ∈ {iv}$",
        .en = "every $x ≠ {from}$, that is $x ∈ {iv}$",
        .fr = "tout $x ≠ {from}$, c'est-à-dire $x ∈ {iv}$" },
    { .key = Sentence::SetEverywhere,
        .it = "ogni x reale, cioè $x ∈ ℝ$",
        .en = "every real x, that is $x ∈ ℝ$",
        .fr = "tout x réel, c'est-à-dire $x ∈ ℝ$" },
    { .key = Sentence::SetAbove,
        .it = "$x > {from}$, cioè $x ∈ {iv}$",
        .en = "$x > {from}$, that is $x ∈ {iv}$",
        .fr = "$x > {from}$, c'est-à-dire $x ∈ {iv}$" },
    { .key = Sentence::SetBelow,
        .it = "$x < {from}$, cioè $x ∈ {iv}$",
        .en = "$x < {from}$, that is $x ∈ {iv}$",
        .fr = "$x < {from}$, c'est-à-dire $x ∈ {iv}$" },
    { .key = Sentence::IntervalOpen, .it = "(", .en = "(", .fr = "]" },
    { .key = Sentence::IntervalClose, .it = ")", .en = ")", .fr = "[" },
    { .key = Sentence::IntervalSeparator, .it = ", ", .en = ", ", .fr = " ; " },
    { .key = Sentence::ProgramWords,
        .it = "Con le parole del programma:",
        .en = "In the program's words:",
        .fr = "Avec les mots du programme :" },
    { .key = Sentence::SheetTitle,
        .it = "Disequazioni di secondo grado",
        .en = "Second-degree inequalities",
        .fr = "Inéquations du second degré" },
    { .key = Sentence::SheetName, .it = "Nome", .en = "Name", .fr = "Nom" },
    { .key = Sentence::SheetForm, .it = "Classe", .en = "Class", .fr = "Classe" },
    { .key = Sentence::SheetDate, .it = "Data", .en = "Date", .fr = "Date" },
    { .key = Sentence::SheetInstructions,
        .it = "Per ogni esercizio studia il segno del trinomio e scrivi le soluzioni di entrambe le "
              "disequazioni.",
        .en
        = "For each exercise, study the sign of the trinomial and write the solutions of both inequalities.",
        .fr
        = "Pour chaque exercice, étudie le signe du trinôme et écris les solutions des deux inéquations." },
    { .key = Sentence::SheetExercise, .it = "Esercizio {n}", .en = "Exercise {n}", .fr = "Exercice {n}" },
    { .key = Sentence::SheetSolve,
        .it = "Risolvi {gt} e {lt}.",
        .en = "Solve {gt} and {lt}.",
        .fr = "Résous {gt} et {lt}." },
    { .key = Sentence::SheetAnswerKey, .it = "Soluzioni", .en = "Answer key", .fr = "Corrigé" },
    { .key = Sentence::SheetAnswerTitle,
        .it = "Esercizio {n}: soluzione svolta",
        .en = "Exercise {n}: worked solution",
        .fr = "Exercice {n} : solution détaillée" },
    { .key = Sentence::SheetPlotCaption,
        .it = "Ogni grafico è quello che disegna Quadrivia: azzurro dove il trinomio è positivo, giallo dove "
              "è nullo o negativo; una unità è un quadretto di 20 pixel, x da -7 a 7.",
        .en = "Each graph is the one Quadrivia draws: aqua where the trinomial is positive, yellow where it "
              "is zero or negative; one unit is 20 pixels, x from -7 to 7.",
        .fr = "Chaque graphique est celui que trace Quadrivia : cyan là où le trinôme est positif, jaune là "
              "où il est nul ou négatif ; une unité vaut 20 pixels, x de -7 à 7." },
    { .key = Sentence::SheetPlotAlt, .it = "Grafico di {y}", .en = "Graph of {y}", .fr = "Graphique de {y}" },
    { .key = Sentence::SheetLevelWord, .it = "Livello", .en = "Level", .fr = "Niveau" },
    { .key = Sentence::SheetSeedWord, .it = "seme", .en = "seed", .fr = "graine" },
    { .key = Sentence::SheetEasy, .it = "facile", .en = "easy", .fr = "facile" },
    { .key = Sentence::SheetMixed, .it = "misto", .en = "mixed", .fr = "mixte" },
    { .key = Sentence::SheetHard, .it = "difficile", .en = "hard", .fr = "difficile" },
} };

consteval bool EveryRowInPlaceAndWhole()
{
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const Row& row = kRows[k];
        if (static_cast<std::size_t>(row.key) != k) {
            return false;
        }
        for (const char* text : { row.it, row.en, row.fr }) {
            if (text == nullptr || *text == '\0') {
                return false;
            }
        }
    }
    return true;
}
static_assert(
    EveryRowInPlaceAndWhole(), "a sentence row out of its enum's order, or a language missing or empty");

struct Language {
    std::uint8_t index;
    std::string_view code;
};
constexpr std::array<Language, 3> kLanguages = { { { Italian, "it" }, { English, "en" }, { French, "fr" } } };

} // namespace

const char* Say(Sentence sentence, std::uint8_t language)
{
    const Row& row = kRows[static_cast<std::size_t>(sentence)];
    return language == Italian ? row.it : (language == French ? row.fr : row.en);
}

std::string_view LanguageCode(std::uint8_t language)
{
    for (const Language& known : kLanguages) {
        if (known.index == language) {
            return known.code;
        }
    }
    return "en";
}

std::optional<std::uint8_t> LanguageFromCode(std::string_view code)
{
    for (const Language& known : kLanguages) {
        if (known.code == code) {
            return known.index;
        }
    }
    return std::nullopt;
}

std::string Fill(std::string_view pattern, const Values& values)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto found = values.find(name);
        out.append(
            found != values.end() ? found->second : std::string(pattern.substr(open, close - open + 1)));
        i = close + 1;
    }
    return out;
}

} // namespace quadrivia
