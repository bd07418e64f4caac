/*
 * Keeps the wording of the worked solutions and of the printed sheets in six languages, and turns
 * a sentence into text in two steps. Say picks the pattern by sentence and language; Fill then
 * copies the pattern and puts the caller's values where it has {name} marks. The table is read by
 * position, so its rows must follow the order of the Sentence enum, and a check run by the
 * compiler stops the build when they do not. The two functions share nothing that changes: the
 * table is constant, and each call to Fill builds its own string.
 */
#include "classroom/sentences.h"

#include "localisation/locale_table.h"
#include "localisation/text_tables.h"

#include <array>

namespace quadrivia
{
namespace
{

// One row a sentence, its six languages side by side, so a translator sees what the others
// say and a new sentence cannot shift the ones after it: the check below the table refuses a
// row out of place or a language left out or empty.
struct Row {
    // The enum value this row is meant for. Say does not read it, since it finds the row by
    // position alone; it is here so that the check below can compare it with the place where the
    // row really stands. Designated initialisers must follow the order of the members, so each row
    // of the table writes key, it, en, fr, es, pt, de in that order.
    Sentence key;
    // Italian. As in the other language members, the null default is what makes a forgotten
    // language visible: a row that leaves out .it still compiles as a row, and the check then
    // finds the null pointer. The sheet's instructions speak to the pupil in the familiar form
    // (studia, scrivi).
    const char* it = nullptr;
    // English, which is also what Say gives for a language value it has no case for, so this
    // column is read by more than the callers that ask for English.
    const char* en = nullptr;
    // French. It puts a space before a colon or a semicolon, and its mathematical notation differs
    // too: the vertex is S and not V, coordinates are parted by a semicolon, and an open interval
    // turns its square brackets outwards. That is why IntervalOpen is "]" and IntervalClose is "["
    // here: the values from 1 to 3 without the ends read "]1 ; 3[", where English has "(1, 3)".
    // The two are not swapped by mistake.
    const char* fr = nullptr;
    // Spanish. It shares the round brackets and the comma of the Italian, English and Portuguese
    // interval rows, and speaks to the pupil as tú (estudia, escribe, puedes).
    const char* es = nullptr;
    // Portuguese, in Brazilian spelling and usage (trinômio, você), which a new sentence has to
    // match to sit well beside the others.
    const char* pt = nullptr;
    // German. It says Term where the other languages say trinomial or binomial, and Nullstellen
    // for the roots, except where the sentence is about the solutions of the equation. The vertex
    // is written S(x | y) with a bar and no equals sign after the S, and open intervals use
    // outward brackets as in French but with "; " between the ends: "]1; 3[".
    const char* de = nullptr;
};

// The array has kSentenceCount places whatever the number of rows written: too many rows do not
// compile, and places left over at the end are filled with a zero key and null texts, which the
// check refuses. A {name} mark must be spelt alike in all six languages of its row, because the
// caller hands over one set of values for whichever language is asked for. The check does not look
// inside the texts, so a misspelt mark builds and then shows up, braces included, in the finished
// sentence.
constexpr std::array<Row, kSentenceCount> kRows = { {
    { .key = Sentence::Title,
        .it = "Soluzione svolta",
        .en = "Worked solution",
        .fr = "Solution détaillée",
        .es = "Solución paso a paso",
        .pt = "Resolução passo a passo",
        .de = "Ausführliche Lösung" },
    { .key = Sentence::HeadInequalities,
        .it = "Le disequazioni",
        .en = "The inequalities",
        .fr = "Les inéquations",
        .es = "Las inecuaciones",
        .pt = "As inequações",
        .de = "Die Ungleichungen" },
    { .key = Sentence::HeadDiscriminant,
        .it = "Il discriminante",
        .en = "The discriminant",
        .fr = "Le discriminant",
        .es = "El discriminante",
        .pt = "O discriminante",
        .de = "Die Diskriminante" },
    { .key = Sentence::HeadRoots,
        .it = "Le radici",
        .en = "The roots",
        .fr = "Les racines",
        .es = "Las raíces",
        .pt = "As raízes",
        .de = "Die Nullstellen" },
    { .key = Sentence::HeadGraph,
        .it = "Il grafico",
        .en = "The graph",
        .fr = "Le graphique",
        .es = "La gráfica",
        .pt = "O gráfico",
        .de = "Der Graph" },
    { .key = Sentence::HeadSigns,
        .it = "Segno del trinomio",
        .en = "Sign of the trinomial",
        .fr = "Signe du trinôme",
        .es = "Signo del trinomio",
        .pt = "Sinal do trinômio",
        .de = "Vorzeichen des Terms" },
    { .key = Sentence::HeadSolutions,
        .it = "Soluzioni",
        .en = "Solutions",
        .fr = "Solutions",
        .es = "Soluciones",
        .pt = "Soluções",
        .de = "Lösungen" },
    { .key = Sentence::SecondDegree,
        .it = "Risolviamo ${gt}$ e ${lt}$, con $a = {a}$, $b = {b}$, $c = {c}$. Il segno del trinomio "
              "dipende dalle radici dell'equazione associata ${eq}$.",
        .en = "We solve ${gt}$ and ${lt}$, with $a = {a}$, $b = {b}$, $c = {c}$. The sign of the trinomial "
              "depends on the roots of the associated equation ${eq}$.",
        .fr = "On résout ${gt}$ et ${lt}$, avec $a = {a}$, $b = {b}$, $c = {c}$. Le signe du trinôme dépend "
              "des racines de l'équation associée ${eq}$.",
        .es = "Resolvemos ${gt}$ y ${lt}$, con $a = {a}$, $b = {b}$, $c = {c}$. El signo del trinomio "
              "depende de las raíces de la ecuación asociada ${eq}$.",
        .pt = "Vamos resolver ${gt}$ e ${lt}$, com $a = {a}$, $b = {b}$, $c = {c}$. O sinal do trinômio "
              "depende das raízes da equação associada ${eq}$.",
        .de = "Wir lösen ${gt}$ und ${lt}$ mit $a = {a}$, $b = {b}$, $c = {c}$. Das Vorzeichen des Terms "
              "hängt von den Nullstellen der zugehörigen Gleichung ${eq}$ ab." },
    { .key = Sentence::FirstDegree,
        .it = "Risolviamo ${gt}$ e ${lt}$. Poiché $a = 0$, la disequazione è di primo grado: il binomio $bx "
              "+ c$ con $b = {b}$, $c = {c}$.",
        .en = "We solve ${gt}$ and ${lt}$. Since $a = 0$, the inequality is of the first degree: the "
              "binomial $bx + c$ with $b = {b}$, $c = {c}$.",
        .fr = "On résout ${gt}$ et ${lt}$. Comme $a = 0$, l'inéquation est du premier degré : le binôme $bx "
              "+ c$ avec $b = {b}$, $c = {c}$.",
        .es = "Resolvemos ${gt}$ y ${lt}$. Como $a = 0$, la inecuación es de primer grado: el binomio $bx + "
              "c$ con $b = {b}$, $c = {c}$.",
        .pt = "Vamos resolver ${gt}$ e ${lt}$. Como $a = 0$, a inequação é do primeiro grau: o binômio $bx + "
              "c$ com $b = {b}$, $c = {c}$.",
        .de = "Wir lösen ${gt}$ und ${lt}$. Da $a = 0$ ist, ist die Ungleichung linear: der Term $bx + c$ "
              "mit $b = {b}$, $c = {c}$." },
    { .key = Sentence::Constant,
        .it = "Risolviamo ${gt}$ e ${lt}$. Poiché $a = 0$ e $b = 0$, il trinomio si riduce alla costante $c "
              "= {c}$: il suo segno non dipende da x.",
        .en = "We solve ${gt}$ and ${lt}$. Since $a = 0$ and $b = 0$, the trinomial reduces to the constant "
              "$c = {c}$: its sign does not depend on x.",
        .fr = "On résout ${gt}$ et ${lt}$. Comme $a = 0$ et $b = 0$, le trinôme se réduit à la constante $c "
              "= {c}$ : son signe ne dépend pas de x.",
        .es = "Resolvemos ${gt}$ y ${lt}$. Como $a = 0$ y $b = 0$, el trinomio se reduce a la constante $c = "
              "{c}$: su signo no depende de x.",
        .pt = "Vamos resolver ${gt}$ e ${lt}$. Como $a = 0$ e $b = 0$, o trinômio se reduz à constante $c = "
              "{c}$: seu sinal não depende de x.",
        .de = "Wir lösen ${gt}$ und ${lt}$. Da $a = 0$ und $b = 0$ ist, bleibt vom Term nur die Konstante $c "
              "= {c}$: Ihr Vorzeichen hängt nicht von x ab." },
    { .key = Sentence::DiscriminantPositive,
        .it = "$Δ > 0$: l'equazione ha due radici reali distinte.",
        .en = "$Δ > 0$: the equation has two distinct real roots.",
        .fr = "$Δ > 0$ : l'équation a deux racines réelles distinctes.",
        .es = "$Δ > 0$: la ecuación tiene dos raíces reales distintas.",
        .pt = "$Δ > 0$: a equação tem duas raízes reais distintas.",
        .de = "$Δ > 0$: Die Gleichung hat zwei verschiedene reelle Lösungen." },
    { .key = Sentence::DiscriminantZero,
        .it = "$Δ = 0$: l'equazione ha una radice doppia (due radici reali coincidenti).",
        .en = "$Δ = 0$: the equation has one double root (two equal real roots).",
        .fr = "$Δ = 0$ : l'équation a une racine double (deux racines réelles égales).",
        .es = "$Δ = 0$: la ecuación tiene una raíz doble (dos raíces reales iguales).",
        .pt = "$Δ = 0$: a equação tem uma raiz dupla (duas raízes reais iguais).",
        .de = "$Δ = 0$: Die Gleichung hat eine doppelte Lösung (zwei gleiche reelle Lösungen)." },
    { .key = Sentence::DiscriminantNegative,
        .it = "$Δ < 0$: l'equazione non ha radici reali.",
        .en = "$Δ < 0$: the equation has no real roots.",
        .fr = "$Δ < 0$ : l'équation n'a pas de racine réelle.",
        .es = "$Δ < 0$: la ecuación no tiene raíces reales.",
        .pt = "$Δ < 0$: a equação não tem raízes reais.",
        .de = "$Δ < 0$: Die Gleichung hat keine reelle Lösung." },
    { .key = Sentence::WindowSeesTwoRoots,
        .it
        = "La finestra del programma mostra invece due radici vicinissime, perché conserva a, b e c in "
          "singola precisione, che non rappresenta esattamente la maggior parte dei centesimi, e con quei "
          "valori Δ risulta un numero positivo piccolissimo invece di 0.",
        .en = "The program's window shows two roots a hair apart instead, because it holds a, b and c in "
              "single precision, which cannot store most hundredths exactly, and with those values Δ comes "
              "out a tiny positive number rather than 0.",
        .fr
        = "La fenêtre du programme montre au contraire deux racines très proches, car elle garde a, b et c "
          "en simple précision, qui ne représente pas exactement la plupart des centièmes, et avec ces "
          "valeurs Δ devient un nombre positif minuscule au lieu de 0.",
        .es = "La ventana del programa muestra en cambio dos raíces casi iguales, porque guarda a, b y c en "
              "precisión simple, que no representa exactamente la mayoría de las centésimas, y con esos "
              "valores Δ resulta un número positivo diminuto en lugar de 0.",
        .pt
        = "A janela do programa mostra, em vez disso, duas raízes quase iguais, porque guarda a, b e c em "
          "precisão simples, que não representa exatamente a maioria dos centésimos, e com esses valores "
          "Δ dá um número positivo minúsculo em vez de 0.",
        .de = "Das Programmfenster zeigt stattdessen zwei fast gleiche Nullstellen, weil es a, b und c in "
              "einfacher Genauigkeit speichert, die die meisten Hundertstel nicht exakt darstellen kann, und "
              "mit diesen Werten ergibt sich für Δ eine winzige positive Zahl statt 0." },
    { .key = Sentence::WindowSeesNoRoots,
        .it
        = "La finestra del programma mostra invece che non ci sono radici reali, perché conserva a, b e c "
          "in singola precisione, che non rappresenta esattamente la maggior parte dei centesimi, e con "
          "quei valori Δ risulta un numero negativo piccolissimo invece di 0.",
        .en = "The program's window shows no real roots instead, because it holds a, b and c in single "
              "precision, which cannot store most hundredths exactly, and with those values Δ comes out a "
              "tiny negative number rather than 0.",
        .fr
        = "La fenêtre du programme montre au contraire qu'il n'y a pas de racine réelle, car elle garde a, "
          "b et c en simple précision, qui ne représente pas exactement la plupart des centièmes, et avec "
          "ces valeurs Δ devient un nombre négatif minuscule au lieu de 0.",
        .es = "La ventana del programa muestra en cambio que no hay raíces reales, porque guarda a, b y c en "
              "precisión simple, que no representa exactamente la mayoría de las centésimas, y con esos "
              "valores Δ resulta un número negativo diminuto en lugar de 0.",
        .pt = "A janela do programa mostra, em vez disso, que não há raízes reais, porque guarda a, b e c em "
              "precisão simples, que não representa exatamente a maioria dos centésimos, e com esses valores "
              "Δ dá um número negativo minúsculo em vez de 0.",
        .de
        = "Das Programmfenster zeigt stattdessen, dass es keine reellen Nullstellen gibt, weil es a, b und "
          "c in einfacher Genauigkeit speichert, die die meisten Hundertstel nicht exakt darstellen kann, "
          "und mit diesen Werten ergibt sich für Δ eine winzige negative Zahl statt 0." },
    { .key = Sentence::TwoRoots,
        .it = "$x = (−b ± √Δ) / (2a) = {rootSub}$, con $√Δ = {sqrtD}$: $x₁ = {x1}$ e $x₂ = {x2}$.",
        .en = "$x = (−b ± √Δ) / (2a) = {rootSub}$, with $√Δ = {sqrtD}$: $x₁ = {x1}$ and $x₂ = {x2}$.",
        .fr = "$x = (−b ± √Δ) / (2a) = {rootSub}$, avec $√Δ = {sqrtD}$ : $x₁ = {x1}$ et $x₂ = {x2}$.",
        .es = "$x = (−b ± √Δ) / (2a) = {rootSub}$, con $√Δ = {sqrtD}$: $x₁ = {x1}$ y $x₂ = {x2}$.",
        .pt = "$x = (−b ± √Δ) / (2a) = {rootSub}$, com $√Δ = {sqrtD}$: $x₁ = {x1}$ e $x₂ = {x2}$.",
        .de = "$x = (−b ± √Δ) / (2a) = {rootSub}$ mit $√Δ = {sqrtD}$: $x₁ = {x1}$ und $x₂ = {x2}$." },
    { .key = Sentence::DoubleRoot,
        .it = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .en = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .fr = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .es = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .pt = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$.",
        .de = "$x₁ = x₂ = −b / (2a) = {x0Sub} = {x0}$." },
    { .key = Sentence::NoRoots,
        .it = "Non ci sono radici reali: la parabola non interseca l'asse x.",
        .en = "There are no real roots: the parabola does not meet the x-axis.",
        .fr = "Il n'y a pas de racine réelle : la parabole ne coupe pas l'axe des abscisses.",
        .es = "No hay raíces reales: la parábola no corta el eje x.",
        .pt = "Não há raízes reais: a parábola não corta o eixo x.",
        .de = "Es gibt keine reellen Nullstellen: Die Parabel schneidet die x-Achse nicht." },
    { .key = Sentence::FirstDegreeRoot,
        .it = "Da $bx + c = 0$ si ricava $x = −c / b = {rSub} = {r}$.",
        .en = "From $bx + c = 0$ we get $x = −c / b = {rSub} = {r}$.",
        .fr = "De $bx + c = 0$ on tire $x = −c / b = {rSub} = {r}$.",
        .es = "De $bx + c = 0$ se obtiene $x = −c / b = {rSub} = {r}$.",
        .pt = "De $bx + c = 0$ obtemos $x = −c / b = {rSub} = {r}$.",
        .de = "Aus $bx + c = 0$ folgt $x = −c / b = {rSub} = {r}$." },
    { .key = Sentence::OpensUp,
        .it = "Poiché $a = {a} > 0$, la parabola ${y}$ ha la concavità rivolta verso l'alto; il vertice è $V "
              "= (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
        .en = "Since $a = {a} > 0$, the parabola ${y}$ opens upwards; its vertex is $V = (−b / (2a), −Δ / "
              "(4a)) = ({vx}, {vy})$.",
        .fr = "Comme $a = {a} > 0$, la parabole ${y}$ est tournée vers le haut ; son sommet est $S = (−b / "
              "(2a) ; −Δ / (4a)) = ({vx} ; {vy})$.",
        .es = "Como $a = {a} > 0$, la parábola ${y}$ se abre hacia arriba; su vértice es $V = (−b / (2a), −Δ "
              "/ (4a)) = ({vx}, {vy})$.",
        .pt = "Como $a = {a} > 0$, a parábola ${y}$ tem a concavidade voltada para cima; seu vértice é $V = "
              "(−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
        .de = "Da $a = {a} > 0$ ist, ist die Parabel ${y}$ nach oben geöffnet; ihr Scheitelpunkt ist $S(−b / "
              "(2a) | −Δ / (4a)) = S({vx} | {vy})$." },
    { .key = Sentence::OpensDown,
        .it = "Poiché $a = {a} < 0$, la parabola ${y}$ ha la concavità rivolta verso il basso; il vertice è "
              "$V = (−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
        .en = "Since $a = {a} < 0$, the parabola ${y}$ opens downwards; its vertex is $V = (−b / (2a), −Δ / "
              "(4a)) = ({vx}, {vy})$.",
        .fr = "Comme $a = {a} < 0$, la parabole ${y}$ est tournée vers le bas ; son sommet est $S = (−b / "
              "(2a) ; −Δ / (4a)) = ({vx} ; {vy})$.",
        .es = "Como $a = {a} < 0$, la parábola ${y}$ se abre hacia abajo; su vértice es $V = (−b / (2a), −Δ "
              "/ (4a)) = ({vx}, {vy})$.",
        .pt = "Como $a = {a} < 0$, a parábola ${y}$ tem a concavidade voltada para baixo; seu vértice é $V = "
              "(−b / (2a), −Δ / (4a)) = ({vx}, {vy})$.",
        .de = "Da $a = {a} < 0$ ist, ist die Parabel ${y}$ nach unten geöffnet; ihr Scheitelpunkt ist $S(−b "
              "/ (2a) | −Δ / (4a)) = S({vx} | {vy})$." },
    { .key = Sentence::LineRising,
        .it
        = "Il grafico ${y}$ è una retta crescente, perché $b = {b} > 0$; interseca l'asse x in $x = {r}$.",
        .en = "The graph ${y}$ is a rising straight line, since $b = {b} > 0$; it crosses the x-axis at $x = "
              "{r}$.",
        .fr = "Le graphique ${y}$ est une droite croissante, car $b = {b} > 0$ ; elle coupe l'axe des "
              "abscisses en $x = {r}$.",
        .es = "La gráfica ${y}$ es una recta creciente, porque $b = {b} > 0$; corta el eje x en $x = {r}$.",
        .pt = "O gráfico ${y}$ é uma reta crescente, pois $b = {b} > 0$; corta o eixo x em $x = {r}$.",
        .de = "Der Graph ${y}$ ist eine steigende Gerade, da $b = {b} > 0$ ist; sie schneidet die x-Achse "
              "bei $x = {r}$." },
    { .key = Sentence::LineFalling,
        .it
        = "Il grafico ${y}$ è una retta decrescente, perché $b = {b} < 0$; interseca l'asse x in $x = {r}$.",
        .en = "The graph ${y}$ is a falling straight line, since $b = {b} < 0$; it crosses the x-axis at $x "
              "= {r}$.",
        .fr = "Le graphique ${y}$ est une droite décroissante, car $b = {b} < 0$ ; elle coupe l'axe des "
              "abscisses en $x = {r}$.",
        .es = "La gráfica ${y}$ es una recta decreciente, porque $b = {b} < 0$; corta el eje x en $x = {r}$.",
        .pt = "O gráfico ${y}$ é uma reta decrescente, pois $b = {b} < 0$; corta o eixo x em $x = {r}$.",
        .de = "Der Graph ${y}$ ist eine fallende Gerade, da $b = {b} < 0$ ist; sie schneidet die x-Achse bei "
              "$x = {r}$." },
    { .key = Sentence::LineAbove,
        .it = "Il grafico ${y}$ è una retta orizzontale sopra l'asse x.",
        .en = "The graph ${y}$ is a horizontal line above the x-axis.",
        .fr = "Le graphique ${y}$ est une droite horizontale au-dessus de l'axe des abscisses.",
        .es = "La gráfica ${y}$ es una recta horizontal por encima del eje x.",
        .pt = "O gráfico ${y}$ é uma reta horizontal acima do eixo x.",
        .de = "Der Graph ${y}$ ist eine waagerechte Gerade oberhalb der x-Achse." },
    { .key = Sentence::LineBelow,
        .it = "Il grafico ${y}$ è una retta orizzontale sotto l'asse x.",
        .en = "The graph ${y}$ is a horizontal line below the x-axis.",
        .fr = "Le graphique ${y}$ est une droite horizontale au-dessous de l'axe des abscisses.",
        .es = "La gráfica ${y}$ es una recta horizontal por debajo del eje x.",
        .pt = "O gráfico ${y}$ é uma reta horizontal abaixo do eixo x.",
        .de = "Der Graph ${y}$ ist eine waagerechte Gerade unterhalb der x-Achse." },
    { .key = Sentence::LineOnAxis,
        .it = "Il grafico ${y}$ è l'asse x stesso.",
        .en = "The graph ${y}$ is the x-axis itself.",
        .fr = "Le graphique ${y}$ est l'axe des abscisses lui-même.",
        .es = "La gráfica ${y}$ es el propio eje x.",
        .pt = "O gráfico ${y}$ é o próprio eixo x.",
        .de = "Der Graph ${y}$ ist die x-Achse selbst." },
    { .key = Sentence::SignsTwoRoots,
        .it = "Il trinomio ha il segno di a all'esterno delle radici e il segno opposto tra le radici.",
        .en = "The trinomial has the sign of a outside the roots and the opposite sign between them.",
        .fr = "Le trinôme a le signe de a à l'extérieur des racines et le signe contraire entre les racines.",
        .es = "El trinomio tiene el signo de a fuera de las raíces y el signo contrario entre ellas.",
        .pt = "O trinômio tem o sinal de a fora das raízes e o sinal contrário entre elas.",
        .de = "Der Term hat außerhalb der Nullstellen das Vorzeichen von a und zwischen ihnen das "
              "entgegengesetzte Vorzeichen." },
    { .key = Sentence::SignsDoubleRoot,
        .it = "Il trinomio ha il segno di a per ogni x diverso dalla radice doppia, dove si annulla.",
        .en = "The trinomial has the sign of a for every x other than the double root, where it is zero.",
        .fr = "Le trinôme a le signe de a pour tout x autre que la racine double, où il s'annule.",
        .es = "El trinomio tiene el signo de a para todo x distinto de la raíz doble, donde se anula.",
        .pt = "O trinômio tem o sinal de a para todo x diferente da raiz dupla, onde se anula.",
        .de
        = "Der Term hat für jedes x außer der doppelten Nullstelle, wo er null ist, das Vorzeichen von a." },
    { .key = Sentence::SignsNoRoots,
        .it = "Il trinomio ha il segno di a per ogni x.",
        .en = "The trinomial has the sign of a for every x.",
        .fr = "Le trinôme a le signe de a pour tout x.",
        .es = "El trinomio tiene el signo de a para todo x.",
        .pt = "O trinômio tem o sinal de a para todo x.",
        .de = "Der Term hat für jedes x das Vorzeichen von a." },
    { .key = Sentence::SignsFirstDegree,
        .it = "Il binomio ha il segno di b a destra della sua radice e il segno opposto a sinistra.",
        .en = "The binomial has the sign of b to the right of its root and the opposite sign to its left.",
        .fr = "Le binôme a le signe de b à droite de sa racine et le signe contraire à gauche.",
        .es = "El binomio tiene el signo de b a la derecha de su raíz y el signo contrario a la izquierda.",
        .pt = "O binômio tem o sinal de b à direita de sua raiz e o sinal contrário à esquerda.",
        .de = "Der Term hat rechts von seiner Nullstelle das Vorzeichen von b und links davon das "
              "entgegengesetzte." },
    { .key = Sentence::SignsConstant,
        .it = "Il trinomio ha il segno di c per ogni x.",
        .en = "The trinomial has the sign of c for every x.",
        .fr = "Le trinôme a le signe de c pour tout x.",
        .es = "El trinomio tiene el signo de c para todo x.",
        .pt = "O trinômio tem o sinal de c para todo x.",
        .de = "Der Term hat für jedes x das Vorzeichen von c." },
    { .key = Sentence::SignsZero,
        .it = "Il trinomio vale 0 per ogni x.",
        .en = "The trinomial is 0 for every x.",
        .fr = "Le trinôme vaut 0 pour tout x.",
        .es = "El trinomio vale 0 para todo x.",
        .pt = "O trinômio vale 0 para todo x.",
        .de = "Der Term ist für jedes x gleich 0." },
    { .key = Sentence::EveryX,
        .it = "ogni x",
        .en = "every x",
        .fr = "tout x",
        .es = "todo x",
        .pt = "todo x",
        .de = "jedes x" },
    { .key = Sentence::Holds,
        .it = "${ineq}$ è verificata per {set}.",
        .en = "${ineq}$ holds for {set}.",
        .fr = "${ineq}$ est vérifiée pour {set}.",
        .es = "${ineq}$ se cumple para {set}.",
        .pt = "${ineq}$ é satisfeita para {set}.",
        .de = "${ineq}$ gilt für {set}." },
    { .key = Sentence::NeverHolds,
        .it = "${ineq}$ non è verificata per nessun x: l'insieme delle soluzioni è $∅$.",
        .en = "${ineq}$ holds for no x: its solution set is $∅$.",
        .fr = "${ineq}$ n'est vérifiée pour aucun x : l'ensemble des solutions est $∅$.",
        .es = "${ineq}$ no se cumple para ningún x: su conjunto solución es $∅$.",
        .pt = "${ineq}$ não é satisfeita para nenhum x: seu conjunto solução é $∅$.",
        .de = "${ineq}$ gilt für kein x: Die Lösungsmenge ist $∅$." },
    { .key = Sentence::SetOutside,
        .it = "$x < {from}$ o $x > {to}$, cioè $x ∈ {iv}$",
        .en = "$x < {from}$ or $x > {to}$, that is $x ∈ {iv}$",
        .fr = "$x < {from}$ ou $x > {to}$, c'est-à-dire $x ∈ {iv}$",
        .es = "$x < {from}$ o $x > {to}$, es decir, $x ∈ {iv}$",
        .pt = "$x < {from}$ ou $x > {to}$, ou seja, $x ∈ {iv}$",
        .de = "$x < {from}$ oder $x > {to}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetBetween,
        .it = "${from} < x < {to}$, cioè $x ∈ {iv}$",
        .en = "${from} < x < {to}$, that is $x ∈ {iv}$",
        .fr = "${from} < x < {to}$, c'est-à-dire $x ∈ {iv}$",
        .es = "${from} < x < {to}$, es decir, $x ∈ {iv}$",
        .pt = "${from} < x < {to}$, ou seja, $x ∈ {iv}$",
        .de = "${from} < x < {to}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetAllExcept,
        .it = "ogni $x ≠ {from}$, cioè $x ∈ {iv}$",
        .en = "every $x ≠ {from}$, that is $x ∈ {iv}$",
        .fr = "tout $x ≠ {from}$, c'est-à-dire $x ∈ {iv}$",
        .es = "todo $x ≠ {from}$, es decir, $x ∈ {iv}$",
        .pt = "todo $x ≠ {from}$, ou seja, $x ∈ {iv}$",
        .de = "jedes $x ≠ {from}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetEverywhere,
        .it = "ogni x reale, cioè $x ∈ ℝ$",
        .en = "every real x, that is $x ∈ ℝ$",
        .fr = "tout x réel, c'est-à-dire $x ∈ ℝ$",
        .es = "todo x real, es decir, $x ∈ ℝ$",
        .pt = "todo x real, ou seja, $x ∈ ℝ$",
        .de = "jedes reelle x, also $x ∈ ℝ$" },
    { .key = Sentence::SetAbove,
        .it = "$x > {from}$, cioè $x ∈ {iv}$",
        .en = "$x > {from}$, that is $x ∈ {iv}$",
        .fr = "$x > {from}$, c'est-à-dire $x ∈ {iv}$",
        .es = "$x > {from}$, es decir, $x ∈ {iv}$",
        .pt = "$x > {from}$, ou seja, $x ∈ {iv}$",
        .de = "$x > {from}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetBelow,
        .it = "$x < {from}$, cioè $x ∈ {iv}$",
        .en = "$x < {from}$, that is $x ∈ {iv}$",
        .fr = "$x < {from}$, c'est-à-dire $x ∈ {iv}$",
        .es = "$x < {from}$, es decir, $x ∈ {iv}$",
        .pt = "$x < {from}$, ou seja, $x ∈ {iv}$",
        .de = "$x < {from}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetOutsideClosed,
        .it = "$x ≤ {from}$ o $x ≥ {to}$, cioè $x ∈ {iv}$",
        .en = "$x ≤ {from}$ or $x ≥ {to}$, that is $x ∈ {iv}$",
        .fr = "$x ≤ {from}$ ou $x ≥ {to}$, c'est-à-dire $x ∈ {iv}$",
        .es = "$x ≤ {from}$ o $x ≥ {to}$, es decir, $x ∈ {iv}$",
        .pt = "$x ≤ {from}$ ou $x ≥ {to}$, ou seja, $x ∈ {iv}$",
        .de = "$x ≤ {from}$ oder $x ≥ {to}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetBetweenClosed,
        .it = "${from} ≤ x ≤ {to}$, cioè $x ∈ {iv}$",
        .en = "${from} ≤ x ≤ {to}$, that is $x ∈ {iv}$",
        .fr = "${from} ≤ x ≤ {to}$, c'est-à-dire $x ∈ {iv}$",
        .es = "${from} ≤ x ≤ {to}$, es decir, $x ∈ {iv}$",
        .pt = "${from} ≤ x ≤ {to}$, ou seja, $x ∈ {iv}$",
        .de = "${from} ≤ x ≤ {to}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetAboveClosed,
        .it = "$x ≥ {from}$, cioè $x ∈ {iv}$",
        .en = "$x ≥ {from}$, that is $x ∈ {iv}$",
        .fr = "$x ≥ {from}$, c'est-à-dire $x ∈ {iv}$",
        .es = "$x ≥ {from}$, es decir, $x ∈ {iv}$",
        .pt = "$x ≥ {from}$, ou seja, $x ∈ {iv}$",
        .de = "$x ≥ {from}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetBelowClosed,
        .it = "$x ≤ {from}$, cioè $x ∈ {iv}$",
        .en = "$x ≤ {from}$, that is $x ∈ {iv}$",
        .fr = "$x ≤ {from}$, c'est-à-dire $x ∈ {iv}$",
        .es = "$x ≤ {from}$, es decir, $x ∈ {iv}$",
        .pt = "$x ≤ {from}$, ou seja, $x ∈ {iv}$",
        .de = "$x ≤ {from}$, also $x ∈ {iv}$" },
    { .key = Sentence::SetOnly,
        .it = "$x = {from}$ soltanto, cioè $x ∈ {iv}$",
        .en = "$x = {from}$ only, that is $x ∈ {iv}$",
        .fr = "$x = {from}$ seulement, c'est-à-dire $x ∈ {iv}$",
        .es = "$x = {from}$ solamente, es decir, $x ∈ {iv}$",
        .pt = "$x = {from}$ somente, ou seja, $x ∈ {iv}$",
        .de = "$x = {from}$ und kein anderes x, also $x ∈ {iv}$" },
    { .key = Sentence::IntervalOpen, .it = "(", .en = "(", .fr = "]", .es = "(", .pt = "(", .de = "]" },
    { .key = Sentence::IntervalClose, .it = ")", .en = ")", .fr = "[", .es = ")", .pt = ")", .de = "[" },
    { .key = Sentence::IntervalSeparator,
        .it = ", ",
        .en = ", ",
        .fr = " ; ",
        .es = ", ",
        .pt = ", ",
        .de = "; " },
    { .key = Sentence::ProgramWords,
        .it = "Con le parole del programma:",
        .en = "In the program's words:",
        .fr = "Avec les mots du programme :",
        .es = "En palabras del programa:",
        .pt = "Nas palavras do programa:",
        .de = "In den Worten des Programms:" },
    { .key = Sentence::SheetTitle,
        .it = "Disequazioni di secondo grado",
        .en = "Second-degree inequalities",
        .fr = "Inéquations du second degré",
        .es = "Inecuaciones de segundo grado",
        .pt = "Inequações do segundo grau",
        .de = "Quadratische Ungleichungen" },
    { .key = Sentence::SheetName,
        .it = "Nome",
        .en = "Name",
        .fr = "Nom",
        .es = "Nombre",
        .pt = "Nome",
        .de = "Name" },
    { .key = Sentence::SheetForm,
        .it = "Classe",
        .en = "Class",
        .fr = "Classe",
        .es = "Curso",
        .pt = "Turma",
        .de = "Klasse" },
    { .key = Sentence::SheetDate,
        .it = "Data",
        .en = "Date",
        .fr = "Date",
        .es = "Fecha",
        .pt = "Data",
        .de = "Datum" },
    { .key = Sentence::SheetInstructions,
        .it = "Per ogni esercizio studia il segno del trinomio e scrivi le soluzioni di entrambe le "
              "disequazioni.",
        .en
        = "For each exercise, study the sign of the trinomial and write the solutions of both inequalities.",
        .fr = "Pour chaque exercice, étudie le signe du trinôme et écris les solutions des deux inéquations.",
        .es = "En cada ejercicio, estudia el signo del trinomio y escribe las soluciones de las dos "
              "inecuaciones.",
        .pt = "Em cada exercício, estude o sinal do trinômio e escreva as soluções das duas inequações.",
        .de = "Untersuche in jeder Aufgabe das Vorzeichen des Terms und gib die Lösungen beider "
              "Ungleichungen an." },
    { .key = Sentence::SheetExercise,
        .it = "Esercizio {n}",
        .en = "Exercise {n}",
        .fr = "Exercice {n}",
        .es = "Ejercicio {n}",
        .pt = "Exercício {n}",
        .de = "Aufgabe {n}" },
    { .key = Sentence::SheetSolve,
        .it = "Risolvi {gt} e {lt}.",
        .en = "Solve {gt} and {lt}.",
        .fr = "Résous {gt} et {lt}.",
        .es = "Resuelve {gt} y {lt}.",
        .pt = "Resolva {gt} e {lt}.",
        .de = "Löse {gt} und {lt}." },
    { .key = Sentence::SheetAnswerKey,
        .it = "Soluzioni",
        .en = "Answer key",
        .fr = "Corrigé",
        .es = "Soluciones",
        .pt = "Gabarito",
        .de = "Lösungen" },
    { .key = Sentence::SheetAnswerTitle,
        .it = "Esercizio {n}: soluzione svolta",
        .en = "Exercise {n}: worked solution",
        .fr = "Exercice {n} : solution détaillée",
        .es = "Ejercicio {n}: solución paso a paso",
        .pt = "Exercício {n}: resolução passo a passo",
        .de = "Aufgabe {n}: ausführliche Lösung" },
    { .key = Sentence::SheetPlotCaption,
        .it = "Ogni grafico è quello che disegna Quadrivia: azzurro dove il trinomio è positivo, giallo dove "
              "è nullo o negativo; una unità è un quadretto di 20 pixel, x da -7 a 7.",
        .en = "Each graph is the one Quadrivia draws: aqua where the trinomial is positive, yellow where it "
              "is zero or negative; one unit is 20 pixels, x from -7 to 7.",
        .fr = "Chaque graphique est celui que trace Quadrivia : cyan là où le trinôme est positif, jaune là "
              "où il est nul ou négatif ; une unité vaut 20 pixels, x de -7 à 7.",
        .es = "Cada gráfica es la que dibuja Cuadrivía: celeste donde el trinomio es positivo, amarillo "
              "donde es nulo o negativo; una unidad son 20 píxeles, x de -7 a 7.",
        .pt = "Cada gráfico é o que o Quadrívio desenha: azul-claro onde o trinômio é positivo, amarelo onde "
              "é nulo ou negativo; uma unidade vale 20 pixels, x de -7 a 7.",
        .de = "Jeder Graph ist so gezeichnet wie in Quadriweg: hellblau, wo der Term positiv ist, gelb, wo "
              "er null oder negativ ist; eine Einheit sind 20 Pixel, x von -7 bis 7." },
    { .key = Sentence::SheetPlotAlt,
        .it = "Grafico di {y}",
        .en = "Graph of {y}",
        .fr = "Graphique de {y}",
        .es = "Gráfica de {y}",
        .pt = "Gráfico de {y}",
        .de = "Graph von {y}" },
    { .key = Sentence::SheetLevelWord,
        .it = "Livello",
        .en = "Level",
        .fr = "Niveau",
        .es = "Nivel",
        .pt = "Nível",
        .de = "Niveau" },
    { .key = Sentence::SheetSeedWord,
        .it = "seme",
        .en = "seed",
        .fr = "graine",
        .es = "semilla",
        .pt = "semente",
        .de = "Startwert" },
    { .key = Sentence::SheetEasy,
        .it = "facile",
        .en = "easy",
        .fr = "facile",
        .es = "fácil",
        .pt = "fácil",
        .de = "leicht" },
    { .key = Sentence::SheetMixed,
        .it = "misto",
        .en = "mixed",
        .fr = "mixte",
        .es = "mixto",
        .pt = "misto",
        .de = "gemischt" },
    { .key = Sentence::SheetHard,
        .it = "difficile",
        .en = "hard",
        .fr = "difficile",
        .es = "difícil",
        .pt = "difícil",
        .de = "schwer" },
    { .key = Sentence::SheetVersion,
        .it = "Versione {v}",
        .en = "Version {v}",
        .fr = "Version {v}",
        .es = "Versión {v}",
        .pt = "Versão {v}",
        .de = "Version {v}" },
    { .key = Sentence::SheetVersionWord,
        .it = "Versione",
        .en = "Version",
        .fr = "Version",
        .es = "Versión",
        .pt = "Versão",
        .de = "Version" },
    { .key = Sentence::SheetQrLabel,
        .it = "Codice QR: l'esercizio {n} nella pagina di Quadrivia, per controllare la tua soluzione",
        .en = "QR code: exercise {n} on the Quadrivia page, to check your solution",
        .fr = "Code QR : l'exercice {n} sur la page de Quadrivia, pour vérifier ta solution",
        .es = "Código QR: el ejercicio {n} en la página de Cuadrivía, para comprobar tu solución",
        .pt = "Código QR: o exercício {n} na página do Quadrívio, para conferir a sua resolução",
        .de = "QR-Code: Aufgabe {n} auf der Seite von Quadriweg, um deine Lösung zu prüfen" },
    { .key = Sentence::SheetQrNote,
        .it = "Il codice QR accanto a ogni esercizio apre l'esercizio nella pagina di Quadrivia: "
              "a casa puoi controllare la tua soluzione.",
        .en = "The QR code beside each exercise opens it on the Quadrivia page: at home you can check "
              "your solution.",
        .fr = "Le code QR à côté de chaque exercice l'ouvre sur la page de Quadrivia : à la maison, tu "
              "peux vérifier ta solution.",
        .es = "El código QR junto a cada ejercicio lo abre en la página de Cuadrivía: en casa puedes "
              "comprobar tu solución.",
        .pt = "O código QR ao lado de cada exercício abre esse exercício na página do Quadrívio: em casa "
              "você pode conferir a sua resolução.",
        .de = "Der QR-Code neben jeder Aufgabe öffnet sie auf der Seite von Quadriweg: Zu Hause kannst "
              "du deine Lösung prüfen." },
} };

// Tells whether each row stands at the position its key names and has a text in all six languages.
// Being consteval it can only run while compiling, so the check costs the program nothing, and the
// table has to stay constexpr for it to be readable here.
consteval bool EveryRowInPlaceAndWhole()
{
    // Runs over the whole array and not only over the rows somebody wrote, so the places filled by
    // default at the end are tested as well.
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const Row& row = kRows[k];
        // Position and key must agree because Say uses the enum value as the index. If the rows
        // Holds and NeverHolds changed places, a solution with an answer would be announced as
        // having none, with no other sign of trouble. Testing each position also rules out
        // duplicates: there are as many places as the array holds, so a key used twice has to be
        // wrong at one of them.
        if (static_cast<std::size_t>(row.key) != k) {
            return false;
        }
        // The languages are listed by hand, so a language added to Row must be added here as well,
        // or its gaps would go unnoticed. The order in this list has no effect on the result.
        for (const char* text : { row.it, row.en, row.fr, row.es, row.pt, row.de }) {
            // Null is tested first because the second half reads the first character, and reading
            // through a null pointer is not allowed in a constant expression. An empty text is
            // refused like a missing one: it would leave a hole in the page, and a row that has
            // nothing to say in some language cannot be written as "".
            if (text == nullptr || *text == '\0') {
                return false;
            }
        }
    }
    // Reached only when no row was refused, so true stands for the whole table.
    return true;
}
// Makes the result binding: a false answer stops the build with this message, which does not say
// which row is at fault. The lookups below lean on it, as they test neither the key of the row
// they find nor the pointer they return.
static_assert(
    EveryRowInPlaceAndWhole(), "a sentence row out of its enum's order, or a language missing or empty");

} // namespace

// Returns the pattern with its {name} marks still in it; a sentence that has marks must go through
// Fill before it is shown. The pointer leads to a string literal, so it stays valid for the whole
// run and the caller must not free it. It is not null for any sentence of the table, which matters
// because turning a null pointer into the string_view that Fill takes would be undefined.
const char* Say(Sentence sentence, std::uint8_t language)
{
    // The enum value is the index, with no search. The operator does not check its range, so the
    // argument must be a real member of the enum: a number cast to Sentence that is kSentenceCount
    // or more would read past the table.
    const Row& row = kRows[static_cast<std::size_t>(sentence)];
    // The language arrives as a plain byte, so the compiler cannot warn about a value that has no
    // case. A column added to Row needs a case here too; without one, its readers would silently
    // get English.
    switch (language) {
    case Italian:
        return row.it;
    case French:
        return row.fr;
    case SpanishRequest:
        return row.es;
    case PortugueseRequest:
        return row.pt;
    case GermanRequest:
        return row.de;
    // English has no case of its own and is served here, together with every value not named
    // above. An unknown language therefore gives a readable sentence and not a null pointer or an
    // error, and a caller cannot tell from the result that its language was not found.
    default:
        return row.en;
    }
}

// Replaces each {name} in the pattern by the value of that name, in one pass from left to right.
// With n = 3, "Exercise {n}: worked solution" has its braces at 9 and 11: "Exercise " is copied,
// then "3", the search goes on at 12, and ": worked solution" is copied as the rest. Values the
// pattern does not mention are ignored, so a caller may pass the same set to several sentences.
// The dollar signs around formulas mean nothing here: "${r}$" with r = 2 becomes "$2$".
std::string Fill(std::string_view pattern, const Values& values)
{
    // The result owns its characters, so neither the pattern nor the values need to outlive the
    // call.
    std::string out;
    // The first byte not yet copied. Everything before it is already in the result, as plain text
    // or as a value, and is not looked at again.
    std::size_t i = 0;
    // An empty pattern does not enter the loop and gives an empty string. The loop also ends here
    // when the pattern closes with a mark: in "Version {v}" the brace closes at 10, so the next
    // position is 11, the length, and there is no rest to copy.
    while (i < pattern.size()) {
        // The search goes byte by byte, which is sound in UTF-8: the bytes of characters such as
        // Δ, − or ≤ all have the high bit set and cannot be taken for a brace.
        const std::size_t open = pattern.find('{', i);
        // With no opening brace left, close takes the same npos as open, so the single test below
        // covers both a pattern without further marks and a brace that is never closed. The
        // closing brace is looked for from the opening one onwards, so a stray "}" in earlier text
        // is copied like any other character.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // An unclosed brace is no error: "a {b" comes out as "a {b". The test must come before the
        // arithmetic below, which would be meaningless with npos in it.
        if (close == std::string_view::npos) {
            // The rest starts at i and not at the brace, so the text in front of an unclosed brace
            // is kept as well.
            out.append(pattern.substr(i));
            break;
        }
        // The plain text in front of the mark. When a mark starts right at i, as the second of two
        // adjacent marks does, the length is 0 and nothing is added.
        out.append(pattern.substr(i, open - i));
        // The name without its braces: with the braces at 9 and 11 the length is 11 - 9 - 1 = 1.
        // It is taken literally, so "{ n }" asks for a name with spaces in it. Braces do not nest:
        // in "{a{b}" the first "{" pairs with the only "}", the name becomes "a{b", and b is not
        // replaced even if it has a value.
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto found = values.find(name);
        // A name without a value is put back with its braces, close - open + 1 characters, so
        // "{n}" stays "{n}" and the gap can be seen in the output. A value goes in as it is,
        // without escaping, and is not searched for marks. A sentence inside another must
        // therefore be filled first: SetAbove becomes "$x > 2$, that is ...", and that text is
        // then the {set} of Holds. There {set} stands outside the dollar signs, because the Set
        // rows bring their own pairs.
        out.append(
            found != values.end() ? found->second : std::string(pattern.substr(open, close - open + 1)));
        // Goes on after the closing brace. This is always beyond the old i, as the brace was found
        // at or after it, so the loop moves forward on each turn and comes to an end.
        i = close + 1;
    }
    return out;
}

} // namespace quadrivia
