/*
 * Turns the coefficients of a trinomial into spoken descriptions of its curve, in six languages.
 * TellPlot analyses the coefficients once and stores the results as ready-written numbers in a
 * PlotStory; StorySentence then chooses a sentence key and the values for its gaps, and
 * DescribePlot or DescribeSigns fetches the pattern through Word and completes it with Fill.
 * PointAt and DescribePoint follow the same two steps for one abscissa, and GridStep works out the
 * next abscissa to visit. The functions share nothing but the constant sentence table, so the one
 * order to respect is that a story or point is built before it is described.
 */
#include "classroom/plot_words.h"

#include "classroom/sentences.h"
#include "extended/extended.h"
#include "localisation/locale_table.h"
#include "localisation/words.h"
#include "solver/plot.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace quadrivia
{
namespace
{

// Each value is also the index of its row in kPlotWordRows, so the values must run from zero
// without gaps, and a new one needs its row at the same position in the table.
enum class PlotWord : std::uint8_t {
    UpTwoRoots,
    DownTwoRoots,
    UpDoubleRoot,
    DownDoubleRoot,
    UpNoRoots,
    DownNoRoots,
    LineRising,
    LineFalling,
    LevelAbove,
    LevelBelow,
    LevelOnAxis,
    LegendAqua,
    LegendYellow,
    PointAbove,
    PointBelow,
    PointOn,
    NoRoot,
    NoVertex,
};
// Taken from the last enumerator, whose value is 17, which gives 18 rows. A new key has to go
// before NoVertex, or this count has to name the new last key; otherwise the table would have no
// room for the new row.
constexpr std::size_t kPlotWordCount = static_cast<std::size_t>(PlotWord::NoVertex) + 1;

// One row a sentence, its six languages side by side, as the classroom's other sentences are
// kept; the check below refuses a row out of place or a language left out. The colour words are
// those the worksheets' captions use for the same two colours in each language.
struct PlotWordRow {
    // Repeats the row's own index by name. Word does not read it; it is there so that the
    // compile-time check can tell a misplaced row from a correct one.
    PlotWord key;
    // The null defaults give a language left out of a designated initializer a value that the
    // check can recognise.
    const char* it = nullptr;
    const char* en = nullptr;
    const char* fr = nullptr;
    const char* es = nullptr;
    const char* pt = nullptr;
    const char* de = nullptr;
};

// The names in braces are the gaps that StorySentence and DescribePoint supply by exactly the same
// spelling; the compile-time check does not look at them. Punctuation matters as well: in the
// parabola and sloping-line sentences, the first semicolon after {c} is where DescribeSigns cuts,
// so a translation must keep {c} in the first half and put the semicolon right before the part
// about the signs.
constexpr std::array<PlotWordRow, kPlotWordCount> kPlotWordRows = { {
    { .key = PlotWord::UpTwoRoots,
        .it = "Parabola con la concavità verso l'alto e vertice ({vx}, {vy}), che interseca l'asse x in x = "
              "{x1} e in x = {x2} e l'asse y in y = {c}; sopra l'asse x, in azzurro, per x < {x1} e per x > "
              "{x2}; sotto, in giallo, tra {x1} e {x2}.",
        .en = "Parabola opening upwards with vertex ({vx}, {vy}), crossing the x-axis at x = {x1} and at x = "
              "{x2}, and the y-axis at y = {c}; above the x-axis, in aqua, for x < {x1} and for x > {x2}; "
              "below, in yellow, between {x1} and {x2}.",
        .fr = "Parabole tournée vers le haut, de sommet ({vx} ; {vy}), qui coupe l'axe des abscisses en x = "
              "{x1} et en x = {x2}, et l'axe des ordonnées en y = {c} ; au-dessus de l'axe des abscisses, en "
              "cyan, pour x < {x1} et pour x > {x2} ; au-dessous, en jaune, entre {x1} et {x2}.",
        .es
        = "Parábola que se abre hacia arriba, con vértice ({vx}, {vy}), que corta el eje x en x = {x1} y "
          "en x = {x2}, y el eje y en y = {c}; por encima del eje x, en celeste, para x < {x1} y para x > "
          "{x2}; por debajo, en amarillo, entre {x1} y {x2}.",
        .pt
        = "Parábola com a concavidade voltada para cima e vértice ({vx}, {vy}), que corta o eixo x em x = "
          "{x1} e em x = {x2}, e o eixo y em y = {c}; acima do eixo x, em azul-claro, para x < {x1} e "
          "para x > {x2}; abaixo, em amarelo, entre {x1} e {x2}.",
        .de
        = "Nach oben geöffnete Parabel mit dem Scheitelpunkt S({vx} | {vy}), die die x-Achse bei x = {x1} "
          "und bei x = {x2} und die y-Achse bei y = {c} schneidet; oberhalb der x-Achse, hellblau, für x "
          "< {x1} und für x > {x2}; unterhalb, gelb, zwischen {x1} und {x2}." },
    { .key = PlotWord::DownTwoRoots,
        .it
        = "Parabola con la concavità verso il basso e vertice ({vx}, {vy}), che interseca l'asse x in x = "
          "{x1} e in x = {x2} e l'asse y in y = {c}; sopra l'asse x, in azzurro, tra {x1} e {x2}; sotto, "
          "in giallo, per x < {x1} e per x > {x2}.",
        .en = "Parabola opening downwards with vertex ({vx}, {vy}), crossing the x-axis at x = {x1} and at x "
              "= {x2}, and the y-axis at y = {c}; above the x-axis, in aqua, between {x1} and {x2}; below, "
              "in yellow, for x < {x1} and for x > {x2}.",
        .fr = "Parabole tournée vers le bas, de sommet ({vx} ; {vy}), qui coupe l'axe des abscisses en x = "
              "{x1} et en x = {x2}, et l'axe des ordonnées en y = {c} ; au-dessus de l'axe des abscisses, en "
              "cyan, entre {x1} et {x2} ; au-dessous, en jaune, pour x < {x1} et pour x > {x2}.",
        .es = "Parábola que se abre hacia abajo, con vértice ({vx}, {vy}), que corta el eje x en x = {x1} y "
              "en x = {x2}, y el eje y en y = {c}; por encima del eje x, en celeste, entre {x1} y {x2}; por "
              "debajo, en amarillo, para x < {x1} y para x > {x2}.",
        .pt = "Parábola com a concavidade voltada para baixo e vértice ({vx}, {vy}), que corta o eixo x em x "
              "= {x1} e em x = {x2}, e o eixo y em y = {c}; acima do eixo x, em azul-claro, entre {x1} e "
              "{x2}; abaixo, em amarelo, para x < {x1} e para x > {x2}.",
        .de = "Nach unten geöffnete Parabel mit dem Scheitelpunkt S({vx} | {vy}), die die x-Achse bei x = "
              "{x1} und bei x = {x2} und die y-Achse bei y = {c} schneidet; oberhalb der x-Achse, hellblau, "
              "zwischen {x1} und {x2}; unterhalb, gelb, für x < {x1} und für x > {x2}." },
    // The plot draws a zero of the trinomial in yellow, so the curve that touches the x-axis
    // shows a short yellow stretch there, whichever way it opens.
    { .key = PlotWord::UpDoubleRoot,
        .it = "Parabola con la concavità verso l'alto e vertice ({vx}, {vy}), tangente all'asse x in x = "
              "{x0}, che interseca l'asse y in y = {c}; sopra l'asse x, in azzurro, per ogni x tranne {x0}, "
              "dove tocca l'asse in giallo.",
        .en = "Parabola opening upwards with vertex ({vx}, {vy}), touching the x-axis at x = {x0} and "
              "crossing the y-axis at y = {c}; above the x-axis, in aqua, for every x except {x0}, where it "
              "touches the axis in yellow.",
        .fr = "Parabole tournée vers le haut, de sommet ({vx} ; {vy}), tangente à l'axe des abscisses en x = "
              "{x0}, qui coupe l'axe des ordonnées en y = {c} ; au-dessus de l'axe des abscisses, en cyan, "
              "pour tout x sauf {x0}, où elle touche l'axe en jaune.",
        .es = "Parábola que se abre hacia arriba, con vértice ({vx}, {vy}), tangente al eje x en x = {x0}, "
              "que corta el eje y en y = {c}; por encima del eje x, en celeste, para todo x salvo {x0}, "
              "donde toca el eje en amarillo.",
        .pt = "Parábola com a concavidade voltada para cima e vértice ({vx}, {vy}), tangente ao eixo x em x "
              "= {x0}, que corta o eixo y em y = {c}; acima do eixo x, em azul-claro, para todo x exceto "
              "{x0}, onde toca o eixo em amarelo.",
        .de = "Nach oben geöffnete Parabel mit dem Scheitelpunkt S({vx} | {vy}), die die x-Achse bei x = "
              "{x0} berührt und die y-Achse bei y = {c} schneidet; oberhalb der x-Achse, hellblau, für jedes "
              "x außer {x0}, wo sie die Achse gelb berührt." },
    { .key = PlotWord::DownDoubleRoot,
        .it = "Parabola con la concavità verso il basso e vertice ({vx}, {vy}), tangente all'asse x in x = "
              "{x0}, che interseca l'asse y in y = {c}; sotto l'asse x, in giallo, per ogni x tranne {x0}, "
              "dove tocca l'asse.",
        .en = "Parabola opening downwards with vertex ({vx}, {vy}), touching the x-axis at x = {x0} and "
              "crossing the y-axis at y = {c}; below the x-axis, in yellow, for every x except {x0}, where "
              "it touches the axis.",
        .fr = "Parabole tournée vers le bas, de sommet ({vx} ; {vy}), tangente à l'axe des abscisses en x = "
              "{x0}, qui coupe l'axe des ordonnées en y = {c} ; au-dessous de l'axe des abscisses, en jaune, "
              "pour tout x sauf {x0}, où elle touche l'axe.",
        .es
        = "Parábola que se abre hacia abajo, con vértice ({vx}, {vy}), tangente al eje x en x = {x0}, que "
          "corta el eje y en y = {c}; por debajo del eje x, en amarillo, para todo x salvo {x0}, donde "
          "toca el eje.",
        .pt = "Parábola com a concavidade voltada para baixo e vértice ({vx}, {vy}), tangente ao eixo x em x "
              "= {x0}, que corta o eixo y em y = {c}; abaixo do eixo x, em amarelo, para todo x exceto {x0}, "
              "onde toca o eixo.",
        .de = "Nach unten geöffnete Parabel mit dem Scheitelpunkt S({vx} | {vy}), die die x-Achse bei x = "
              "{x0} berührt und die y-Achse bei y = {c} schneidet; unterhalb der x-Achse, gelb, für jedes x "
              "außer {x0}, wo sie die Achse berührt." },
    { .key = PlotWord::UpNoRoots,
        .it = "Parabola con la concavità verso l'alto e vertice ({vx}, {vy}), che interseca l'asse y in y = "
              "{c} e non incontra mai l'asse x; sopra l'asse x, in azzurro, per ogni x.",
        .en = "Parabola opening upwards with vertex ({vx}, {vy}), crossing the y-axis at y = {c} and never "
              "meeting the x-axis; above the x-axis, in aqua, for every x.",
        .fr = "Parabole tournée vers le haut, de sommet ({vx} ; {vy}), qui coupe l'axe des ordonnées en y = "
              "{c} et ne rencontre jamais l'axe des abscisses ; au-dessus de l'axe des abscisses, en cyan, "
              "pour tout x.",
        .es = "Parábola que se abre hacia arriba, con vértice ({vx}, {vy}), que corta el eje y en y = {c} y "
              "nunca toca el eje x; por encima del eje x, en celeste, para todo x.",
        .pt = "Parábola com a concavidade voltada para cima e vértice ({vx}, {vy}), que corta o eixo y em y "
              "= {c} e nunca encontra o eixo x; acima do eixo x, em azul-claro, para todo x.",
        .de = "Nach oben geöffnete Parabel mit dem Scheitelpunkt S({vx} | {vy}), die die y-Achse bei y = {c} "
              "schneidet und die x-Achse nie trifft; oberhalb der x-Achse, hellblau, für jedes x." },
    { .key = PlotWord::DownNoRoots,
        .it
        = "Parabola con la concavità verso il basso e vertice ({vx}, {vy}), che interseca l'asse y in y = "
          "{c} e non incontra mai l'asse x; sotto l'asse x, in giallo, per ogni x.",
        .en = "Parabola opening downwards with vertex ({vx}, {vy}), crossing the y-axis at y = {c} and never "
              "meeting the x-axis; below the x-axis, in yellow, for every x.",
        .fr = "Parabole tournée vers le bas, de sommet ({vx} ; {vy}), qui coupe l'axe des ordonnées en y = "
              "{c} et ne rencontre jamais l'axe des abscisses ; au-dessous de l'axe des abscisses, en jaune, "
              "pour tout x.",
        .es = "Parábola que se abre hacia abajo, con vértice ({vx}, {vy}), que corta el eje y en y = {c} y "
              "nunca toca el eje x; por debajo del eje x, en amarillo, para todo x.",
        .pt = "Parábola com a concavidade voltada para baixo e vértice ({vx}, {vy}), que corta o eixo y em y "
              "= {c} e nunca encontra o eixo x; abaixo do eixo x, em amarelo, para todo x.",
        .de = "Nach unten geöffnete Parabel mit dem Scheitelpunkt S({vx} | {vy}), die die y-Achse bei y = "
              "{c} schneidet und die x-Achse nie trifft; unterhalb der x-Achse, gelb, für jedes x." },
    { .key = PlotWord::LineRising,
        .it
        = "Retta crescente da sinistra a destra, che interseca l'asse x in x = {r} e l'asse y in y = {c}; "
          "sopra l'asse x, in azzurro, per x > {r}; sotto, in giallo, per x < {r}.",
        .en = "Straight line rising from left to right, crossing the x-axis at x = {r} and the y-axis at y = "
              "{c}; above the x-axis, in aqua, for x > {r}; below, in yellow, for x < {r}.",
        .fr = "Droite qui monte de gauche à droite, qui coupe l'axe des abscisses en x = {r} et l'axe des "
              "ordonnées en y = {c} ; au-dessus de l'axe des abscisses, en cyan, pour x > {r} ; au-dessous, "
              "en jaune, pour x < {r}.",
        .es = "Recta que sube de izquierda a derecha, que corta el eje x en x = {r} y el eje y en y = {c}; "
              "por encima del eje x, en celeste, para x > {r}; por debajo, en amarillo, para x < {r}.",
        .pt
        = "Reta que sobe da esquerda para a direita, que corta o eixo x em x = {r} e o eixo y em y = {c}; "
          "acima do eixo x, em azul-claro, para x > {r}; abaixo, em amarelo, para x < {r}.",
        .de = "Von links nach rechts steigende Gerade, die die x-Achse bei x = {r} und die y-Achse bei y = "
              "{c} schneidet; oberhalb der x-Achse, hellblau, für x > {r}; unterhalb, gelb, für x < {r}." },
    { .key = PlotWord::LineFalling,
        .it = "Retta decrescente da sinistra a destra, che interseca l'asse x in x = {r} e l'asse y in y = "
              "{c}; sopra l'asse x, in azzurro, per x < {r}; sotto, in giallo, per x > {r}.",
        .en = "Straight line falling from left to right, crossing the x-axis at x = {r} and the y-axis at y "
              "= {c}; above the x-axis, in aqua, for x < {r}; below, in yellow, for x > {r}.",
        .fr = "Droite qui descend de gauche à droite, qui coupe l'axe des abscisses en x = {r} et l'axe des "
              "ordonnées en y = {c} ; au-dessus de l'axe des abscisses, en cyan, pour x < {r} ; au-dessous, "
              "en jaune, pour x > {r}.",
        .es = "Recta que baja de izquierda a derecha, que corta el eje x en x = {r} y el eje y en y = {c}; "
              "por encima del eje x, en celeste, para x < {r}; por debajo, en amarillo, para x > {r}.",
        .pt = "Reta que desce da esquerda para a direita, que corta o eixo x em x = {r} e o eixo y em y = "
              "{c}; acima do eixo x, em azul-claro, para x < {r}; abaixo, em amarelo, para x > {r}.",
        .de = "Von links nach rechts fallende Gerade, die die x-Achse bei x = {r} und die y-Achse bei y = "
              "{c} schneidet; oberhalb der x-Achse, hellblau, für x < {r}; unterhalb, gelb, für x > {r}." },
    { .key = PlotWord::LevelAbove,
        .it = "Retta orizzontale y = {c}, sopra l'asse x, in azzurro, per ogni x.",
        .en = "Horizontal straight line y = {c}, above the x-axis, in aqua, for every x.",
        .fr = "Droite horizontale y = {c}, au-dessus de l'axe des abscisses, en cyan, pour tout x.",
        .es = "Recta horizontal y = {c}, por encima del eje x, en celeste, para todo x.",
        .pt = "Reta horizontal y = {c}, acima do eixo x, em azul-claro, para todo x.",
        .de = "Waagerechte Gerade y = {c}, oberhalb der x-Achse, hellblau, für jedes x." },
    { .key = PlotWord::LevelBelow,
        .it = "Retta orizzontale y = {c}, sotto l'asse x, in giallo, per ogni x.",
        .en = "Horizontal straight line y = {c}, below the x-axis, in yellow, for every x.",
        .fr = "Droite horizontale y = {c}, au-dessous de l'axe des abscisses, en jaune, pour tout x.",
        .es = "Recta horizontal y = {c}, por debajo del eje x, en amarillo, para todo x.",
        .pt = "Reta horizontal y = {c}, abaixo do eixo x, em amarelo, para todo x.",
        .de = "Waagerechte Gerade y = {c}, unterhalb der x-Achse, gelb, für jedes x." },
    // The plot draws y = 0 as a yellow line over the white axis.
    { .key = PlotWord::LevelOnAxis,
        .it = "Retta orizzontale che coincide con l'asse x, in giallo, per ogni x: il trinomio vale zero "
              "ovunque.",
        .en = "Horizontal straight line on the x-axis itself, in yellow, for every x: the trinomial is zero "
              "everywhere.",
        .fr = "Droite horizontale confondue avec l'axe des abscisses, en jaune, pour tout x : le trinôme est "
              "nul partout.",
        .es
        = "Recta horizontal que coincide con el eje x, en amarillo, para todo x: el trinomio vale cero en "
          "todas partes.",
        .pt = "Reta horizontal que coincide com o eixo x, em amarelo, para todo x: o trinômio vale zero em "
              "toda parte.",
        .de
        = "Waagerechte Gerade, die mit der x-Achse zusammenfällt, gelb, für jedes x: Der Term ist überall "
          "null." },
    { .key = PlotWord::LegendAqua,
        .it = "curva azzurra: sopra l'asse x, positivo",
        .en = "aqua curve: above the x-axis, positive",
        .fr = "courbe cyan : au-dessus de l'axe des abscisses, positif",
        .es = "curva celeste: por encima del eje x, positivo",
        .pt = "curva azul-clara: acima do eixo x, positivo",
        .de = "hellblaue Kurve: oberhalb der x-Achse, positiv" },
    { .key = PlotWord::LegendYellow,
        .it = "curva gialla: sull'asse x o sotto, nullo o negativo",
        .en = "yellow curve: on or below the x-axis, zero or negative",
        .fr = "courbe jaune : sur l'axe des abscisses ou au-dessous, nul ou négatif",
        .es = "curva amarilla: sobre el eje x o por debajo, nulo o negativo",
        .pt = "curva amarela: sobre o eixo x ou abaixo, nulo ou negativo",
        .de = "gelbe Kurve: auf oder unterhalb der x-Achse, null oder negativ" },
    // A point of the curve as the keyboard reaches it.
    { .key = PlotWord::PointAbove,
        .it = "x = {x}, y = {y}, sopra l'asse, positivo",
        .en = "x = {x}, y = {y}, above the axis, positive",
        .fr = "x = {x}, y = {y}, au-dessus de l'axe, positif",
        .es = "x = {x}, y = {y}, por encima del eje, positivo",
        .pt = "x = {x}, y = {y}, acima do eixo, positivo",
        .de = "x = {x}, y = {y}, oberhalb der Achse, positiv" },
    { .key = PlotWord::PointBelow,
        .it = "x = {x}, y = {y}, sotto l'asse, negativo",
        .en = "x = {x}, y = {y}, below the axis, negative",
        .fr = "x = {x}, y = {y}, au-dessous de l'axe, négatif",
        .es = "x = {x}, y = {y}, por debajo del eje, negativo",
        .pt = "x = {x}, y = {y}, abaixo do eixo, negativo",
        .de = "x = {x}, y = {y}, unterhalb der Achse, negativ" },
    { .key = PlotWord::PointOn,
        .it = "x = {x}, y = {y}, sull'asse, zero",
        .en = "x = {x}, y = {y}, on the axis, zero",
        .fr = "x = {x}, y = {y}, sur l'axe, nul",
        .es = "x = {x}, y = {y}, sobre el eje, cero",
        .pt = "x = {x}, y = {y}, sobre o eixo, zero",
        .de = "x = {x}, y = {y}, auf der Achse, null" },
    { .key = PlotWord::NoRoot,
        .it = "La curva non incontra l'asse x.",
        .en = "The curve does not meet the x-axis.",
        .fr = "La courbe ne rencontre pas l'axe des abscisses.",
        .es = "La curva no toca el eje x.",
        .pt = "A curva não encontra o eixo x.",
        .de = "Die Kurve trifft die x-Achse nicht." },
    { .key = PlotWord::NoVertex,
        .it = "Una retta non ha vertice.",
        .en = "A straight line has no vertex.",
        .fr = "Une droite n'a pas de sommet.",
        .es = "Una recta no tiene vértice.",
        .pt = "Uma reta não tem vértice.",
        .de = "Eine Gerade hat keinen Scheitelpunkt." },
} };

// Being consteval, this can run only during compilation, so a faulty table stops the build instead
// of reaching a reader. It checks order and presence, not the wording or the gap names.
consteval bool EveryPlotWordInPlaceAndWhole()
{
    for (std::size_t k = 0; k < kPlotWordRows.size(); ++k) {
        const PlotWordRow& row = kPlotWordRows[k];
        // If the rows of LineRising and LineFalling were swapped, index 6 would hold key 7 and the
        // check would fail here. A row missing from the end is caught too: its key is
        // zero-initialised to UpTwoRoots, which does not match its index.
        if (static_cast<std::size_t>(row.key) != k) {
            return false;
        }
        // The null test has to come first, because reading the first character through a null
        // pointer is not allowed, not even in a constant expression.
        for (const char* text : { row.it, row.en, row.fr, row.es, row.pt, row.de }) {
            if (text == nullptr || *text == '\0') {
                return false;
            }
        }
    }
    return true;
}
// This guarantee is what lets Word index the table directly, without searching for the key or
// testing the text for null.
static_assert(EveryPlotWordInPlaceAndWhole(),
    "a plot sentence out of its enum's order, or a language missing or empty");

// Returns a pointer to a string literal, which lives as long as the program, so callers may keep
// it or view it without copying. The pattern still has its gaps open.
const char* Word(PlotWord key, std::uint8_t language)
{
    const PlotWordRow& row = kPlotWordRows[static_cast<std::size_t>(key)];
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
    // English has no case of its own: it shares this branch with every index not listed above, so
    // an unknown language still gets a complete sentence.
    default:
        return row.en;
    }
}

// Gives 1, 0 or -1, the scale used by PlotRegion::sign. Both zeros give 0, and so does a NaN,
// since both comparisons are false for it.
int SignNumber(float value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

} // namespace

std::string SpokenNumber(const std::string& numberText)
{
    std::string text = numberText;
    // Zeros are dropped only after a decimal point; without this test \"100\" would shrink to
    // \"1\".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        // The point can be removed only once the zeros behind it are gone: \"2.0000\" becomes
        // \"2.\" and then \"2\", while \"1.5000\" stops at \"1.5\" and skips this step.
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    // A small negative value can arrive as \"-0.0000\", which the trimming turns into \"-0\". It
    // has to become a plain \"0\" before the minus sign is replaced below, both to avoid saying
    // \"minus zero\" and because PointAt compares the text with \"0\" to decide that a point is on
    // the axis.
    if (text == "-0" || text.empty()) {
        return "0";
    }
    // Only a leading hyphen is replaced. The new sign is not an ASCII character, so the result is
    // meant for reading and not for parsing back into a number.
    if (text.front() == '-') {
        return "\u2212" + text.substr(1);
    }
    return text;
}

// The shape is read from the signs of a and b, while the kind, and with it the roots and regions,
// comes from AnalyseQuadratic. StorySentence combines the two, so they have to be filled from the
// same coefficients, as they are here.
PlotStory TellPlot(const SolutionInput& input)
{
    const float a = input.CoeffA;
    const float b = input.CoeffB;
    const float c = input.CoeffC;
    const QuadraticAnalysis q = AnalyseQuadratic(a, b, c);
    // All numbers of the story pass through this one pair of calls, the same pair that PointAt
    // uses, so a value reads the same in the description of the curve and in that of a point.
    const auto spoken = [](float value) { return SpokenNumber(NumberText(value)); };

    PlotStory story;
    story.kind = q.kind;
    // At x = 0 the other two terms vanish, so c is the crossing with the y-axis for every shape,
    // the horizontal line included.
    story.yIntercept = spoken(c);
    // The vertex is computed only in this branch, where a is not zero and both divisions below are
    // defined. For a line the vertex texts stay empty and vertexAt stays 0, so the shape has to be
    // consulted before vertexAt is used.
    if (a != 0) {
        story.shape = a > 0 ? PlotShape::ParabolaUp : PlotShape::ParabolaDown;
        // The vertex as the worked solution writes it: the double root's formula for its
        // abscissa, and c − b² / (4a) from the coefficients for its ordinate, which the single-
        // precision D would round.
        const Extended xa = a;
        const Extended xb = b;
        const Extended xc = c;
        // For a = 1, b = -2, c = -3 the abscissa is 2 / 2 = 1 and the ordinate is -3 - 4 / 4 = -4.
        // The arithmetic stays in Extended and is narrowed to float only at the end, so a large b
        // * b next to a small c loses as little as possible.
        story.vertexAt = static_cast<float>(-xb / (2 * xa));
        story.vertexX = spoken(story.vertexAt);
        story.vertexY = spoken(static_cast<float>(xc - xb * xb / (4 * xa)));
    } else if (b != 0) {
        // With a equal to zero, b is the slope, so its sign alone says whether the line rises or
        // falls.
        story.shape = b > 0 ? PlotShape::LineRising : PlotShape::LineFalling;
    } else {
        story.shape = PlotShape::Level;
    }

    // The sign of the curve far to the right, where the term of highest degree decides. A parabola
    // has the same sign far to the left, a sloping line the opposite one. For a horizontal line
    // this is 0 and is not used, as its case below looks at c.
    const int outer = a != 0 ? SignNumber(a) : SignNumber(b);
    switch (q.kind) {
    case QuadraticCase::TwoRoots: {
        // Each root is written once and the same text serves both the list of roots and the region
        // borders, so the two cannot differ.
        const std::string lo = spoken(q.lo);
        const std::string hi = spoken(q.hi);
        story.roots = { lo, hi };
        story.rootsAt = { q.lo, q.hi };
        // Between the roots the curve lies on the side opposite to its ends. With a = 1, b = -2, c
        // = -3 the roots are -1 and 3 and outer is 1, so the signs from left to right are +1, -1,
        // +1; with all three coefficients negated they are -1, +1, -1. The left-to-right order
        // relies on lo being the smaller root.
        story.regions = { { "", lo, outer }, { lo, hi, -outer }, { hi, "", outer } };
        break;
    }
    case QuadraticCase::DoubleRoot: {
        const std::string x0 = spoken(q.r0);
        story.roots = { x0 };
        story.rootsAt = { q.r0 };
        // The curve touches the axis without crossing it, so both sides carry the same sign. For a
        // = 1, b = -2, c = 1 these are two positive regions that meet at 1. The regions are open,
        // so the root itself, where the value is zero, belongs to neither of them.
        story.regions = { { "", x0, outer }, { x0, "", outer } };
        break;
    }
    case QuadraticCase::NoRealRoots:
        // A curve that does not meet the axis keeps one sign throughout, so a single region
        // without borders is enough and the sign of a settles it.
        story.regions = { { "", "", outer } };
        break;
    case QuadraticCase::FirstDegree: {
        const std::string r = spoken(q.r);
        story.roots = { r };
        story.rootsAt = { q.r };
        // A line changes side once. For b = 2 and c = -4 the root is 2 and outer is 1, which makes
        // the left region negative and the right one positive; for a falling line both signs turn
        // round.
        story.regions = { { "", r, -outer }, { r, "", outer } };
        break;
    }
    case QuadraticCase::Constant:
        // The sign of c is the only one that can differ from zero here. StorySentence reads it
        // back from this region to choose among the three horizontal sentences, so the region must
        // be present even when c is zero.
        story.regions = { { "", "", SignNumber(c) } };
        break;
    }
    return story;
}

namespace
{

// The sentence of a story and the values of its gaps.
std::pair<PlotWord, Values> StorySentence(const PlotStory& story)
{
    // Meaningful only for the three parabola cases. For a line it is false and is not looked at.
    const bool up = story.shape == PlotShape::ParabolaUp;
    // These three values are supplied whatever the sentence. For lines the vertex texts are empty,
    // which does not show because the patterns for lines have no {vx} or {vy}.
    Values values { { "vx", story.vertexX }, { "vy", story.vertexY }, { "c", story.yIntercept } };
    PlotWord key = PlotWord::LevelOnAxis;
    switch (story.kind) {
    case QuadraticCase::TwoRoots:
        key = up ? PlotWord::UpTwoRoots : PlotWord::DownTwoRoots;
        // The access through at() throws if a story holds fewer roots than its kind implies, which
        // can happen only to a story not built by TellPlot, since the struct is open to any
        // caller.
        values["x1"] = story.roots.at(0);
        values["x2"] = story.roots.at(1);
        break;
    case QuadraticCase::DoubleRoot:
        key = up ? PlotWord::UpDoubleRoot : PlotWord::DownDoubleRoot;
        values["x0"] = story.roots.at(0);
        break;
    case QuadraticCase::NoRealRoots:
        key = up ? PlotWord::UpNoRoots : PlotWord::DownNoRoots;
        break;
    case QuadraticCase::FirstDegree:
        key = story.shape == PlotShape::LineRising ? PlotWord::LineRising : PlotWord::LineFalling;
        values["r"] = story.roots.at(0);
        break;
    case QuadraticCase::Constant: {
        // The story keeps c as text only, so its sign is taken from the one region TellPlot
        // records for a constant.
        const int sign = story.regions.at(0).sign;
        key = sign > 0 ? PlotWord::LevelAbove : (sign < 0 ? PlotWord::LevelBelow : PlotWord::LevelOnAxis);
        break;
    }
    }
    return { key, values };
}

} // namespace

// The language affects only the choice of pattern; the key and the values come from the story
// alone, so one story can be described in several languages without being told again.
std::string DescribePlot(const PlotStory& story, std::uint8_t language)
{
    const auto [key, values] = StorySentence(story);
    return Fill(Word(key, language), values);
}

// Gives the same sentence as DescribePlot with its first half cut off, so the two cannot disagree
// about the signs and the table needs no second set of sentences.
std::string DescribeSigns(const PlotStory& story, std::uint8_t language)
{
    // Every sentence but a horizontal line's tells the shape and the axes first, ending where the
    // curve meets the y-axis, and after the next semicolon where it lies. (The vertex's own
    // semicolon in French comes before that.)
    const auto [key, values] = StorySentence(story);
    const std::string_view pattern = Word(key, language);
    // The cut is looked for in the raw pattern, because once Fill has run, {c} has been replaced
    // by a number and no longer marks the place.
    const std::size_t intercept = pattern.find("{c}");
    const std::size_t semicolon
        = intercept == std::string_view::npos ? intercept : pattern.find(';', intercept);
    // Horizontal lines are returned whole: their sentences are short and have no semicolon after
    // {c}. The second test also covers a pattern without {c}, where the search for the semicolon
    // was skipped, and keeps npos out of the arithmetic below.
    if (story.shape == PlotShape::Level || semicolon == std::string_view::npos) {
        return Fill(pattern, values);
    }
    // Starts at the first character after the semicolon that is not a space. For UpTwoRoots in
    // English that leaves \"above the x-axis, in aqua, for x < {x1}\" and what follows, with its
    // gaps still to be filled. Words always follow this semicolon in the table, so the search
    // finds a start; npos would make substr throw.
    return Fill(pattern.substr(pattern.find_first_not_of(' ', semicolon + 1)), values);
}

std::string ColourLegend(bool positive, std::uint8_t language)
{
    // The legends have no gaps, so the pattern is already the finished text and does not go
    // through Fill.
    return Word(positive ? PlotWord::LegendAqua : PlotWord::LegendYellow, language);
}

} // namespace quadrivia

namespace quadrivia
{

// Fills the fields in an order that matters: y first, then its text, then the sign, which is read
// from the text.
PlotPoint PointAt(const SolutionInput& input, float x)
{
    PlotPoint point;
    point.x = x;
    // Trinomial receives the coefficients and x as they are, and only its result is narrowed to
    // float, so rounding happens once, after the terms have cancelled near a root.
    point.y = static_cast<float>(Trinomial(input.CoeffA, input.CoeffB, input.CoeffC, x));
    point.xText = SpokenNumber(NumberText(x));
    // With four decimals, a y of 0.00001 is written \"0.0000\" and -0.00001 is written
    // \"-0.0000\"; SpokenNumber turns both into \"0\", so near a root the point counts as on the
    // axis.
    point.yText = SpokenNumber(NumberText(point.y));
    // The sign as the words read: a y that four decimals show as 0 is on the axis.
    point.sign = point.yText == "0" ? 0 : (point.y > 0 ? 1 : -1);
    return point;
}

std::string DescribePoint(const PlotPoint& point, std::uint8_t language)
{
    // Uses the stored sign and does not test y again, since a tiny y that is written as 0 would
    // otherwise be announced as above or below the axis.
    const PlotWord key
        = point.sign > 0 ? PlotWord::PointAbove : (point.sign < 0 ? PlotWord::PointBelow : PlotWord::PointOn);
    return Fill(Word(key, language), { { "x", point.xText }, { "y", point.yText } });
}

std::string NoRootWords(std::uint8_t language)
{
    return Word(PlotWord::NoRoot, language);
}

std::string NoVertexWords(std::uint8_t language)
{
    return Word(PlotWord::NoVertex, language);
}

// The step must be positive, because it is used as a divisor. A direction of zero is treated as a
// move to the left.
float GridStep(float x, int direction, int hundredths)
{
    // In whole hundredths, where the spin buttons' coefficients live too: the next multiple of the
    // step beyond x, so that from a root between grid points the first step lands on the grid.
    // An x within a thousandth of a step of a grid point (single precision holds 0.3 as a hair
    // above it) counts as on it.
    const long double at = static_cast<long double>(x) * 100;
    const long double step = hundredths;
    // From 0.13 with a step of 10, at / step is about 1.3: to the right floor gives 1 and the
    // index is 2, hence 0.2; to the left ceil gives 2 and the index is 1, hence 0.1. From 0.3,
    // stored as slightly more than 3 steps, a move to the left without the tolerance would take
    // ceil to 4 and return 0.3 again; with it the index is 2 and the result 0.2. Floor and ceil,
    // unlike truncation, also keep the direction right for negative x.
    const long double index
        = direction > 0 ? std::floor(at / step + 1e-3L) + 1 : std::ceil(at / step - 1e-3L) - 1;
    // Multiplying before dividing keeps the product a whole number, so the result is the float
    // nearest to the grid point and errors do not build up over repeated steps.
    return static_cast<float>(index * step / 100);
}

} // namespace quadrivia
