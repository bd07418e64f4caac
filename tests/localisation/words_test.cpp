// The word tables of the windows and the help books: built-in cells, the loaded column, the
// picture captions, and what the shipped books give.
#include "localisation/cp1252.h"
#include "localisation/help_book.h"
#include "localisation/picture_texts.h"
#include "localisation/words.h"
#include "source_dir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{

using namespace quadrivia;

// The enumerators number the rows of kProbe from 0, so 3 is the first value outside the table.
enum class Probe : std::size_t { Short, Long, Filled };

// A small table that shows the rules every table of words follows.
constexpr WordSource<Probe, 3> kProbe { 6,
    { {
        { "sì", "yes", "oui" },
        { "abbastanza lungo", "long enough", "assez long" },
        { nullptr, nullptr, nullptr },
    } } };

// Conversion comes before the cut: "sì" is three bytes in UTF-8 and two in the cell. "long enough"
// is cut after six bytes to "long e", and "assez long" keeps the blank at which it is cut.
TEST(WordTable, BuiltInCellsAreWindows1252CutToTheTablesCapacity)
{
    const WordTable<Probe, 3> table(kProbe, LoadedColumn::Empty);
    EXPECT_EQ(table.capacity(), 6u);
    EXPECT_EQ(table.get(Probe::Short, Italian), "s\xEC");
    EXPECT_EQ(table.get(Probe::Long, English), "long e");
    EXPECT_EQ(table.get(Probe::Long, French), "assez ");
    // A null source text reads as an empty string.
    EXPECT_EQ(table.get(Probe::Filled, English), ""); // left for its owner to fill
}

// The same source gives either start for the fourth column. The English copy obeys the capacity
// too, so it holds "long e" and not the full text.
TEST(WordTable, TheLoadedColumnIsEmptyOrEnglishAsTheTableSays)
{
    const WordTable<Probe, 3> fromFile(kProbe, LoadedColumn::Empty);
    const WordTable<Probe, 3> english(kProbe, LoadedColumn::English);
    EXPECT_EQ(fromFile.get(Probe::Short, Loaded), "");
    EXPECT_EQ(english.get(Probe::Short, Loaded), "yes");
    EXPECT_EQ(english.get(Probe::Long, Loaded), "long e");
}

// store takes text that is already Windows-1252 and cuts it without an error, while a row or
// column outside the table throws, for reading and for storing.
TEST(WordTable, StoresAreCutAndReadsOutsideTheTableRefused)
{
    WordTable<Probe, 3> table(kProbe, LoadedColumn::Empty);
    // The last "e" is written \x65 because a plain e after \xE9 would be read as a further hex
    // digit.
    table.store(Probe::Filled, Loaded, "\xE9l\xE8ves du lyc\xE9\x65");
    EXPECT_EQ(table.get(Probe::Filled, Loaded), "\xE9l\xE8ves"); // six Windows-1252 bytes
    EXPECT_EQ(table.get(Probe::Filled, Italian), ""); // only the cell stored into changes
    EXPECT_THROW((void)table.get(Probe::Short, 4), std::out_of_range);
    EXPECT_THROW((void)table.get(static_cast<Probe>(3), English), std::out_of_range);
    EXPECT_THROW(table.store(Probe::Short, 7, "x"), std::out_of_range);
}

// The Greek alpha has no Windows-1252 byte. The table throws when it is built, so such a source
// text shows up at once and not when the cell is first read.
TEST(WordTable, ASourceWithoutAWindows1252FormIsRefusedLoudly)
{
    constexpr WordSource<Probe, 1> greek { 10, { { { "\xCE\xB1", "a", "a" } } } };
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((WordTable<Probe, 1>(greek, LoadedColumn::Empty)), std::logic_error);
}

// The plot's captions came after the language files: a loaded language shows the English ones.
TEST(PictureCaptions, ExactBytesAndEnglishForALoadedLanguage)
{
    // \x85 is the ellipsis, a single character in Windows-1252.
    EXPECT_EQ(PictureCaption(PictureText::SavePicture, Italian), "&Salva immagine\x85");
    EXPECT_EQ(PictureCaption(PictureText::CopyPicture, French), "&Copier l'image");
    for (const PictureText row : { PictureText::CopyPicture, PictureText::SavePicture }) {
        EXPECT_EQ(PictureCaption(row, Loaded), PictureCaption(row, English));
    }
    EXPECT_THROW((void)PictureCaption(PictureText::CopyPicture, 4), std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// The windows' own words: built in for Italian, English and French, from a help book for a
// loaded language.

std::string Markers(const std::string& text)
{
    // Holds the markers %1 to %9 in the order they appear, repeats included: "Thema %2 fehlt in
    // %1." gives "%2%1". The loop tests i + 1 against the size, so an empty text or a "%" at the
    // end is never read past.
    std::string found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            found += text.substr(i, 2);
        }
    }
    return found;
}

// A translation may put the markers in another order but must have the same ones, each as often as
// the English text.
TEST(InterfaceWords, EveryBuiltInWordIsThereWithTheEnglishMarkers)
{
    const InterfaceWords words;
    for (std::size_t row = 0; row < kInterfaceWordRows; ++row) {
        const auto key = static_cast<InterfaceWord>(row);
        const std::string& english = words.get(key, English);
        std::string sorted = Markers(english);
        // Sorting goes by character and not by marker: "%1%2" and "%2%1" both become "%%12", which
        // is enough to compare them without regard to order.
        std::sort(sorted.begin(), sorted.end());
        for (const std::uint8_t language : { Italian, French }) {
            const std::string& said = words.get(key, language);
            EXPECT_FALSE(said.empty()) << InterfaceWordName(key);
            std::string theirs = Markers(said);
            std::sort(theirs.begin(), theirs.end());
            EXPECT_EQ(theirs, sorted) << InterfaceWordName(key) << " in column " << int(language);
        }
        EXPECT_EQ(words.get(key, Loaded), english) << "a loaded language starts English";
        // The name is the key under which a help book gives the word, so turning a key into its
        // name and back must end at the same key.
        EXPECT_EQ(InterfaceWordNamed(InterfaceWordName(key)), key);
    }
    EXPECT_FALSE(InterfaceWordNamed("Display").has_value()); // names are exact
    // The English words are the texts the windows showed before they spoke every language.
    EXPECT_EQ(words.get(InterfaceWord::CannotWritePicture, English), "Cannot write the picture \"%1\": %2");
    EXPECT_EQ(words.get(InterfaceWord::DisplayButton, Italian), "&Visualizza");
    EXPECT_EQ(words.get(InterfaceWord::ContentsTab, French), "Sommaire");
}

// A word that fails a check is dropped whole and the English one stays. Most refused cases break
// one rule: the word for "damaged" has the right marker, %1, but is three bytes longer than a
// cell.
TEST(InterfaceWords, ABookWordIsTakenOnlyWhenTheWindowCanShowItWhole)
{
    struct Case {
        const char* why;
        const char* name;
        // Having no value differs from an empty text: the name is then not put into the book at
        // all.
        std::optional<std::string> text; // none: the book leaves the word out
        InterfaceWord key;
        std::string shown;
    };
    const std::string englishPicture = "Cannot write the picture \"%1\": %2";
    const Case cases[] = {
        { "a plain word", "display", "&Mostrar", InterfaceWord::DisplayButton, "&Mostrar" },
        { "UTF-8 in the book, Windows-1252 in the table", "contents", "Índice", InterfaceWord::ContentsTab,
            "\xCDndice" },
        { "left out", "index", std::nullopt, InterfaceWord::IndexTab, "Index" },
        { "a letter outside Windows-1252", "help", "\xCE\x92\xCE\xBF\xCE\xAE\xCE\xB8\xCE\xB5\xCE\xB9\xCE\xB1",
            InterfaceWord::HelpTitle, "Help" },
        { "only an access-key mark", "find", "& ", InterfaceWord::FindLabel, "&Word to find in the index:" },
        { "markers swapped for another", "cannot-write-picture",
            "No se puede escribir \xC2\xAB%1\xC2\xBB: %3", InterfaceWord::CannotWritePicture,
            englishPicture },
        { "a marker lost", "no-topic", "El archivo de ayuda %1 no tiene ese tema.",
            InterfaceWord::HelpNoTopic, "The help file \x93%1\x94 has no topic %2." },
        { "markers in another order", "no-topic", "Thema %2 fehlt in %1.", InterfaceWord::HelpNoTopic,
            "Thema %2 fehlt in %1." },
        { "longer than a cell", "damaged", "%1 " + std::string(kInterfaceWordCapacity, 'x'),
            InterfaceWord::HelpDamaged, "The help file \x93%1\x94 is damaged and cannot be shown." },
    };
    // Every case gets its own book and its own tables, so no word taken in one case can stand in
    // for the fallback of the next.
    for (const Case& c : cases) {
        std::map<std::string, std::string> book;
        if (c.text) {
            book[c.name] = *c.text;
        }
        InterfaceWords words;
        words.storeLoaded(book);
        EXPECT_EQ(words.get(c.key, Loaded), c.shown) << c.why;
    }
}

// Storing resets the column to English before the new book counts. "&Mostrar" therefore gives way
// to "&Display", although the second book says nothing about that word.
TEST(InterfaceWords, StoringAgainReplacesTheWholeLoadedColumn)
{
    InterfaceWords words;
    words.storeLoaded({ { "display", "&Mostrar" }, { "help", "Ayuda" } });
    words.storeLoaded({ { "help", "Hilfe" } });
    EXPECT_EQ(words.get(InterfaceWord::HelpTitle, Loaded), "Hilfe");
    EXPECT_EQ(words.get(InterfaceWord::DisplayButton, Loaded), "&Display"); // the older book's word is gone
    EXPECT_EQ(words.get(InterfaceWord::DisplayButton, Italian), "&Visualizza");
}

// The books we ship for Spanish, Portuguese and German give every word, and every one of them is
// shown as written.
class ShippedBookWords : public ::testing::TestWithParam<const char*>
{
};

// storeLoaded falls back to English without an error, so a faulty word in a shipped book would
// otherwise go unnoticed. Comparing the cell with the book's own text brings it to light.
TEST_P(ShippedBookWords, EveryWordIsGivenAndShown)
{
    const std::string path = quadrivia::TestSourceDir() + "/resources/help/" + GetParam();
    // Binary mode hands the parser the file's bytes unchanged, line ends included.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const helpbook::ParseResult parsed = helpbook::Parse(bytes);
    ASSERT_TRUE(parsed.book) << parsed.errorLine << ": " << parsed.error;
    InterfaceWords words;
    words.storeLoaded(parsed.book->words);
    for (std::size_t row = 0; row < kInterfaceWordRows; ++row) {
        const auto key = static_cast<InterfaceWord>(row);
        const auto found = parsed.book->words.find(InterfaceWordName(key));
        // This must stop the test, since the next check reads through `found`.
        ASSERT_NE(found, parsed.book->words.end()) << InterfaceWordName(key);
        // A word with no Windows-1252 form is expected as "?", which does not match the English
        // word left in the cell, so the test fails and names the word.
        EXPECT_EQ(words.get(key, Loaded), Utf8ToCp1252(found->second).value_or("?"))
            << InterfaceWordName(key);
    }
}

// The first name is split after \xAD because the "a" that follows would be read as part of the
// escape. The tests are numbered, as file names with dots and accents cannot serve as test names.
INSTANTIATE_TEST_SUITE_P(Books, ShippedBookWords,
    ::testing::Values("Cuadriv\xC3\xAD"
                      "a.hlp",
        "Quadr\xC3\xADvio.hlp", "Quadriweg.hlp"));

} // namespace
