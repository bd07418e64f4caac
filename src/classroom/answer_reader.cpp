#include "classroom/answer_reader.h"

#include <array>
#include <string>
#include <utility>

namespace quadrivia
{
namespace
{

struct Char {
    char32_t cp = 0;
    std::size_t byte = 0;
};

// The characters of the text with the byte each starts at, plus one past the end; or the byte
// where the text stops being UTF-8 (overlong forms, surrogates and values past U+10FFFF too).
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

enum class Tok : std::uint8_t {
    End,
    Unknown,
    Number,
    LongNumber,
    Sqrt,
    Plus,
    Minus,
    Times,
    Divide,
    LParen,
    RParen,
    LBracket,
    RBracket,
    LBrace,
    RBrace,
    Comma,
    Semicolon,
    Colon,
    Bar,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual,
    X,
    Infinity,
    Or,
    And,
    SetMinus,
    Reals,
    EmptySet, // ∅ and the words for it
    Whole, // the words for every real number
    ForAll,
    In,
    For,
    Only, // "x = 1 only": says nothing the set does not
    SetName,
};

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
constexpr std::size_t kLongestNumeral = 40; // digits
constexpr std::size_t kLargestNumber = 64; // limbs of a number's parts, 2048 bits
constexpr int kDeepest = 64; // nested brackets, braces and words like "per"

struct Token {
    Tok kind = Tok::End;
    std::size_t begin = 0; // characters
    std::size_t end = 0;
    Rational value; // Number
    int decimals = -1; // Number: digits after its point, -1 without one
};

class Lexer
{
public:
    explicit Lexer(const std::vector<Char>& chars)
        : m_chars(chars)
        , m_last(chars.size() - 1)
    {
    }

    std::size_t SkipSpaces(std::size_t at) const
    {
        while (at < m_last && IsSpace(m_chars[at].cp)) {
            ++at;
        }
        return at;
    }

    Token At(std::size_t at, bool commaDecimal) const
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

private:
    Token Numeral(std::size_t at, bool commaDecimal) const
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

    Token Word(std::size_t at) const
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
    Tok Sign(char32_t c, char32_t next, std::size_t& end) const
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
            return Tok::Bar;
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
        case 0x2200: // ∀
            return Tok::ForAll;
        default:
            return Tok::Unknown;
        }
    }

    const std::vector<Char>& m_chars;
    std::size_t m_last; // index of the end sentinel
};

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
    int decimals = -1;
    std::size_t begin = 0; // characters
    std::size_t end = 0;
};

// One side of a comparison or end of an interval: ±∞ or a number.
struct Bound {
    int infinity = 0;
    Reading number;
};

class Parser
{
public:
    explicit Parser(const std::vector<Char>& chars)
        : m_chars(chars)
        , m_lexer(chars)
    {
    }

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
                m_pos = start;
            }
        }
        root = Expression();
        if (root && m_problem == ReadProblem::None && Peek().kind != Tok::End) {
            Fail(Peek().begin);
            root.reset();
        }
        if (!root || m_problem != ReadProblem::None) {
            reading.problem = m_problem == ReadProblem::None ? ReadProblem::NotUnderstood : m_problem;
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

    void Fail(std::size_t at) { m_furthest = std::max(m_furthest, at); }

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
    void Back(const Mark& mark)
    {
        m_pos = mark.pos;
        m_answer.numbers.resize(mark.numbers);
        m_answer.nodes.resize(mark.nodes);
        m_answer.infinityClosed = mark.infinityClosed;
    }

    std::size_t AddNode(SetNode node)
    {
        m_answer.nodes.push_back(std::move(node));
        return m_answer.nodes.size() - 1;
    }

    std::size_t AddNumber(const Reading& number)
    {
        m_answer.numbers.push_back(PupilNumber {
            number.value, number.decimals, m_chars[number.begin].byte, m_chars[number.end].byte });
        return m_answer.numbers.size() - 1;
    }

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
            Problem(ReadProblem::NotUnderstood, Peek().begin);
            return std::nullopt;
        }
        std::optional<std::size_t> node = PrimaryBody();
        if (node) {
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
        case Tok::X:
            if (m_lexer.At(token.end, m_commaDecimal).kind == Tok::In) {
                Next();
                Next();
                return Primary();
            }
            return Chain();
        case Tok::LParen:
        case Tok::LBracket:
        case Tok::RBracket: {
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
        const Mark mark = Here();
        if (Accept(Tok::In) && !Accept(Tok::Reals)) {
            Back(mark);
        }
    }

    // A comma between digits is first taken as a decimal comma ([1,5; 2]); when that leaves the
    // construct unreadable, every comma separates ([1,2]).
    template <typename Read> std::optional<std::size_t> EitherComma(Read read)
    {
        const Mark mark = Here();
        const bool saved = m_commaDecimal;
        m_commaDecimal = true;
        std::optional<std::size_t> node = read();
        if (!node && m_problem == ReadProblem::None) {
            Back(mark);
            m_commaDecimal = false;
            node = read();
        }
        m_commaDecimal = saved;
        return node;
    }

    std::optional<std::size_t> Interval()
    {
        return EitherComma([this] { return IntervalBody(); });
    }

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
        if (count < 2 || xAt == 3 || (count == 3 && xAt != 1)) {
            Fail(Peek().begin);
            return std::nullopt;
        }
        // Each relation as a condition on x: x REL bound.
        std::array<std::optional<std::size_t>, 2> conditions;
        std::array<Tok, 2> asOnX {};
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
        SetNode& first = m_answer.nodes[*conditions[0]];
        SetNode& second = m_answer.nodes[*conditions[1]];
        if (above(asOnX[0]) && below(asOnX[1])) {
            first.hi = second.hi;
            first.ordered = true;
            return conditions[0];
        }
        if (below(asOnX[0]) && above(asOnX[1])) {
            second.hi = first.hi;
            second.ordered = true;
            return conditions[1];
        }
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
        std::optional<Reading> product = Factor();
        while (product) {
            const Token token = Peek();
            const bool implicit = token.kind == Tok::Sqrt || token.kind == Tok::LParen;
            if (token.kind != Tok::Times && token.kind != Tok::Divide && !implicit) {
                break;
            }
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
            inner->begin = token.begin;
            inner->end = m_pos;
            return inner;
        }
        case Tok::Sqrt: {
            Next();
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
            Fail(token.begin);
            return std::nullopt;
        }
    }

    // Takes the result of an operation at `at` into `value`, or names the problem.
    bool Keep(const SurdResult& result, std::size_t at, Surd& value)
    {
        switch (result.error) {
        case SurdError::None:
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

    const std::vector<Char>& m_chars;
    Lexer m_lexer;
    PupilAnswer m_answer;
    std::size_t m_pos = 0;
    bool m_commaDecimal = true;
    int m_depth = 0;
    std::size_t m_furthest = 0;
    ReadProblem m_problem = ReadProblem::None;
    std::size_t m_problemAt = 0;
};

} // namespace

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
    if (chars.size() - 1 > kLongestAnswer) {
        reading.problem = ReadProblem::TooLong;
        return reading;
    }
    const Lexer lexer(chars);
    if (lexer.At(0, true).kind == Tok::End) {
        reading.problem = ReadProblem::Empty;
        return reading;
    }
    return Parser(chars).Read();
}

} // namespace quadrivia
