// Windows-1252 to UTF-8 and back: every byte, known characters, and what has no byte.
#include "localisation/cp1252.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using quadrivia::Cp1252ToUtf8;
using quadrivia::Utf8ToCp1252;

// Bytes go through one at a time, so a failure names the byte. The range takes in values that
// Windows-1252 leaves unassigned, such as 0x81: these too need a UTF-8 form that leads back to the
// same byte.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const auto back = Utf8ToCp1252(Cp1252ToUtf8(one));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, one) << b;
    }
}

TEST(Cp1252, KnownCharacters)
{
    EXPECT_EQ(Cp1252ToUtf8("\xE9\xE7\xF2"), "éçò");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(*Utf8ToCp1252("ì"), "\xEC");
    EXPECT_EQ(*Utf8ToCp1252("€–"), "\x80\x96");
}

TEST(Cp1252, RejectsWhatHasNoByte)
{
    EXPECT_FALSE(Utf8ToCp1252("Δ").has_value());
    EXPECT_FALSE(Utf8ToCp1252("\xC3").has_value()); // cut sequence
    EXPECT_FALSE(Utf8ToCp1252("\xC0\xAF").has_value()); // overlong
    EXPECT_FALSE(Utf8ToCp1252("\xFF").has_value());
    EXPECT_FALSE(Utf8ToCp1252("\xF0\x9F\x98\x80").has_value());
}

// Every code point there is, written by the standard's own encoding rules, reads back as itself;
// the forms the standard forbids read as nothing.
TEST(Utf8CodePoints, EveryPointBackAndNoForbiddenForm)
{
    // The branches follow the payload each length can hold: 7, 11, 16 and 21 bits. U+20AC takes
    // the third: 0x20AC >> 12 is 2, giving 0xE2, and the two groups of six bits below it give 0x82
    // and 0xAC.
    const auto encode = [](char32_t p) {
        std::string out;
        if (p < 0x80) {
            out += static_cast<char>(p);
        } else if (p < 0x800) {
            out += static_cast<char>(0xC0 | (p >> 6));
            out += static_cast<char>(0x80 | (p & 0x3F));
        } else if (p < 0x10000) {
            out += static_cast<char>(0xE0 | (p >> 12));
            out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (p & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (p >> 18));
            out += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (p & 0x3F));
        }
        return out;
    };
    for (char32_t p = 0; p <= 0x10FFFF; ++p) {
        // Surrogates are no characters of their own; encode would turn 0xD800 into ED A0 80, a
        // form the list below wants refused.
        if (p >= 0xD800 && p <= 0xDFFF) {
            continue;
        }
        // The letters on both sides show that the reader takes exactly the bytes of the sequence.
        // For p = 0 the string holds a real NUL, which must come back as a character and not end
        // the text.
        const auto points = quadrivia::Utf8CodePoints("a" + encode(p) + "z");
        ASSERT_TRUE(points.has_value()) << std::hex << static_cast<std::uint32_t>(p);
        ASSERT_EQ(*points, (std::u32string { U'a', p, U'z' }));
    }
    // E0 80 AF is "/" stretched to three bytes, F4 90 80 80 would be 0x110000, one past the last
    // code point, and in the last entry "(" stands where a continuation byte is due.
    for (const char* bad : { "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF",
             "\x80", "a\xC3(" }) {
        EXPECT_FALSE(quadrivia::Utf8CodePoints(bad).has_value()) << bad;
    }
}
