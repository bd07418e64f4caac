// What screen readers say for the controls: the built-in words, and a loaded language's taken
// from its help book where it gives them, English where it does not.
#include "localisation/cp1252.h"
#include "localisation/help_book.h"
#include "localisation/spoken_words.h"
#include "source_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace spoken_words_test
{

using namespace quadrivia;

TEST(SpokenWords, EveryBuiltInWordIsThereAndALoadedLanguageStartsEnglish)
{
    const SpokenWords words;
    for (std::size_t row = 0; row < kSpokenWordRows; ++row) {
        const auto key = static_cast<SpokenWord>(row);
        for (const std::uint8_t language : { Italian, English, French }) {
            const std::string& said = words.get(key, language);
            EXPECT_FALSE(said.empty()) << SpokenWordName(key);
            // Whoever puts a word into a text adds the blanks around it, as for a book's words.
            EXPECT_NE(said.front(), ' ') << SpokenWordName(key);
            EXPECT_NE(said.back(), ' ') << SpokenWordName(key);
        }
        EXPECT_EQ(words.get(key, Loaded), words.get(key, English));
        EXPECT_EQ(SpokenWordNamed(SpokenWordName(key)), key);
        // A book's "#word" names one word only: no spoken word shares a name with a viewer's word.
        EXPECT_FALSE(InterfaceWordNamed(SpokenWordName(key)).has_value());
    }
    EXPECT_EQ(words.get(SpokenWord::XSquared, English), "x squared");
    EXPECT_EQ(words.get(SpokenWord::Result, Italian), "risultato");
    EXPECT_EQ(words.get(SpokenWord::Memory, French), "m\xE9moire");
}

TEST(SpokenWords, ABookWordIsTakenOnlyWhenItCanBeSaid)
{
    struct Case {
        const char* why;
        std::optional<std::string> text; // none: the book leaves the word out
        std::string said;
    };
    const Case cases[] = {
        { "a plain word", "resultado", "resultado" },
        { "UTF-8 in the book, Windows-1252 in the table", "expresi\xC3\xB3n", "expresi\xF3n" },
        { "left out", std::nullopt, "result" },
        { "a letter outside Windows-1252", "\xCE\xB1\xCE\xB2", "result" },
        { "nothing but blanks", "   ", "result" },
        { "longer than a cell", std::string(kSpokenWordCapacity + 1, 'x'), "result" },
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> book { { "spoken-memory", "memoria" } };
        if (c.text) {
            book["spoken-result"] = *c.text;
        }
        SpokenWords words;
        words.storeLoaded(book);
        EXPECT_EQ(words.get(SpokenWord::Result, Loaded), c.said) << c.why;
        EXPECT_EQ(words.get(SpokenWord::Memory, Loaded), "memoria") << c.why;
        EXPECT_EQ(words.get(SpokenWord::Result, Italian), "risultato") << c.why;
    }
    // A second book replaces the whole column: the first one's words are gone.
    SpokenWords words;
    words.storeLoaded({ { "spoken-result", "resultado" } });
    words.storeLoaded({ { "spoken-memory", "Speicher" } });
    EXPECT_EQ(words.get(SpokenWord::Result, Loaded), "result");
}

// The books we ship for Spanish, Portuguese and German give every spoken word, and the help's
// reader takes their "#word" lines.
class ShippedBookSpokenWords : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ShippedBookSpokenWords, EveryWordIsGivenAndTaken)
{
    const std::string path = quadrivia::TestSourceDir() + "/resources/help/" + GetParam();
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const helpbook::ParseResult parsed = helpbook::Parse(bytes);
    ASSERT_TRUE(parsed.book) << parsed.errorLine << ": " << parsed.error;
    SpokenWords words;
    words.storeLoaded(parsed.book->words);
    for (std::size_t row = 0; row < kSpokenWordRows; ++row) {
        const auto key = static_cast<SpokenWord>(row);
        const auto found = parsed.book->words.find(SpokenWordName(key));
        ASSERT_NE(found, parsed.book->words.end()) << SpokenWordName(key);
        EXPECT_EQ(words.get(key, Loaded), Utf8ToCp1252(found->second).value_or("?")) << SpokenWordName(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Books, ShippedBookSpokenWords,
    ::testing::Values("Cuadriv\xC3\xAD"
                      "a.hlp",
        "Quadr\xC3\xADvio.hlp", "Quadriweg.hlp"));

TEST(SpokenWords, AnUnknownWordNameIsStillRefusedByTheBook)
{
    const helpbook::ParseResult parsed
        = helpbook::Parse("#book B\n#word spoken-result Resultado\n#word spoken-nothing x\n#topic 4 T\nt\n");
    EXPECT_FALSE(parsed.book);
    EXPECT_EQ(parsed.errorLine, 3);
}

} // namespace spoken_words_test
