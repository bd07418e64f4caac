#pragma once
// The characters and words of a pupil's answer, for the reader (answer_reader.cpp): the text
// decoded from UTF-8 with the byte each character starts at, and the token at any character,
// read on demand because whether a comma between digits is a decimal comma depends on where the
// reader is (answer_reader.h tells what is read).
#include "classroom/exact_number.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quadrivia::answer_lexing
{

struct Char {
    char32_t cp = 0;
    std::size_t byte = 0;
};

// The characters of the text with the byte each starts at, plus one past the end; or the byte
// where the text stops being UTF-8 (overlong forms, surrogates and values past U+10FFFF too).
std::optional<std::size_t> Decode(std::string_view text, std::vector<Char>& out);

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
    NotIn,
    For,
    Only, // "x = 1 only": says nothing the set does not
    SetName,
};

// The longest numeral read, in digits; a longer one is the token LongNumber.
inline constexpr std::size_t kLongestNumeral = 40;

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
    // `chars` as Decode gives them, the end sentinel last; kept by reference.
    explicit Lexer(const std::vector<Char>& chars);

    // The first character from `at` on that is not blank.
    std::size_t SkipSpaces(std::size_t at) const;

    // The token after any blanks from `at`; End at the end of the text.
    Token At(std::size_t at, bool commaDecimal) const;

private:
    Token Numeral(std::size_t at, bool commaDecimal) const;

    Token Word(std::size_t at) const;

    // A sign of one or more characters; `end` moves past it.
    Tok Sign(char32_t c, char32_t next, std::size_t& end) const;

    const std::vector<Char>& m_chars;
    std::size_t m_last; // index of the end sentinel
};

} // namespace quadrivia::answer_lexing
