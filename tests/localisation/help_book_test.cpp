// The help-book reader, on small books that show each rule and on the three books we ship: a
// slip in a shipped book fails here instead of showing a "damaged help file" message to a
// student.
#include "localisation/help_book.h"
#include "source_dir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace quadrivia::helpbook
{
namespace
{

using Strings = std::vector<std::string>;

TEST(HelpBook, TopicsParagraphsAndIndex)
{
    const ParseResult r = Parse("\xEF\xBB\xBF#book Small book  \r\n"
                                "#topic 0101 The calculator\r\n"
                                "#index calculator;  keys ;;\r\n"
                                "#index  keys\r\n"
                                "\r\n"
                                "First paragraph,\t\r\n"
                                "  second line kept as written.\r\n"
                                " \xC2\xA0\r\n"
                                "Second\xE2\x80\x83 paragraph.\xE3\x80\x80\r\n"
                                "#topic 4 Languages\n"
                                "#index languages;language\xC2\xA0\tfiles; calculator\n"
                                "Perch\xC3\xA9 s\xC3\xAC.\n");
    ASSERT_TRUE(r.book) << r.error;
    EXPECT_EQ(r.book->title, "Small book");
    ASSERT_EQ(r.book->topics.size(), 2u);
    EXPECT_EQ(r.book->topics[0].number, 101) << "leading zeros are allowed";
    const Topic* calc = r.book->topic(101);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->title, "The calculator");
    // A no-break space is a blank; an em space inside a line is kept.
    EXPECT_EQ(calc->paragraphs,
        (Strings { "First paragraph,\n  second line kept as written.", "Second\xE2\x80\x83 paragraph." }));
    EXPECT_EQ(calc->keywords, (Strings { "calculator", "keys" }));
    // A keyword of another topic is this topic's own all the same.
    EXPECT_EQ(r.book->topic(4)->keywords, (Strings { "languages", "language files", "calculator" }));
    EXPECT_EQ(r.book->topic(4)->paragraphs, (Strings { "Perch\xC3\xA9 s\xC3\xAC." }));
    EXPECT_EQ(r.book->topic(5), nullptr);
}

TEST(HelpBook, WordLinesGiveTheViewersWordsAnywhereAfterTheTitle)
{
    const ParseResult r = Parse("#book Libro\n#word display  &Mostrar \n#topic 4 Idiomas\n"
                                "#word no-topic El archivo de ayuda %1 no tiene el tema %2.\nTexto.\n");
    ASSERT_TRUE(r.book) << r.error;
    EXPECT_EQ(r.book->words.size(), 2u);
    EXPECT_EQ(r.book->words.at("display"), "&Mostrar");
    EXPECT_EQ(r.book->words.at("no-topic"), "El archivo de ayuda %1 no tiene el tema %2.");
    EXPECT_EQ(r.book->topic(4)->paragraphs, (Strings { "Texto." })); // not taken as the topic's text
}

struct BadBook {
    const char* name;
    std::string bytes;
    int line;
    const char* error;
};

class BadBookTest : public testing::TestWithParam<BadBook>
{
};

TEST_P(BadBookTest, ReportsLineAndReason)
{
    const ParseResult r = Parse(GetParam().bytes);
    EXPECT_FALSE(r.book);
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_EQ(r.errorLine, GetParam().line);
}

const BadBook kBadBooks[] = {
    { "Empty", "", 0, "the file is empty" },
    { "OnlyABom", "\xEF\xBB\xBF", 0, "the file is empty" },
    { "NoBookLine", "#topic 1 A\ntext\n", 1, "the first line must be \"#book\" and the book's title" },
    { "BlankFirstLine", "\n#book B\n", 1, "the first line must be \"#book\" and the book's title" },
    { "BookWithoutTitle", "#book \xC2\xA0\n#topic 1 A\n", 1, "the book has no title" },
    { "NoTopics", "#book B\n\n", 0, "the book holds no topic" },
    { "TextBeforeTopic", "#book B\nstray\n#topic 1 A\n", 2, "text comes before the first \"#topic\" line" },
    { "IndexBeforeTopic", "#book B\n#index a\n#topic 1 A\n", 2, "\"#index\" comes before the first topic" },
    { "NumberMissing", "#book B\n#topic\n", 2, "\"#topic\" must be followed by a topic number from 1 on" },
    { "NumberNotANumber", "#book B\n#topic 1x A\n", 2,
        "\"#topic\" must be followed by a topic number from 1 on" },
    { "NumberSigned", "#book B\n#topic +4 A\n", 2,
        "\"#topic\" must be followed by a topic number from 1 on" },
    { "NumberZero", "#book B\n#topic 0 A\n", 2, "\"#topic\" must be followed by a topic number from 1 on" },
    { "NumberTooLarge", "#book B\n#topic 2147483648 A\n", 2,
        "\"#topic\" must be followed by a topic number from 1 on" },
    { "NumberInOtherDigits", "#book B\n#topic \xD9\xA4 A\n", 2,
        "\"#topic\" must be followed by a topic number from 1 on" },
    { "TopicWithoutTitle", "#book B\n#topic 007\n", 2, "topic 7 has no title" },
    { "TopicTwice", "#book B\n#topic 7 A\n#topic 07 B\n", 3, "topic 7 appears twice" },
    { "SecondBookLine", "#book B\n#topic 7 A\n#book C\n", 3, "\"#book\" may only be the first line" },
    { "UnknownDirective", "#book B\n#topic 7 A\n#see 4\n", 3, "unknown directive \"#see\"" },
    { "TabIsNotTheDirectiveBlank", "#book B\n#topic\t7 A\n", 2, "unknown directive \"#topic\t7\"" },
    { "Latin1", "#book B\n#topic 7 A\nPerch\xE9\n", 0, "the file is not UTF-8 text" },
    { "Overlong", "#book B\n#topic 7 A\n\xC0\xAF\n", 0, "the file is not UTF-8 text" },
    { "Surrogate", "#book B\n#topic 7 A\n\xED\xA0\x80\n", 0, "the file is not UTF-8 text" },
    { "BeyondUnicode", "#book B\n#topic 7 A\n\xF4\x90\x80\x80\n", 0, "the file is not UTF-8 text" },
    { "CutOffSequence", "#book B\n#topic 7 A\n\xE2\x82", 0, "the file is not UTF-8 text" },
    { "Nul", std::string("#book B\n#topic 7 A\nx\0y\n", 22), 0, "the file holds a NUL character" },
    { "WordOfNoKnownName", "#book B\n#word dispaly &Mostrar\n#topic 7 A\n", 2,
        "\"#word\" names no word of the program: \"dispaly\"" },
    { "WordWithoutText", "#book B\n#topic 7 A\n#word display \xC2\xA0\n", 3,
        "the word \"display\" has no text" },
    { "WordTwice", "#book B\n#word help Ayuda\n#word help Hilfe\n#topic 7 A\n", 3,
        "the word \"help\" appears twice" },
};

INSTANTIATE_TEST_SUITE_P(Books, BadBookTest, testing::ValuesIn(kBadBooks),
    [](const testing::TestParamInfo<BadBook>& info) { return std::string(info.param.name); });

// ---- The books we ship -------------------------------------------------------------------

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The raw lines, for the rules of layout that the reader itself does not enforce.
Strings RawLines(const std::string& bytes)
{
    Strings lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Everything the program and a student need of a book, beyond what the reader itself refuses.
// `order` is the topics' order of the books checked before, or empty for the first.
void CheckBook(const std::string& bytes, std::vector<int>& order)
{
    ASSERT_FALSE(bytes.empty()) << "missing or empty";
    const ParseResult r = Parse(bytes);
    ASSERT_TRUE(r.book) << "line " << r.errorLine << ": " << r.error;

    // Every topic the program asks for; the reader already refuses a topic twice.
    for (const int required : { 4, 101, 102, 103, 301 }) {
        EXPECT_NE(r.book->topic(required), nullptr) << "topic " << required << " is missing";
    }
    std::vector<int> numbers;
    for (const Topic& topic : r.book->topics) {
        numbers.push_back(topic.number);
        EXPECT_FALSE(topic.keywords.empty()) << "topic " << topic.number << " has no index entries";
        EXPECT_FALSE(topic.paragraphs.empty()) << "topic " << topic.number << " has no text";
    }
    // The books tell the same story in the same order.
    if (order.empty()) {
        order = numbers;
    }
    EXPECT_EQ(numbers, order) << "the topics are not in the order of our books";

    // Index entries right after each "#topic" line, where a translator looks for them.
    const Strings lines = RawLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (StartsWith(lines[i], "#topic ")) {
            ASSERT_LT(i + 1, lines.size());
            EXPECT_TRUE(StartsWith(lines[i + 1], "#index "))
                << "line " << i + 2 << " follows \"" << lines[i] << "\"";
        }
    }

    // The calculator's messages are quoted byte for byte, each at the start of a line.
    for (const char* message : { "sintax error", "arcsin or arccos out of range", "out of range",
             "log out of range", "division by 0", "overflow" }) {
        bool listed = false;
        for (const Topic& topic : r.book->topics) {
            for (const std::string& paragraph : topic.paragraphs) {
                std::istringstream in(paragraph);
                for (std::string line; std::getline(in, line);) {
                    listed = listed || StartsWith(line, std::string("- ") + message);
                }
            }
        }
        EXPECT_TRUE(listed) << "the message \"" << message << "\" is not listed word for word";
    }
}

const char* const kShippedBooks[] = { "Quadrivia.hlp", "Quadriway.hlp", "Quadrivoie.hlp",
    "Cuadriv\u00EDa.hlp", "Quadr\u00EDvio.hlp", "Quadriweg.hlp" };

std::string ShippedBook(const char* name)
{
    return ReadFile(quadrivia::TestSourceDir() + "/resources/help/" + name);
}

TEST(ShippedBooks, AreCompleteAndWellFormed)
{
    std::vector<int> referenceOrder;
    // The three built into the program and those of the language files we ship.
    for (const char* name : kShippedBooks) {
        SCOPED_TRACE(name);
        CheckBook(ShippedBook(name), referenceOrder);
    }
}

// A translator's book, named by QUADRIVIA_HELP_BOOK (lang/tools/check_help_book.sh sets it),
// goes through the same checks as ours, read as the help reads it: at most the help's limit.
TEST(TranslatorsBook, IsCompleteAndWellFormed)
{
    const char* path = std::getenv("QUADRIVIA_HELP_BOOK");
    if (path == nullptr || *path == '\0') {
        GTEST_SKIP() << "no book to check: QUADRIVIA_HELP_BOOK names one";
    }
    SCOPED_TRACE(path);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "cannot open the file";
    std::string bytes(kMaxBookBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    ASSERT_LE(bytes.size(), kMaxBookBytes) << "larger than the " << kMaxBookBytes << " bytes the help reads";
    std::vector<int> order;
    CheckBook(ShippedBook("Quadriway.hlp"), order);
    CheckBook(bytes, order);
}

} // namespace
} // namespace quadrivia::helpbook
