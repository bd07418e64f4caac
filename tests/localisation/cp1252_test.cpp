// Windows-1252 to UTF-8 and back: every byte, known characters, and what has no byte.
#include "localisation/cp1252.h"

#include <gtest/gtest.h>

using quadrivia::Cp1252ToUtf8;
using quadrivia::Utf8ToCp1252;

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
