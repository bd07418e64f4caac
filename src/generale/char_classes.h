#pragma once
// Character classes of the evaluator as 256-entry tables, built at compile time from the
// exact member lists, so every test is one lookup and a byte above 127 is just another code.
#include <array>
#include <string_view>

namespace quadrivia::detail
{

class CharClass
{
public:
    constexpr explicit CharClass(std::string_view members)
    {
        for (char c : members) {
            m_in[static_cast<unsigned char>(c)] = true;
        }
    }
    constexpr bool operator()(char c) const { return m_in[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> m_in {};
};

// A text may not end in one of these (checked on the text as typed). Upper case: A to Z
// except E, I, X; lower case: a to z except e, i, t, x, y; and the byte 251.
inline constexpr CharClass kEndForbiddenChars { "(*+,-./ABCDFGHJKLMNOPQRSTUVWYZabcdfghjklmnopqrsuvwz\xFB" };
inline constexpr CharClass kAllowedChars { "#()*+,-./0123456789^abcdefghloprsxy\xEC" };
inline constexpr CharClass kOperatorChars { "#*+-/^abcdfghlors" };
inline constexpr CharClass kBinaryOperatorChars { "*+-/^" };
inline constexpr CharClass kNoStarBeforeCode { "#(*+-./^abcdefghlors" };
inline constexpr CharClass kNoStarBeforeDigit { "#(*+-./0123456789^abcdefghlors" };
inline constexpr CharClass kNoStarBeforeParen { "#(*+-/^abcdefghlors" };
// Codes that receive a "*" before them when they follow a value.
inline constexpr CharClass kStarCodes { "abcdefghloprsxy" };
// A maximal run of these forms one number token (constants and variables included).
inline constexpr CharClass kNumberChars { ".0123456789epxy\xEC" };
// One-argument function codes.
inline constexpr CharClass kFunctionCodes { "abcdfghlors" };
inline constexpr CharClass kBinaryCodes { "#*+-/^" };
inline constexpr CharClass kDigits { "0123456789" };

} // namespace quadrivia::detail
