// What this covers: the one rule that takes the access-key marks out of a caption, on bytes and
// on UTF-16, against the captions we ship and against random captions.
#include "localisation/access_key.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace
{

using quadrivia::WithoutAccessKey;

// The rule said another way: in every run of k "&" the first k / 2 pairs each show one "&"; an
// odd last mark only says that the character after it is the key, and every other character is
// shown as it is.
template <typename Char> std::basic_string<Char> ByRuns(const std::basic_string<Char>& caption)
{
    std::basic_string<Char> shown;
    std::size_t run = 0;
    for (const Char ch : caption) {
        if (ch == Char('&')) {
            ++run;
            continue;
        }
        shown.append(run / 2, Char('&'));
        run = 0;
        shown += ch;
    }
    shown.append(run / 2, Char('&'));
    return shown;
}

TEST(AccessKey, Captions)
{
    struct Case {
        const char* caption;
        const char* shown;
    };
    const Case cases[] = {
        { "&Copy picture", "Copy picture" },
        { "E&xit", "Exit" },
        { "&L&oad another version", "Load another version" },
        { "&C. && M. Home page", "C. & M. Home page" },
        { "&Enregistrer l'image\x85", "Enregistrer l'image\x85" },
        { "&\xC8 un'altra", "\xC8 un'altra" }, // the key is a letter beyond ASCII
        { "Help&", "Help" },
        { "&&&x", "&x" },
        { "&&&", "&" },
        { "&", "" },
        { "", "" },
        { "   ?   ", "   ?   " },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutAccessKey(std::string(c.caption)), c.shown) << c.caption;
    }
}

// Random captions of marks, letters, blanks and bytes beyond ASCII; in UTF-16 also code units
// of any value, lone surrogates among them, which must pass through untouched.
TEST(AccessKey, RandomCaptionsFollowTheRuleOnBytesAndOnUtf16)
{
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> unit(1, 0xFFFF);
    for (int round = 0; round < 4000; ++round) {
        std::string bytes;
        std::u16string units;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            const bool mark = kind(random) < 2; // marks often, so that runs of them are common
            bytes += mark ? '&' : static_cast<char>(byte(random));
            units += mark ? u'&' : static_cast<char16_t>(unit(random));
        }
        ASSERT_EQ(WithoutAccessKey(bytes), ByRuns(bytes)) << bytes;
        ASSERT_EQ(WithoutAccessKey(units), ByRuns(units)) << round;
    }
}

} // namespace
