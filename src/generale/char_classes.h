#pragma once
// Character classes of the evaluator as 256-entry tables, so every test is one lookup and a
// byte above 127 is just another code. Each class is built at compile time from the table of
// codes (code_table.h): a new function lands in every class it belongs to by its row alone.
// code_table_test.cpp holds each class against its exact list of members.
#include "generale/code_table.h"

#include <array>
#include <string_view>

namespace quadrivia::detail
{

class CharClass
{
public:
    constexpr CharClass() = default;
    constexpr explicit CharClass(std::string_view members)
    {
        for (char c : members) {
            Add(c);
        }
    }
    constexpr bool operator()(char c) const { return m_in[static_cast<unsigned char>(c)]; }
    constexpr CharClass& Add(char c)
    {
        m_in[static_cast<unsigned char>(c)] = true;
        return *this;
    }
    constexpr CharClass& Add(const CharClass& other)
    {
        for (std::size_t i = 0; i < m_in.size(); ++i) {
            m_in[i] = m_in[i] || other.m_in[i];
        }
        return *this;
    }
    constexpr bool operator==(const CharClass& other) const
    {
        for (std::size_t i = 0; i < m_in.size(); ++i) {
            if (m_in[i] != other.m_in[i]) {
                return false;
            }
        }
        return true;
    }

private:
    std::array<bool, 256> m_in {};
};

// The codes of the rows for which keep(row) holds.
template <typename Keep> constexpr CharClass CodesWhere(Keep keep)
{
    CharClass out;
    for (const CodeRow& row : kCodeTable) {
        if (keep(row)) {
            out.Add(row.code);
        }
    }
    return out;
}

inline constexpr CharClass kDigits { "0123456789" };

// One-argument function codes.
inline constexpr CharClass kFunctionCodes
    = CodesWhere([](const CodeRow& r) { return r.kind == Kind::Function; });
// Two-operand operators, "#" included.
inline constexpr CharClass kBinaryCodes
    = CodesWhere([](const CodeRow& r) { return r.kind == Kind::BinaryOperator; });
// Constants and variables: one-character tokens that are values of their own.
inline constexpr CharClass kValueCodes
    = CodesWhere([](const CodeRow& r) { return r.kind == Kind::Constant || r.kind == Kind::Variable; });

// A maximal run of these forms one number token (constants and variables included).
inline constexpr CharClass kNumberChars = CharClass(kDigits).Add(codes::DecimalPoint).Add(kValueCodes);

// Everything the compact text may hold: every code and digit, and the characters of the words
// that are not letters, which adds only the comma (no comma is left once the normaliser has
// made it a point).
inline constexpr CharClass kAllowedChars = [] {
    CharClass out = CodesWhere([](const CodeRow&) { return true; }).Add(kDigits);
    for (const Substitution& row : kSubstitutions) {
        for (char c : row.word) {
            if (c < 'A' || c > 'Z') {
                out.Add(c);
            }
        }
    }
    return out;
}();

// Functions and operators: they wait for an operand, so none may be followed by a binary
// operator, and a "+" after one of them is dropped.
inline constexpr CharClass kOperatorChars = CharClass(kFunctionCodes).Add(kBinaryCodes);
// The binary operators that are typed as they are; "#" is not, "^-" makes it.
inline constexpr CharClass kBinaryOperatorChars
    = CodesWhere([](const CodeRow& r) { return r.kind == Kind::BinaryOperator && r.word.word.empty(); });

// Codes that a word has produced receive a "*" before them when they follow a value ("2pi" is
// "2*p"); the byte 236, typed as it is, does not.
inline constexpr CharClass kStarCodes = CodesWhere([](const CodeRow& r) {
    return (r.kind == Kind::Function || r.kind == Kind::Constant || r.kind == Kind::Variable)
        && !r.word.word.empty();
});

// After these no "*" is put in front of a code, a digit or "(" respectively: they wait for
// what follows (functions, operators, "("), or a number text goes on after them (the decimal
// point, and e as the exponent letter).
constexpr bool WaitsForOperand(const CodeRow& r)
{
    return r.kind == Kind::Function || r.kind == Kind::BinaryOperator || r.code == codes::OpenParen;
}
inline constexpr CharClass kNoStarBeforeCode
    = CodesWhere([](const CodeRow& r) { return WaitsForOperand(r) || r.joins != Joins::ByKind; });
inline constexpr CharClass kNoStarBeforeDigit = CharClass(kNoStarBeforeCode).Add(kDigits);
inline constexpr CharClass kNoStarBeforeParen
    = CodesWhere([](const CodeRow& r) { return WaitsForOperand(r) || r.joins == Joins::Anything; });

// Square-root sign of the DOS code page 437 (Windows-1252 "û"): refused as the last character
// of a text like a function word; anywhere else it fails as a character outside kAllowedChars.
inline constexpr char kRootSignByte = '\xFB';

// A text may not end in one of these (checked on the text as typed, before folding): the
// characters of the rows marked AtEnd::Refused and their one-character words, the root sign, and
// every letter except the last letters of the words of constants and variables (E, PI, X, T,
// Y), which end a value. Upper-case T and Y are refused all the same; that stays as it is,
// since failing here rather than later is what makes the calculator beep.
inline constexpr CharClass kEndForbiddenChars = [] {
    CharClass out;
    CharClass endsValue;
    for (const CodeRow& row : kCodeTable) {
        if (row.last == AtEnd::Refused) {
            out.Add(row.code);
            if (row.word.word.size() == 1) {
                out.Add(row.word.word[0]);
            }
        }
        if (row.kind == Kind::Constant || row.kind == Kind::Variable) {
            for (const Spelling& s : { row.word, row.otherWord }) {
                if (!s.word.empty()) {
                    endsValue.Add(s.word.back());
                }
            }
        }
    }
    for (char upper = 'A'; upper <= 'Z'; ++upper) {
        const char lower = static_cast<char>(upper - 'A' + 'a');
        if (!endsValue(upper)) {
            out.Add(upper).Add(lower);
        }
    }
    return out.Add('T').Add('Y').Add(kRootSignByte);
}();

} // namespace quadrivia::detail
