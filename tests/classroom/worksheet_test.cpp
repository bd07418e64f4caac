// The printable worksheet: its Base64 pictures, the page of each language and level, and the seed
// deciding the whole page.
#include "classroom/sentences.h"
#include "classroom/worksheet.h"
#include "localisation/languages.h"
#include "localisation/text_tables.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{

using namespace quadrivia;

TEST(Base64, StandardAlphabetWithPadding)
{
    struct Case {
        // A std::string carries its length, so the case of two zero bytes is not cut off at the
        // first one.
        std::string bytes;
        const char* expected;
    };
    // One, two and three bytes give two, one and no padding signs. The bytes FF FE FD split into
    // 63, 63, 59, 61, which reaches the last sign of the alphabet, "/".
    const Case cases[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
        { std::string("\xFF\xFE\xFD", 3), "//79" },
        { std::string("\0\0", 2), "AAA=" },
        { "\x89PNG\r\n\x1A\n", "iVBORw0KGgo=" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64(c.bytes), c.expected) << c.expected;
    }
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(WorksheetPage, ThePageOfEachLanguageAndLevel)
{
    // A brace directly followed by a letter is a placeholder such as {n} that was never filled; a
    // brace followed by a blank or a line end does not match.
    const std::regex unfilled(R"(\{[A-Za-z])");
    for (const std::uint8_t language : { Italian, English, French }) {
        for (const WorksheetLevel level :
            { WorksheetLevel::Easy, WorksheetLevel::Mixed, WorksheetLevel::Hard }) {
            const std::string page = WorksheetPage(7, 42, level, language);
            SCOPED_TRACE("language " + std::to_string(language) + ", level " + std::to_string(int(level)));
            EXPECT_NE(
                page.find("<html lang=\"" + std::string(LanguageCode(language)) + "\">"), std::string::npos);
            EXPECT_EQ(Occurrences(page, "<section class=\"exercise\">"), 7u);
            EXPECT_EQ(Occurrences(page, "<article class=\"answer\">"), 7u);
            // This is the PNG signature in Base64 without its padding. The last character also
            // holds two bits of the ninth byte, which is 0 in a PNG.
            EXPECT_EQ(Occurrences(page, "<img src=\"data:image/png;base64,iVBORw0KGgo"), 7u);
            // Finding the heading numbered 7 shows that the numbering reaches the count.
            EXPECT_NE(
                page.find(Fill(Say(Sentence::SheetExercise, language), { { "n", "7" } })), std::string::npos);
            EXPECT_EQ(Occurrences(page, "42</footer>"), 2u) << "the seed at the foot of both pages";
            EXPECT_FALSE(std::regex_search(page, unfilled));
        }
    }
}

TEST(WorksheetPage, TheSeedDecidesTheWholePage)
{
    const std::string page = WorksheetPage(5, 9, WorksheetLevel::Mixed, French);
    EXPECT_EQ(WorksheetPage(5, 9, WorksheetLevel::Mixed, French), page);
    // A neighbouring seed must change the page, or the equality above would also hold for a page
    // that ignored its seed.
    EXPECT_NE(WorksheetPage(5, 10, WorksheetLevel::Mixed, French), page);
}

} // namespace
