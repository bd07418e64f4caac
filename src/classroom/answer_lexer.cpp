#include "classroom/answer_lexer.h"

#include <array>
#include <string>
#include <utility>

namespace quadrivia::answer_lexing
{
namespace
{

bool IsSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0
        || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

// Latin letters with the accents of our six languages; × ÷ Ø ø are signs here.
bool IsLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xD8 && c != 0xF8);
}

bool IsApostrophe(char32_t c)
{
    return c == '\'' || c == 0x2019;
}

// A letter in lower case without its accent.
std::string_view Folded(char32_t c)
{
    static constexpr std::string_view kLatin1 // U+00C0 .. U+00FF
        = "aaaaaaaceeeeiiiidnooooo*ouuuuyts" // À..ß (× and Ø are no letters; Þ ß)
          "aaaaaaaceeeeiiiidnooooo/ouuuuyty"; // à..ÿ
    static const std::array<std::string, 64> kNames = [] {
        std::array<std::string, 64> names;
        for (std::size_t i = 0; i < 64; ++i) {
            names[i] = std::string(1, kLatin1[i]);
        }
        names[0x1F] = "ss"; // ß
        return names;
    }();
    static const std::array<std::string, 26> kAscii = [] {
        std::array<std::string, 26> letters;
        for (std::size_t i = 0; i < 26; ++i) {
            letters[i] = std::string(1, static_cast<char>('a' + i));
        }
        return letters;
    }();
    if (c >= 'a' && c <= 'z') {
        return kAscii[c - 'a'];
    }
    if (c >= 'A' && c <= 'Z') {
        return kAscii[c - 'A'];
    }
    if (c >= 0xC0 && c <= 0xFF) {
        return kNames[c - 0xC0];
    }
    return "'";
}

struct Phrase {
    std::string_view words; // folded, one blank between words
    Tok kind;
};

// Folded words and phrases, longest tried first. Accents are folded away, so each is written
// once without them.
constexpr std::array kPhrases = {
    // The variable, the set's name, the sets.
    Phrase { "x", Tok::X },
    Phrase { "s", Tok::SetName },
    Phrase { "r", Tok::Reals },
    Phrase { "ir", Tok::Reals },
    Phrase { "in", Tok::In },
    // or, and
    Phrase { "or", Tok::Or },
    Phrase { "o", Tok::Or },
    Phrase { "u", Tok::Or },
    Phrase { "v", Tok::Or },
    Phrase { "ou", Tok::Or },
    Phrase { "oppure", Tok::Or },
    Phrase { "oder", Tok::Or },
    Phrase { "and", Tok::And },
    Phrase { "e", Tok::And },
    Phrase { "et", Tok::And },
    Phrase { "y", Tok::And },
    Phrase { "und", Tok::And },
    // The window's "per" before its inequalities, in each language.
    Phrase { "per", Tok::For },
    Phrase { "for", Tok::For },
    Phrase { "pour", Tok::For },
    Phrase { "para", Tok::For },
    Phrase { "fur", Tok::For },
    // "Only", before or after a part, as the worked solution says "x = 1 only".
    Phrase { "only", Tok::Only },
    Phrase { "soltanto", Tok::Only },
    Phrase { "solo", Tok::Only },
    Phrase { "solamente", Tok::Only },
    Phrase { "seulement", Tok::Only },
    Phrase { "uniquement", Tok::Only },
    Phrase { "somente", Tok::Only },
    Phrase { "apenas", Tok::Only },
    Phrase { "nur", Tok::Only },
    Phrase { "and no other x", Tok::Only },
    Phrase { "e nessun altro x", Tok::Only },
    Phrase { "et aucun autre x", Tok::Only },
    Phrase { "y ningun otro x", Tok::Only },
    Phrase { "e nenhum outro x", Tok::Only },
    Phrase { "und kein anderes x", Tok::Only },
    // Numbers' words.
    Phrase { "sqrt", Tok::Sqrt },
    Phrase { "inf", Tok::Infinity },
    Phrase { "infty", Tok::Infinity },
    Phrase { "infinity", Tok::Infinity },
    Phrase { "infinito", Tok::Infinity },
    Phrase { "infini", Tok::Infinity },
    Phrase { "unendlich", Tok::Infinity },
    Phrase { "oo", Tok::Infinity },
    // Every real number.
    Phrase { "always", Tok::Whole },
    Phrase { "all real numbers", Tok::Whole },
    Phrase { "all reals", Tok::Whole },
    Phrase { "all real x", Tok::Whole },
    Phrase { "all x", Tok::Whole },
    Phrase { "for all x", Tok::Whole },
    Phrase { "for all real x", Tok::Whole },
    Phrase { "for all real numbers", Tok::Whole },
    Phrase { "for every x", Tok::Whole },
    Phrase { "for any x", Tok::Whole },
    Phrase { "every x", Tok::Whole },
    Phrase { "every real x", Tok::Whole },
    Phrase { "every real number", Tok::Whole },
    Phrase { "any x", Tok::Whole },
    Phrase { "any real number", Tok::Whole },
    Phrase { "sempre", Tok::Whole },
    Phrase { "tutti i numeri reali", Tok::Whole },
    Phrase { "tutti i reali", Tok::Whole },
    Phrase { "tutti gli x", Tok::Whole },
    Phrase { "ogni numero reale", Tok::Whole },
    Phrase { "ogni x", Tok::Whole },
    Phrase { "ogni x reale", Tok::Whole },
    Phrase { "per ogni x", Tok::Whole },
    Phrase { "per ogni x reale", Tok::Whole },
    Phrase { "qualsiasi x", Tok::Whole },
    Phrase { "per qualsiasi x", Tok::Whole },
    Phrase { "toujours", Tok::Whole },
    Phrase { "toujour", Tok::Whole }, // as the window spells it
    Phrase { "tous les reels", Tok::Whole },
    Phrase { "tous les nombres reels", Tok::Whole },
    Phrase { "tout reel", Tok::Whole },
    Phrase { "tout x", Tok::Whole },
    Phrase { "tout x reel", Tok::Whole },
    Phrase { "pour tout x", Tok::Whole },
    Phrase { "pour tout x reel", Tok::Whole },
    Phrase { "pour tout reel x", Tok::Whole },
    Phrase { "siempre", Tok::Whole },
    Phrase { "todos los numeros reales", Tok::Whole },
    Phrase { "todos los reales", Tok::Whole },
    Phrase { "todo numero real", Tok::Whole },
    Phrase { "todo x", Tok::Whole },
    Phrase { "todo x real", Tok::Whole },
    Phrase { "para todo x", Tok::Whole },
    Phrase { "para todo x real", Tok::Whole },
    Phrase { "cualquier x", Tok::Whole },
    Phrase { "para cualquier x", Tok::Whole },
    Phrase { "todos os numeros reais", Tok::Whole },
    Phrase { "todos os reais", Tok::Whole },
    Phrase { "qualquer x", Tok::Whole },
    Phrase { "para qualquer x", Tok::Whole },
    Phrase { "immer", Tok::Whole },
    Phrase { "alle reellen zahlen", Tok::Whole },
    Phrase { "alle reellen x", Tok::Whole },
    Phrase { "alle x", Tok::Whole },
    Phrase { "fur alle x", Tok::Whole },
    Phrase { "fur alle reellen x", Tok::Whole },
    Phrase { "jedes x", Tok::Whole },
    Phrase { "fur jedes x", Tok::Whole },
    Phrase { "jede reelle zahl", Tok::Whole },
    Phrase { "jedes reelle x", Tok::Whole },
    Phrase { "fur jedes reelle x", Tok::Whole },
    // No real number.
    Phrase { "never", Tok::EmptySet },
    Phrase { "none", Tok::EmptySet },
    Phrase { "no x", Tok::EmptySet },
    Phrase { "no solution", Tok::EmptySet },
    Phrase { "no solutions", Tok::EmptySet },
    Phrase { "no real solution", Tok::EmptySet },
    Phrase { "no real solutions", Tok::EmptySet },
    Phrase { "there is no solution", Tok::EmptySet },
    Phrase { "there are no solutions", Tok::EmptySet },
    Phrase { "empty set", Tok::EmptySet },
    Phrase { "the empty set", Tok::EmptySet },
    Phrase { "mai", Tok::EmptySet },
    Phrase { "nessuna soluzione", Tok::EmptySet },
    Phrase { "nessuna soluzione reale", Tok::EmptySet },
    Phrase { "nessun x", Tok::EmptySet },
    Phrase { "nessun valore", Tok::EmptySet },
    Phrase { "insieme vuoto", Tok::EmptySet },
    Phrase { "l'insieme vuoto", Tok::EmptySet },
    Phrase { "impossibile", Tok::EmptySet },
    Phrase { "jamais", Tok::EmptySet },
    Phrase { "aucune solution", Tok::EmptySet },
    Phrase { "aucune solution reelle", Tok::EmptySet },
    Phrase { "pas de solution", Tok::EmptySet },
    Phrase { "pas de solutions", Tok::EmptySet },
    Phrase { "aucun x", Tok::EmptySet },
    Phrase { "ensemble vide", Tok::EmptySet },
    Phrase { "l'ensemble vide", Tok::EmptySet },
    Phrase { "impossible", Tok::EmptySet },
    Phrase { "nunca", Tok::EmptySet },
    Phrase { "ninguna solucion", Tok::EmptySet },
    Phrase { "ninguna solucion real", Tok::EmptySet },
    Phrase { "no hay solucion", Tok::EmptySet },
    Phrase { "no hay soluciones", Tok::EmptySet },
    Phrase { "sin solucion", Tok::EmptySet },
    Phrase { "ningun x", Tok::EmptySet },
    Phrase { "conjunto vacio", Tok::EmptySet },
    Phrase { "el conjunto vacio", Tok::EmptySet },
    Phrase { "imposible", Tok::EmptySet },
    Phrase { "nenhuma solucao", Tok::EmptySet },
    Phrase { "nenhuma solucao real", Tok::EmptySet },
    Phrase { "sem solucao", Tok::EmptySet },
    Phrase { "nao ha solucao", Tok::EmptySet },
    Phrase { "nenhum x", Tok::EmptySet },
    Phrase { "conjunto vazio", Tok::EmptySet },
    Phrase { "o conjunto vazio", Tok::EmptySet },
    Phrase { "impossivel", Tok::EmptySet },
    Phrase { "nie", Tok::EmptySet },
    Phrase { "niemals", Tok::EmptySet },
    Phrase { "keine losung", Tok::EmptySet },
    Phrase { "keine losungen", Tok::EmptySet },
    Phrase { "keine reelle losung", Tok::EmptySet },
    Phrase { "kein x", Tok::EmptySet },
    Phrase { "leere menge", Tok::EmptySet },
    Phrase { "die leere menge", Tok::EmptySet },
    Phrase { "unlosbar", Tok::EmptySet },
};

constexpr std::size_t kLongestPhrase = 6; // words

} // namespace

std::optional<std::size_t> Decode(std::string_view text, std::vector<Char>& out)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            least = 0x10000;
        } else {
            return i;
        }
        if (i + length > text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return i;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return i;
        }
        out.push_back(Char { cp, i });
        i += length;
    }
    out.push_back(Char { 0, text.size() });
    return std::nullopt;
}

Lexer::Lexer(const std::vector<Char>& chars)
    : m_chars(chars)
    , m_last(chars.size() - 1)
{
}

std::size_t Lexer::SkipSpaces(std::size_t at) const
{
    while (at < m_last && IsSpace(m_chars[at].cp)) {
        ++at;
    }
    return at;
}

Token Lexer::At(std::size_t at, bool commaDecimal) const
{
    at = SkipSpaces(at);
    Token token;
    token.begin = at;
    token.end = at + 1;
    if (at >= m_last) {
        token.kind = Tok::End;
        token.end = at;
        return token;
    }
    const char32_t c = m_chars[at].cp;
    const char32_t next = m_chars[at + 1].cp; // the end sentinel is 0
    if (IsDigit(c) || (c == '.' && IsDigit(next))) {
        return Numeral(at, commaDecimal);
    }
    if (IsLetter(c)) {
        return Word(at);
    }
    token.kind = Sign(c, next, token.end);
    return token;
}

Token Lexer::Numeral(std::size_t at, bool commaDecimal) const
{
    Token token;
    token.kind = Tok::Number;
    token.begin = at;
    BigInt digits { 0 };
    std::size_t count = 0;
    std::size_t i = at;
    bool point = false;
    int decimals = 0;
    for (; i < m_last; ++i) {
        const char32_t c = m_chars[i].cp;
        if (IsDigit(c)) {
            digits = digits * BigInt(10) + BigInt(static_cast<std::int64_t>(c - '0'));
            ++count;
            decimals += point ? 1 : 0;
            continue;
        }
        const bool separator = c == '.' || (c == ',' && commaDecimal && i > at);
        if (!point && separator && IsDigit(m_chars[i + 1].cp)) {
            point = true;
            continue;
        }
        break;
    }
    token.end = i;
    if (count > kLongestNumeral) {
        token.kind = Tok::LongNumber;
        return token;
    }
    BigInt scale { 1 };
    for (int k = 0; k < decimals; ++k) {
        scale = scale * BigInt(10);
    }
    token.value = Rational { digits, 1 } / Rational { scale, 1 };
    token.decimals = point ? decimals : -1;
    return token;
}

Token Lexer::Word(std::size_t at) const
{
    // The next few words, each folded, and where each ends.
    std::array<std::string, kLongestPhrase> words;
    std::array<std::size_t, kLongestPhrase> ends {};
    std::size_t count = 0;
    std::size_t i = at;
    while (count < kLongestPhrase && i < m_last && IsLetter(m_chars[i].cp)) {
        std::string word;
        while (i < m_last
            && (IsLetter(m_chars[i].cp)
                || (IsApostrophe(m_chars[i].cp) && IsLetter(m_chars[i + 1].cp) && !word.empty()))) {
            word += Folded(m_chars[i].cp);
            ++i;
        }
        words[count] = std::move(word);
        ends[count] = i;
        ++count;
        // Only blanks between the words of a phrase.
        const std::size_t after = SkipSpaces(i);
        if (after == i) {
            break;
        }
        i = after;
    }
    Token token;
    token.begin = at;
    token.end = ends[0];
    token.kind = Tok::Unknown;
    for (std::size_t n = count; n >= 1; --n) {
        std::string phrase = words[0];
        for (std::size_t k = 1; k < n; ++k) {
            phrase += " " + words[k];
        }
        for (const Phrase& known : kPhrases) {
            if (known.words == phrase) {
                token.kind = known.kind;
                token.end = ends[n - 1];
                return token;
            }
        }
    }
    return token;
}

// A sign of one or more characters; `end` moves past it.
Tok Lexer::Sign(char32_t c, char32_t next, std::size_t& end) const
{
    const auto two = [&](Tok kind) {
        ++end;
        return kind;
    };
    switch (c) {
    case '<':
        return next == '=' ? two(Tok::LessEqual) : (next == '>' ? two(Tok::NotEqual) : Tok::Less);
    case '>':
        return next == '=' ? two(Tok::GreaterEqual) : Tok::Greater;
    case '=':
        if (next == '<') {
            return two(Tok::LessEqual);
        }
        if (next == '>') {
            return two(Tok::GreaterEqual);
        }
        if (next == '/' && m_chars[end + 1].cp == '=') {
            end += 2;
            return Tok::NotEqual;
        }
        return next == '=' ? two(Tok::Equal) : Tok::Equal;
    case '!':
        return next == '=' ? two(Tok::NotEqual) : Tok::Unknown;
    case '&':
        return next == '&' ? two(Tok::And) : Tok::And;
    case '+':
    case 0xFF0B:
        return Tok::Plus;
    case '-':
    case 0x2212: // minus sign
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0xFE63:
    case 0xFF0D:
        return Tok::Minus;
    case '*':
    case 0xB7: // middle dot
    case 0xD7: // ×
    case 0x22C5: // dot operator
    case 0x2219: // bullet operator
        return Tok::Times;
    case '/':
    case 0xF7: // ÷
    case 0x2215: // division slash
        return Tok::Divide;
    case '(':
        return Tok::LParen;
    case ')':
        return Tok::RParen;
    case '[':
        return Tok::LBracket;
    case ']':
        return Tok::RBracket;
    case '{':
        return Tok::LBrace;
    case '}':
        return Tok::RBrace;
    case ',':
        return Tok::Comma;
    case ';':
        return Tok::Semicolon;
    case ':':
        return Tok::Colon;
    case '|':
        return next == '|' ? two(Tok::Or) : Tok::Bar;
    case '\\':
    case 0x2216: // set minus
        return Tok::SetMinus;
    case 0x2264: // ≤
    case 0x2266: // ≦
    case 0x2A7D: // ⩽
        return Tok::LessEqual;
    case 0x2265: // ≥
    case 0x2267: // ≧
    case 0x2A7E: // ⩾
        return Tok::GreaterEqual;
    case 0x2260: // ≠
        return Tok::NotEqual;
    case 0x221A: // √
        return Tok::Sqrt;
    case 0x221E: // ∞
        return Tok::Infinity;
    case 0x222A: // ∪
    case 0x2228: // ∨
        return Tok::Or;
    case 0x2229: // ∩
    case 0x2227: // ∧
        return Tok::And;
    case 0x211D: // ℝ
        return Tok::Reals;
    case 0x2205: // ∅
    case 0xD8: // Ø, as keyboards without ∅ give it
    case 0xF8: // ø
    case 0x2300: // ⌀
        return Tok::EmptySet;
    case 0x2208: // ∈
    case 0x220A: // ∊
        return Tok::In;
    case 0x2209: // ∉
        return Tok::NotIn;
    case 0x2200: // ∀
        return Tok::ForAll;
    default:
        return Tok::Unknown;
    }
}

} // namespace quadrivia::answer_lexing
