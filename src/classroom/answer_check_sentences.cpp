// What the answer checker says, in the classroom's six languages. Its own table beside the
// worked solution's sentences, in the same shape: one row a sentence, the languages side by
// side, and the same "{name}" gaps in every language (the tests hold them to it).
#include "classroom/answer_check.h"
#include "classroom/sentences.h"
#include "localisation/locale_table.h"
#include "localisation/words.h"

#include <array>

namespace quadrivia
{
namespace
{

enum class Said : std::uint8_t {
    Right,
    Wrong,
    Unreadable,
    // Mistakes, in the order of Mistake from InfinityClosed.
    InfinityClosed,
    EndsReversed,
    TooRounded,
    BadlyRounded,
    RootWrong,
    WrongJoin,
    SidesSwapped,
    EndIncluded,
    EndExcluded,
    EmptyNotWhole,
    NotWhole,
    WholeNotEmpty,
    NotEmpty,
    EmptyWrong,
    WholeWrong,
    MissingPart,
    ExtraPart,
    // Reading problems, in the order of ReadProblem from Empty.
    ReadEmpty,
    ReadTooLong,
    ReadNotUtf8,
    ReadNotUnderstood,
    ReadNotUnderstoodAtEnd,
    ReadNumberTooLong,
    ReadTwoRoots,
    ReadDivisionByZero,
    ReadRootOfNegative,
};
constexpr std::size_t kSaidCount = static_cast<std::size_t>(Said::ReadRootOfNegative) + 1;

struct CheckRow {
    Said key;
    const char* it = nullptr;
    const char* en = nullptr;
    const char* fr = nullptr;
    const char* es = nullptr;
    const char* pt = nullptr;
    const char* de = nullptr;
};

// Gaps: {number} a number as the pupil wrote it or the exact root; {at} a character position
// counted from 1; {rest} the answer from there, a few characters of it; {max} the longest answer.
constexpr std::array<CheckRow, kSaidCount> kCheckRows = { {
    { .key = Said::Right,
        .it = "Giusto.",
        .en = "Right.",
        .fr = "Juste.",
        .es = "Correcto.",
        .pt = "Certo.",
        .de = "Richtig." },
    { .key = Said::Wrong,
        .it = "Non è giusto.",
        .en = "Not right.",
        .fr = "Ce n'est pas juste.",
        .es = "No es correcto.",
        .pt = "Não está certo.",
        .de = "Nicht richtig." },
    { .key = Said::Unreadable,
        .it = "Non riesco a leggere la risposta.",
        .en = "I cannot read the answer.",
        .fr = "Je n'arrive pas à lire la réponse.",
        .es = "No consigo leer la respuesta.",
        .pt = "Não consigo ler a resposta.",
        .de = "Ich kann die Antwort nicht lesen." },
    { .key = Said::InfinityClosed,
        .it = "∞ non è mai incluso: dalla parte dell'infinito la parentesi è sempre aperta.",
        .en = "∞ is never included: the bracket at an infinite end is always open.",
        .fr = "∞ n'est jamais inclus : du côté de l'infini, le crochet est toujours ouvert.",
        .es = "∞ nunca se incluye: del lado del infinito el paréntesis siempre es abierto.",
        .pt = "∞ nunca é incluído: do lado do infinito o parêntese é sempre aberto.",
        .de = "∞ gehört nie dazu: An einem unendlichen Ende ist die Klammer immer offen." },
    { .key = Said::EndsReversed,
        .it = "Gli estremi sono nell'ordine sbagliato: scrivi prima il numero più piccolo.",
        .en = "The ends are in the wrong order: write the smaller number first.",
        .fr = "Les bornes sont dans le mauvais ordre : écris d'abord le plus petit nombre.",
        .es = "Los extremos están en el orden equivocado: escribe primero el número menor.",
        .pt = "Os extremos estão na ordem errada: escreva primeiro o número menor.",
        .de = "Die Grenzen stehen in der falschen Reihenfolge: Schreib die kleinere Zahl zuerst." },
    { .key = Said::TooRounded,
        .it = "{number} è arrotondato troppo per distinguere le due radici: scrivi più decimali.",
        .en = "{number} is rounded too much to tell the two roots apart: give more decimals.",
        .fr = "{number} est trop arrondi pour distinguer les deux racines : donne plus de décimales.",
        .es = "{number} está demasiado redondeado para distinguir las dos raíces: escribe más decimales.",
        .pt = "{number} está arredondado demais para distinguir as duas raízes: escreva mais casas decimais.",
        .de = "{number} ist zu stark gerundet, um die beiden Nullstellen zu unterscheiden: Gib mehr "
              "Nachkommastellen an." },
    { .key = Said::BadlyRounded,
        .it = "{number} non è arrotondato bene: arrotonda l'ultima cifra, non troncarla.",
        .en = "{number} is not rounded correctly: round the last digit, do not cut the others off.",
        .fr = "{number} n'est pas bien arrondi : arrondis le dernier chiffre, ne coupe pas les suivants.",
        .es = "{number} no está bien redondeado: redondea la última cifra, no cortes las demás.",
        .pt = "{number} não está bem arredondado: arredonde o último algarismo, não corte os outros.",
        .de
        = "{number} ist nicht richtig gerundet: Runde die letzte Stelle, statt die übrigen abzuschneiden." },
    { .key = Said::RootWrong,
        .it = "{number} non è una radice dell'equazione associata: controlla le radici.",
        .en = "{number} is not a root of the associated equation: check the roots.",
        .fr = "{number} n'est pas une racine de l'équation associée : vérifie les racines.",
        .es = "{number} no es una raíz de la ecuación asociada: revisa las raíces.",
        .pt = "{number} não é uma raiz da equação associada: confira as raízes.",
        .de = "{number} ist keine Nullstelle: Prüfe die Nullstellen." },
    { .key = Said::WrongJoin,
        .it
        = "Le parti sono giuste ma unite nel modo sbagliato: «e» vuole x in entrambe, «o» in una delle due.",
        .en = "The parts are right but joined the wrong way: “and” wants x in both, “or” in either.",
        .fr = "Les parties sont justes mais mal reliées : « et » veut x dans les deux, « ou » dans "
              "l'une ou l'autre.",
        .es = "Las partes son correctas pero están mal unidas: «y» pide x en las dos, «o» en "
              "una de ellas.",
        .pt = "As partes estão certas mas mal unidas: “e” pede x nas duas, “ou” em uma delas.",
        .de = "Die Teile stimmen, sind aber falsch verbunden: „und“ verlangt x in beiden, „oder“ in "
              "einem davon." },
    { .key = Said::SidesSwapped,
        .it
        = "Le parti sono scambiate: in questo insieme il trinomio ha il segno opposto a quello richiesto.",
        .en = "The sides are swapped: on this set the trinomial has the opposite sign to the one asked for.",
        .fr = "Les côtés sont inversés : sur cet ensemble, le trinôme a le signe contraire de celui demandé.",
        .es = "Los lados están invertidos: en este conjunto el trinomio tiene el signo contrario al pedido.",
        .pt = "Os lados estão trocados: neste conjunto o trinômio tem o sinal oposto ao pedido.",
        .de = "Die Seiten sind vertauscht: Auf dieser Menge hat der Term das entgegengesetzte Vorzeichen." },
    { .key = Said::EndIncluded,
        .it = "x = {number} va escluso: lì il trinomio vale zero e la disuguaglianza è stretta.",
        .en = "x = {number} must be left out: the trinomial is zero there, and the inequality is strict.",
        .fr = "x = {number} doit être exclu : le trinôme y vaut zéro et l'inégalité est stricte.",
        .es = "x = {number} debe quedar fuera: allí el trinomio vale cero y la desigualdad es estricta.",
        .pt = "x = {number} deve ficar de fora: ali o trinômio vale zero e a desigualdade é estrita.",
        .de = "x = {number} gehört nicht dazu: Dort ist der Term null, und die Ungleichung ist streng." },
    { .key = Said::EndExcluded,
        .it = "x = {number} fa parte delle soluzioni: lì il trinomio vale zero e la disuguaglianza "
              "ammette l'uguaglianza.",
        .en = "x = {number} is a solution: the trinomial is zero there, and the inequality allows equality.",
        .fr = "x = {number} est une solution : le trinôme y vaut zéro et l'inégalité admet l'égalité.",
        .es = "x = {number} es una solución: allí el trinomio vale cero y la desigualdad admite la igualdad.",
        .pt = "x = {number} é uma solução: ali o trinômio vale zero e a desigualdade admite a igualdade.",
        .de
        = "x = {number} ist eine Lösung: Dort ist der Term null, und die Ungleichung lässt Gleichheit zu." },
    { .key = Said::EmptyNotWhole,
        .it = "Ogni x reale è soluzione, non nessuno: il trinomio non cambia mai segno.",
        .en = "Every real x is a solution, not none: the trinomial never changes sign.",
        .fr = "Tout x réel est solution, et non aucun : le trinôme ne change jamais de signe.",
        .es = "Todo x real es solución, no ninguno: el trinomio nunca cambia de signo.",
        .pt = "Todo x real é solução, não nenhum: o trinômio nunca muda de sinal.",
        .de = "Jedes reelle x ist eine Lösung, nicht keines: Der Term wechselt nie das Vorzeichen." },
    { .key = Said::NotWhole,
        .it = "Ogni x reale è soluzione: il trinomio non cambia mai segno.",
        .en = "Every real x is a solution: the trinomial never changes sign.",
        .fr = "Tout x réel est solution : le trinôme ne change jamais de signe.",
        .es = "Todo x real es solución: el trinomio nunca cambia de signo.",
        .pt = "Todo x real é solução: o trinômio nunca muda de sinal.",
        .de = "Jedes reelle x ist eine Lösung: Der Term wechselt nie das Vorzeichen." },
    { .key = Said::WholeNotEmpty,
        .it = "Nessun x è soluzione, non tutti: il trinomio non ha mai il segno richiesto.",
        .en = "No x is a solution, not every one: the trinomial never has the sign asked for.",
        .fr = "Aucun x n'est solution, et non tous : le trinôme n'a jamais le signe demandé.",
        .es = "Ningún x es solución, no todos: el trinomio nunca tiene el signo pedido.",
        .pt = "Nenhum x é solução, não todos: o trinômio nunca tem o sinal pedido.",
        .de = "Kein x ist eine Lösung, nicht alle: Der Term hat nie das verlangte Vorzeichen." },
    { .key = Said::NotEmpty,
        .it = "Nessun x è soluzione: il trinomio non ha mai il segno richiesto.",
        .en = "No x is a solution: the trinomial never has the sign asked for.",
        .fr = "Aucun x n'est solution : le trinôme n'a jamais le signe demandé.",
        .es = "Ningún x es solución: el trinomio nunca tiene el signo pedido.",
        .pt = "Nenhum x é solução: o trinômio nunca tem o sinal pedido.",
        .de = "Kein x ist eine Lösung: Der Term hat nie das verlangte Vorzeichen." },
    { .key = Said::EmptyWrong,
        .it = "La disequazione ha soluzioni: l'insieme non è vuoto.",
        .en = "The inequality has solutions: the set is not empty.",
        .fr = "L'inéquation a des solutions : l'ensemble n'est pas vide.",
        .es = "La inecuación tiene soluciones: el conjunto no está vacío.",
        .pt = "A inequação tem soluções: o conjunto não é vazio.",
        .de = "Die Ungleichung hat Lösungen: Die Menge ist nicht leer." },
    { .key = Said::WholeWrong,
        .it = "Non tutti gli x sono soluzioni.",
        .en = "Not every x is a solution.",
        .fr = "Tous les x ne sont pas solutions.",
        .es = "No todos los x son solución.",
        .pt = "Nem todo x é solução.",
        .de = "Nicht jedes x ist eine Lösung." },
    { .key = Said::MissingPart,
        .it
        = "Manca una parte delle soluzioni: alcuni x che risolvono la disequazione non sono nel tuo insieme.",
        .en = "Part of the solutions is missing: some x that solve the inequality are not in your set.",
        .fr = "Il manque une partie des solutions : des x qui vérifient l'inéquation ne sont pas dans ton "
              "ensemble.",
        .es
        = "Falta una parte de las soluciones: algunos x que cumplen la inecuación no están en tu conjunto.",
        .pt = "Falta uma parte das soluções: alguns x que satisfazem a inequação não estão no seu conjunto.",
        .de = "Ein Teil der Lösungen fehlt: Manche x, die die Ungleichung erfüllen, sind nicht in deiner "
              "Menge." },
    { .key = Said::ExtraPart,
        .it = "Il tuo insieme ha una parte in più: alcuni x che contiene non risolvono la disequazione.",
        .en = "Your set has a part too many: some x in it do not solve the inequality.",
        .fr = "Ton ensemble a une partie en trop : certains x qu'il contient ne vérifient pas l'inéquation.",
        .es = "Tu conjunto tiene una parte de más: algunos x que contiene no cumplen la inecuación.",
        .pt = "Seu conjunto tem uma parte a mais: alguns x que ele contém não satisfazem a inequação.",
        .de = "Deine Menge hat einen Teil zu viel: Manche x darin erfüllen die Ungleichung nicht." },
    { .key = Said::ReadEmpty,
        .it
        = "La risposta è vuota: scrivi l'insieme delle soluzioni, per esempio x < 1 o x > 2, oppure (1, 2).",
        .en = "The answer is empty: write the solution set, for example x < 1 or x > 2, or (1, 2).",
        .fr = "La réponse est vide : écris l'ensemble des solutions, par exemple x < 1 ou x > 2, ou ]1 ; 2[.",
        .es = "La respuesta está vacía: escribe el conjunto solución, por ejemplo x < 1 o x > 2, o (1, 2).",
        .pt = "A resposta está vazia: escreva o conjunto solução, por exemplo x < 1 ou x > 2, ou (1, 2).",
        .de = "Die Antwort ist leer: Schreib die Lösungsmenge, zum Beispiel x < 1 oder x > 2, oder ]1; 2[." },
    { .key = Said::ReadTooLong,
        .it = "La risposta è più lunga di {max} caratteri.",
        .en = "The answer is longer than {max} characters.",
        .fr = "La réponse dépasse {max} caractères.",
        .es = "La respuesta tiene más de {max} caracteres.",
        .pt = "A resposta tem mais de {max} caracteres.",
        .de = "Die Antwort ist länger als {max} Zeichen." },
    { .key = Said::ReadNotUtf8,
        .it = "Il testo non è UTF-8 valido dal carattere {at}.",
        .en = "The text is not valid UTF-8 from character {at} on.",
        .fr = "Le texte n'est pas de l'UTF-8 valide à partir du caractère {at}.",
        .es = "El texto no es UTF-8 válido a partir del carácter {at}.",
        .pt = "O texto não é UTF-8 válido a partir do caractere {at}.",
        .de = "Der Text ist ab Zeichen {at} kein gültiges UTF-8." },
    { .key = Said::ReadNotUnderstood,
        .it = "La lettura si è fermata al carattere {at}: «{rest}».",
        .en = "Reading stopped at character {at}: “{rest}”.",
        .fr = "La lecture s'est arrêtée au caractère {at} : « {rest} ».",
        .es = "La lectura se detuvo en el carácter {at}: «{rest}».",
        .pt = "A leitura parou no caractere {at}: “{rest}”.",
        .de = "Das Lesen hat bei Zeichen {at} aufgehört: „{rest}“." },
    { .key = Said::ReadNotUnderstoodAtEnd,
        .it = "La risposta finisce troppo presto (carattere {at}): manca qualcosa alla fine.",
        .en = "The answer ends too soon (character {at}): something is missing at the end.",
        .fr = "La réponse s'arrête trop tôt (caractère {at}) : il manque quelque chose à la fin.",
        .es = "La respuesta termina demasiado pronto (carácter {at}): falta algo al final.",
        .pt = "A resposta termina cedo demais (caractere {at}): falta algo no final.",
        .de = "Die Antwort endet zu früh (Zeichen {at}): Am Ende fehlt etwas." },
    { .key = Said::ReadNumberTooLong,
        .it = "Il numero al carattere {at} è troppo lungo.",
        .en = "The number at character {at} is too long.",
        .fr = "Le nombre au caractère {at} est trop long.",
        .es = "El número del carácter {at} es demasiado largo.",
        .pt = "O número no caractere {at} é longo demais.",
        .de = "Die Zahl bei Zeichen {at} ist zu lang." },
    { .key = Said::ReadTwoRoots,
        .it = "Al carattere {at} un numero mescola due radici quadrate diverse: scrivi ogni estremo come p + "
              "q√n.",
        .en = "At character {at} a number mixes two different square roots: write each end as p + q√n.",
        .fr
        = "Au caractère {at}, un nombre mêle deux racines carrées différentes : écris chaque borne sous la "
          "forme p + q√n.",
        .es
        = "En el carácter {at} un número mezcla dos raíces cuadradas distintas: escribe cada extremo como "
          "p + q√n.",
        .pt
        = "No caractere {at} um número mistura duas raízes quadradas diferentes: escreva cada extremo como "
          "p + q√n.",
        .de = "Bei Zeichen {at} mischt eine Zahl zwei verschiedene Quadratwurzeln: Schreib jede Grenze als "
              "p + q√n." },
    { .key = Said::ReadDivisionByZero,
        .it = "Divisione per zero al carattere {at}.",
        .en = "Division by zero at character {at}.",
        .fr = "Division par zéro au caractère {at}.",
        .es = "División por cero en el carácter {at}.",
        .pt = "Divisão por zero no caractere {at}.",
        .de = "Division durch null bei Zeichen {at}." },
    { .key = Said::ReadRootOfNegative,
        .it = "Radice quadrata di un numero negativo al carattere {at}.",
        .en = "Square root of a negative number at character {at}.",
        .fr = "Racine carrée d'un nombre négatif au caractère {at}.",
        .es = "Raíz cuadrada de un número negativo en el carácter {at}.",
        .pt = "Raiz quadrada de um número negativo no caractere {at}.",
        .de = "Quadratwurzel aus einer negativen Zahl bei Zeichen {at}." },
} };

constexpr bool EveryCheckRowInPlaceAndWhole()
{
    for (std::size_t i = 0; i < kCheckRows.size(); ++i) {
        const CheckRow& row = kCheckRows[i];
        if (static_cast<std::size_t>(row.key) != i) {
            return false;
        }
        for (const char* text : { row.it, row.en, row.fr, row.es, row.pt, row.de }) {
            if (text == nullptr || text[0] == '\0') {
                return false;
            }
        }
    }
    return true;
}
static_assert(
    EveryCheckRowInPlaceAndWhole(), "a row out of its enum's order, or a language missing or empty");

const char* SayCheck(Said said, std::uint8_t language)
{
    const CheckRow& row = kCheckRows[static_cast<std::size_t>(said)];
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
    default:
        return row.en;
    }
}

Said MistakeRow(Mistake mistake)
{
    return static_cast<Said>(static_cast<std::size_t>(Said::InfinityClosed)
        + static_cast<std::size_t>(mistake) - static_cast<std::size_t>(Mistake::InfinityClosed));
}
static_assert(static_cast<std::size_t>(Mistake::ExtraPart) - static_cast<std::size_t>(Mistake::InfinityClosed)
        == static_cast<std::size_t>(Said::ExtraPart) - static_cast<std::size_t>(Said::InfinityClosed),
    "a mistake without its sentence");

// A few characters of the answer from a character's first byte, cut at a character's edge.
std::string Excerpt(std::string_view answer, std::size_t byte)
{
    constexpr std::size_t kCharacters = 12;
    std::string excerpt;
    std::size_t characters = 0;
    for (std::size_t i = byte; i < answer.size(); ++i) {
        const auto c = static_cast<unsigned char>(answer[i]);
        if ((c & 0xC0) != 0x80 && ++characters > kCharacters) {
            excerpt += "…";
            break;
        }
        excerpt += answer[i];
    }
    return excerpt;
}

} // namespace

std::string CheckVerdictText(const AnswerCheck& check, std::uint8_t language)
{
    switch (check.verdict) {
    case CheckVerdict::Right:
        return SayCheck(Said::Right, language);
    case CheckVerdict::Wrong:
        return SayCheck(Said::Wrong, language);
    case CheckVerdict::Unreadable:
        return SayCheck(Said::Unreadable, language);
    }
    return SayCheck(Said::Unreadable, language);
}

std::string CheckHintText(const AnswerCheck& check, std::uint8_t language, std::string_view answer)
{
    if (check.verdict == CheckVerdict::Right) {
        return {};
    }
    if (check.verdict == CheckVerdict::Wrong) {
        if (check.mistake == Mistake::None) {
            return {};
        }
        return Fill(SayCheck(MistakeRow(check.mistake), language), Values { { "number", check.number } });
    }
    const Values values { { "at", std::to_string(check.characterOffset + 1) },
        { "rest", Excerpt(answer, check.byteOffset) }, { "max", std::to_string(kLongestAnswer) } };
    switch (check.problem) {
    case ReadProblem::None:
        return {};
    case ReadProblem::Empty:
        return SayCheck(Said::ReadEmpty, language);
    case ReadProblem::TooLong:
        return Fill(SayCheck(Said::ReadTooLong, language), values);
    case ReadProblem::NotUtf8:
        return Fill(SayCheck(Said::ReadNotUtf8, language), values);
    case ReadProblem::NotUnderstood:
        return Fill(SayCheck(check.byteOffset >= answer.size() ? Said::ReadNotUnderstoodAtEnd
                                                               : Said::ReadNotUnderstood,
                        language),
            values);
    case ReadProblem::NumberTooLong:
        return Fill(SayCheck(Said::ReadNumberTooLong, language), values);
    case ReadProblem::TwoRoots:
        return Fill(SayCheck(Said::ReadTwoRoots, language), values);
    case ReadProblem::DivisionByZero:
        return Fill(SayCheck(Said::ReadDivisionByZero, language), values);
    case ReadProblem::RootOfNegative:
        return Fill(SayCheck(Said::ReadRootOfNegative, language), values);
    }
    return {};
}

} // namespace quadrivia
