// The built-in text tables, cell by cell, and how a loaded language is stored in them.
#include "localisation/cp1252.h"
#include "localisation/text_tables.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>

namespace
{

using namespace quadrivia;

// Readers hand out const references only: the language-file loader's store is the one way to
// change a cell.
static_assert(
    std::is_same_v<decltype(std::declval<TextTables&>().common(Common::ForWord, 0)), const std::string&>);
// Each check asks a non-const TextTables for the cell, so callers get a const reference even when
// they may change the object itself.
static_assert(std::is_same_v<decltype(std::declval<TextTables&>().menu(Menu::N1, 0)), const std::string&>);
static_assert(std::is_same_v<decltype(std::declval<TextTables&>().about(0, 0)), const std::string&>);
static_assert(
    std::is_same_v<decltype(std::declval<TextTables&>().otherLanguageCaption(0)), const std::string&>);

// The expected texts in this file are UTF-8 while the cells hold Windows-1252 bytes, so a cell
// goes through here before it is compared. "Degr\xE9s" becomes "Degrés", with two bytes for the é.
std::string Utf8(const std::string& cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

// LoadedLanguage keeps its texts in plain arrays whose index is the enumerator's value. These two
// overloads let a test name a row instead of relying on its number.
std::size_t Index(Common row)
{
    return static_cast<std::size_t>(row);
}
std::size_t Index(Menu row)
{
    return static_cast<std::size_t>(row);
}

// ---------------------------------------------------------------------------------------------
// The built-in cells, written here in UTF-8 and compared with the stored Windows-1252 bytes.

struct CommonRow {
    Common row;
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // The three expected texts are UTF-8 and are compared whole, blanks included.
    const char* italian;
    const char* english;
    const char* french;
};

class BuiltInCommon : public ::testing::TestWithParam<CommonRow>
{
};

TEST_P(BuiltInCommon, Cells)
{
    const TextTables tables;
    const CommonRow& r = GetParam();
    EXPECT_EQ(Utf8(tables.common(r.row, Italian)), r.italian);
    EXPECT_EQ(Utf8(tables.common(r.row, English)), r.english);
    EXPECT_EQ(Utf8(tables.common(r.row, French)), r.french);
    // The loaded column needs no conversion: it is empty in a new table and stays so until
    // storeLoadedLanguage runs.
    EXPECT_EQ(tables.common(r.row, Loaded), "");
}

// The texts are matched exactly, down to the blank before "Calculatrice". TranslatorCredit,
// SiteName and SiteDescription are not listed because CreditAndSiteRows checks them by prefix or
// length.
const CommonRow kCommonRows_[] = {
    { Common::HelpHint, "HelpHint", "aiuto|", "help|", "aide|" },
    { Common::ForWord, "ForWord", "per", "for", "pour" },
    { Common::AlwaysWord, "AlwaysWord", "sempre", "always", "toujour" },
    { Common::NeverWord, "NeverWord", "mai", "never", "jamais" },
    { Common::IntroTitle, "IntroTitle", "QUADRIVIA", "QUADRIWAY", "QUADRIVOIE" },
    { Common::WindowTitle, "WindowTitle", "Quadrivia", "Quadriway", "Quadrivoie" },
    { Common::SpacedTitle, "SpacedTitle", "Q U A D R I V I A", "Q U A D R I W A Y", "Q U A D R I V O I E" },
    { Common::CalculatorTitle, "CalculatorTitle", "Calcolatrice", "Calculator", " Calculatrice" },
    { Common::DegreesText, "DegreesText", "Gradi", "Degrees", "Degrés" },
    { Common::RadiansText, "RadiansText", "Radianti", "Radians", "Radians" },
    { Common::CannotOpenText, "CannotOpenText", "Il programma non può aprire il file",
        "The program connot open file", "Le programme ne peut pas ouvrir le fichier" },
    { Common::VisitSiteText, "VisitSiteText", "Visitate il sito:", "Visit the site:", "Visitez le site:" },
};

// Without this name function GoogleTest would number the rows; with it a failure reads
// Rows/BuiltInCommon.Cells/ForWord.
INSTANTIATE_TEST_SUITE_P(Rows, BuiltInCommon, ::testing::ValuesIn(kCommonRows_),
    [](const ::testing::TestParamInfo<CommonRow>& info) { return info.param.name; });

struct MenuRow {
    Menu row;
    const char* name;
    const char* italian;
    const char* english;
    const char* french;
};

class BuiltInMenu : public ::testing::TestWithParam<MenuRow>
{
};

// Works as the test of the Common rows does. The "&" marks are part of the stored text, so a moved
// or missing access key fails here too.
TEST_P(BuiltInMenu, Cells)
{
    const TextTables tables;
    const MenuRow& r = GetParam();
    EXPECT_EQ(Utf8(tables.menu(r.row, Italian)), r.italian);
    EXPECT_EQ(Utf8(tables.menu(r.row, English)), r.english);
    EXPECT_EQ(Utf8(tables.menu(r.row, French)), r.french);
    EXPECT_EQ(tables.menu(r.row, Loaded), "");
}

// A single "&" marks the access key and "&&" shows as one "&". The blanks around the "?" of N1
// belong to the cell.
const MenuRow kMenuRows_[] = {
    { Menu::Ambiente1, "Ambiente1", "&Archivio", "&File", "&Fichier" },
    { Menu::Mostrasuggerimenti1, "Mostrasuggerimenti1", "&Funzione dei pulsanti", "&Hints", "Bulles d'aide" },
    { Menu::Calcolatrice1, "Calcolatrice1", "&Calcolatrice", "&Calculator", "&Calculatrice" },
    { Menu::Lingua1, "Lingua1", "&Lingua", "&Language", "Langue" },
    { Menu::Francese1, "Francese1", "&Francese", "&French", "Française" },
    { Menu::Inglese1, "Inglese1", "&Inglese", "&English", "Anglaise" },
    { Menu::Italiano1, "Italiano1", "&I&taliana", "&Italian", "&Italienne" },
    { Menu::Uscita1, "Uscita1", "&Esci", "E&xit", "&Quitter" },
    { Menu::N1, "N1", "   ?   ", "   ?   ", "   ?   " },
    { Menu::Guida1, "Guida1", "&Guida", "&Help", "&Aide" },
    { Menu::Informazioni1, "Informazioni1", "&Informazioni", "&About", "&A propos" },
    { Menu::email1, "email1", "&e-mail", "&e-mail", "&e-mail" },
    // The authors' initials "T. & Q.": the joining "&" doubled so it shows, the first initial
    // marked as the access key.
    { Menu::Sito1, "Sito1", "&T. && Q. Home page", "&T. && Q. Home page", "&T. && Q. Accueil" },
    { Menu::Caricaunaltraversione1, "Caricaunaltraversione1", "&Caricare un'altra versione",
        "&L&oad another version", "Charger un autre version" },
    { Menu::Linguapredefinita1, "Linguapredefinita1", "L&ingua predefinita", "Default language",
        "L&angue de defaut" },
};

INSTANTIATE_TEST_SUITE_P(Rows, BuiltInMenu, ::testing::ValuesIn(kMenuRows_),
    [](const ::testing::TestParamInfo<MenuRow>& info) { return info.param.name; });

// The Cells tests see the stored bytes only through Cp1252ToUtf8. These comparisons leave that
// conversion out, so they pin the bytes themselves: F2 for ò, E9 for é and E7 for ç.
TEST(BuiltInTexts, LettersBeyondAsciiAreWindows1252Bytes)
{
    const TextTables tables;
    EXPECT_EQ(tables.common(Common::CannotOpenText, Italian), "Il programma non pu\xF2 aprire il file");
    EXPECT_EQ(tables.common(Common::DegreesText, French), "Degr\xE9s");
    // The literal is split after \xE7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "aise" is one. Joined up, it would no longer mean the single byte E7.
    EXPECT_EQ(tables.menu(Menu::Francese1, French),
        "Fran\xE7"
        "aise");
}

TEST(BuiltInTexts, CreditAndSiteRows)
{
    // The Italian About window shows no credit line: that cell is empty on purpose.
    const TextTables tables;
    EXPECT_EQ(tables.common(Common::TranslatorCredit, Italian), "");
    const std::string english = Utf8(tables.common(Common::TranslatorCredit, English));
    const std::string french = Utf8(tables.common(Common::TranslatorCredit, French));
    // rfind with position 0 can match only at the start, so the result is 0 for a text with this
    // prefix and npos for every other text. The next check asks for at least one more byte after
    // the prefix.
    EXPECT_EQ(english.rfind("English version: ", 0), 0u) << english;
    EXPECT_GT(english.size(), std::string("English version: ").size());
    // Both sides are UTF-8 here, so the two bytes of ç count alike in the prefix and in the cell.
    EXPECT_EQ(french.rfind("Version française: ", 0), 0u) << french;
    EXPECT_GT(french.size(), std::string("Version française: ").size());
    for (const std::uint8_t language : { Italian, English, French }) {
        // A std::uint8_t would be printed as a character, hence the int in the failure message.
        EXPECT_FALSE(tables.common(Common::SiteName, language).empty()) << int(language);
        // The size is taken from the stored cell, not from its UTF-8 form, so each letter counts
        // as one byte. The range of 52 to 58 stays within the 60 bytes a Common cell can hold.
        const std::size_t description = tables.common(Common::SiteDescription, language).size();
        EXPECT_GE(description, 52u) << int(language);
        EXPECT_LE(description, 58u) << int(language);
    }
}

// Goes through all columns, the loaded one included, and every row by number, so a row added to a
// table is covered without a change here. Sizes are in stored bytes, the unit in which
// CutToCapacity cuts.
TEST(BuiltInTexts, EveryCellFitsItsCapacity)
{
    const TextTables tables;
    for (std::uint8_t language = 0; language < kLanguageColumns; ++language) {
        for (std::size_t row = 0; row < kCommonRows; ++row) {
            EXPECT_LE(tables.common(static_cast<Common>(row), language).size(), kCommonCapacity) << row;
        }
        for (std::size_t row = 0; row < kMenuRows; ++row) {
            EXPECT_LE(tables.menu(static_cast<Menu>(row), language).size(), kMenuCapacity) << row;
        }
        for (std::size_t row = 0; row < kAboutRows; ++row) {
            EXPECT_LE(tables.about(row, language).size(), kAboutCapacity) << row;
        }
        // Captions have no built-in text: they are empty in every column until a language is
        // stored.
        EXPECT_EQ(tables.otherLanguageCaption(language), "");
    }
}

// The About rows are addressed by number, so a line inserted into or dropped from one language
// shifts what follows. The rule of dashes at row 23 and the "***" at row 82 catch such a shift.
TEST(BuiltInTexts, AboutLayout)
{
    const TextTables tables;
    for (const std::uint8_t language : { Italian, English, French }) {
        EXPECT_EQ(tables.about(23, language), std::string(60, '-')) << int(language);
        EXPECT_EQ(tables.about(81, language), "") << int(language);
        EXPECT_EQ(tables.about(82, language), "***") << int(language);
        // Either of the first two rows may be empty, but not both.
        EXPECT_FALSE(tables.about(0, language).empty() && tables.about(1, language).empty()) << int(language);
    }
    for (std::size_t row = 0; row < kAboutRows; ++row) {
        EXPECT_EQ(tables.about(row, Loaded), "") << row; // a loaded language's About text is its file's
    }
}

TEST(BuiltInTexts, ReadingOutsideTheFourColumnsIsRefused)
{
    // LanguageIndex 4..6 only exists during start-up; a read with it is a programming error.
    const TextTables tables;
    // The valid columns are 0 to 3, so 4 is the first one outside.
    EXPECT_THROW(tables.common(Common::ForWord, 4), std::out_of_range);
    EXPECT_THROW(tables.menu(Menu::N1, 6), std::out_of_range);
    EXPECT_THROW(tables.about(0, 4), std::out_of_range);
    // The column is valid here and the row is one past the last, which shows that the row is
    // checked as well.
    EXPECT_THROW(tables.about(kAboutRows, Italian), std::out_of_range);
    EXPECT_THROW(tables.otherLanguageCaption(5), std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Storing a loaded language.

struct LoadedLanguage {
    // What storeLoadedLanguage takes: one text for each Common row, one for each Menu row, and one
    // caption for each language column. A default-made object holds only empty texts.
    std::array<std::string, kCommonRows> common;
    std::array<std::string, kMenuRows> menu;
    std::array<std::string, kLanguageColumns> caption;
};

// Makes texts that differ from row to row, so a text stored in the wrong cell is noticed. Each is
// one byte longer than `length`: Filled('x', 3) gives "xxxa" and "xxxb" for the first Common rows,
// "xxxA" for the first Menu row and "xxx0" for the first caption.
LoadedLanguage Filled(char fill, std::size_t length)
{
    LoadedLanguage l;
    for (std::size_t i = 0; i < kCommonRows; ++i) {
        // The cast is needed because 'a' + i is a std::size_t, which cannot be appended to a
        // string.
        l.common[i] = std::string(length, fill) + char('a' + i);
    }
    for (std::size_t i = 0; i < kMenuRows; ++i) {
        l.menu[i] = std::string(length, fill) + char('A' + i);
    }
    for (std::size_t i = 0; i < kLanguageColumns; ++i) {
        l.caption[i] = std::string(length, fill) + char('0' + i);
    }
    return l;
}

// Four bytes fit every cell, so each text must come back whole and in its own row.
TEST(StoreLoadedLanguage, FillsColumnThreeAndTheCaption)
{
    TextTables tables;
    const LoadedLanguage l = Filled('x', 3);
    tables.storeLoadedLanguage(l.common, l.menu, l.caption);
    for (std::size_t row = 0; row < kCommonRows; ++row) {
        EXPECT_EQ(tables.common(static_cast<Common>(row), Loaded), l.common[row]);
    }
    for (std::size_t row = 0; row < kMenuRows; ++row) {
        EXPECT_EQ(tables.menu(static_cast<Menu>(row), Loaded), l.menu[row]);
    }
    for (std::uint8_t language = 0; language < kLanguageColumns; ++language) {
        EXPECT_EQ(tables.otherLanguageCaption(language), l.caption[language]);
    }
}

// Each text is 101 bytes long, so the cut also removes the letter that tells the rows apart, and
// only the fill byte is left. As \xE9 is one letter in Windows-1252, 60 bytes are 60 letters.
TEST(StoreLoadedLanguage, CutsEveryTextToItsCapacity)
{
    TextTables tables;
    const LoadedLanguage l = Filled('\xE9', 100);
    tables.storeLoadedLanguage(l.common, l.menu, l.caption);
    EXPECT_EQ(tables.common(Common::ForWord, Loaded), std::string(60, '\xE9'));
    EXPECT_EQ(tables.common(Common::SiteDescription, Loaded), std::string(60, '\xE9'));
    EXPECT_EQ(tables.menu(Menu::Sito1, Loaded), std::string(32, '\xE9'));
    EXPECT_EQ(tables.otherLanguageCaption(Italian), std::string(32, '\xE9'));
    EXPECT_EQ(tables.otherLanguageCaption(Loaded), std::string(32, '\xE9'));
}

// The other side of the limit: a text of exactly 60 or 32 bytes must not lose its last one.
TEST(StoreLoadedLanguage, TextsAtCapacityAreKeptWhole)
{
    TextTables tables;
    LoadedLanguage l;
    l.common[Index(Common::ForWord)] = std::string(60, 'p');
    l.menu[Index(Menu::Uscita1)] = std::string(32, 'q');
    l.caption[French] = std::string(32, 'r');
    tables.storeLoadedLanguage(l.common, l.menu, l.caption);
    EXPECT_EQ(tables.common(Common::ForWord, Loaded), std::string(60, 'p'));
    EXPECT_EQ(tables.menu(Menu::Uscita1, Loaded), std::string(32, 'q'));
    EXPECT_EQ(tables.otherLanguageCaption(French), std::string(32, 'r'));
}

// With 71 bytes every text is longer than its cell, so this also shows that the excess does not
// reach another column. `fresh` is never stored into and gives the built-in texts to compare with.
TEST(StoreLoadedLanguage, LeavesTheBuiltInColumnsAlone)
{
    const TextTables fresh;
    TextTables tables;
    const LoadedLanguage l = Filled('z', 70);
    tables.storeLoadedLanguage(l.common, l.menu, l.caption);
    // Columns 0 to 2 are the built-in ones; column 3 is the one that is meant to change.
    for (std::uint8_t language = 0; language < 3; ++language) {
        for (std::size_t row = 0; row < kCommonRows; ++row) {
            EXPECT_EQ(tables.common(static_cast<Common>(row), language),
                fresh.common(static_cast<Common>(row), language));
        }
        for (std::size_t row = 0; row < kMenuRows; ++row) {
            EXPECT_EQ(
                tables.menu(static_cast<Menu>(row), language), fresh.menu(static_cast<Menu>(row), language));
        }
        for (std::size_t row = 0; row < kAboutRows; ++row) {
            EXPECT_EQ(tables.about(row, language), fresh.about(row, language));
        }
    }
    for (std::size_t row = 0; row < kAboutRows; ++row) {
        EXPECT_EQ(tables.about(row, Loaded), ""); // never filled from a file
    }
}

// An empty text in the second file must clear the cell. Nothing falls back to the first file or to
// English here, unlike the words that InterfaceWords takes from a book.
TEST(StoreLoadedLanguage, ASecondFileReplacesTheFirstCompletely)
{
    TextTables tables;
    const LoadedLanguage first = Filled('f', 10);
    tables.storeLoadedLanguage(first.common, first.menu, first.caption);
    LoadedLanguage second; // every text empty
    second.common[Index(Common::NeverWord)] = "nunca";
    tables.storeLoadedLanguage(second.common, second.menu, second.caption);
    EXPECT_EQ(tables.common(Common::NeverWord, Loaded), "nunca");
    EXPECT_EQ(tables.common(Common::ForWord, Loaded), "");
    EXPECT_EQ(tables.menu(Menu::Ambiente1, Loaded), "");
    EXPECT_EQ(tables.otherLanguageCaption(Italian), "");
}

// The limit counts bytes and a text of exactly that length is kept. In the last case four bytes
// are cut to three, which drops the closing blank and keeps the two leading ones.
TEST(CutToCapacity, CutsOnlyWhatIsLonger)
{
    EXPECT_EQ(CutToCapacity("abcdef", 4), "abcd");
    EXPECT_EQ(CutToCapacity("abcd", 4), "abcd");
    EXPECT_EQ(CutToCapacity("", 4), "");
    EXPECT_EQ(CutToCapacity("  \xE9 ", 3), "  \xE9"); // bytes, blanks kept
}

} // namespace
