#pragma once
// Every word the program shows of its own, in one shape: a table keyed by an enum, one row per
// key in the enum's order, one cell per built-in language written as readable UTF-8 source, and
// the capacity of a cell (in Windows-1252 bytes) carried by the table itself. A built table adds
// the fourth column, the loaded language's, which is either filled from a language file or help
// book or repeats the English cell, as each table says.
//
// The window's text tables, the picture captions and the About page are read from here; so can
// any other table of words (the classroom sentences too): declare a key enum and a WordSource
// with its capacity, build a WordTable from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quadrivia
{

// Values of LanguageIndex that name a language whose texts can be shown.
enum LanguageColumn : std::uint8_t { Italian = 0, English = 1, French = 2, Loaded = 3 };
inline constexpr std::size_t kLanguageColumns = 4;
inline constexpr std::size_t kBuiltInLanguages = 3;

// Italian, English, French, as readable UTF-8 source text. A null cell is one the table's owner
// fills itself (the home-page caption, made from the authors' initials).
using WordRow = std::array<const char*, kBuiltInLanguages>;

template <typename Key, std::size_t Rows> struct WordSource {
    std::size_t capacity; // Windows-1252 bytes a cell holds; longer texts are cut
    std::array<WordRow, Rows> rows; // row i belongs to the key of value i
};

// What the loaded language's column holds until something is stored there.
enum class LoadedColumn {
    Empty, // the language file fills it
    English, // nothing of the loaded language has these words: the English ones are shown
};

// Cuts a text to a cell's capacity, as every store into a table does.
std::string CutToCapacity(std::string text, std::size_t capacity);

// A built-in cell in Windows-1252, cut to `capacity`. Throws std::logic_error when the source has
// no Windows-1252 form: only a slip in our own tables can do that, and it had better be loud.
std::string BuiltInWord(const char* utf8, std::size_t capacity);

template <typename Key, std::size_t Rows> class WordTable
{
public:
    static constexpr std::size_t kRows = Rows;

    WordTable(const WordSource<Key, Rows>& source, LoadedColumn loaded)
        : m_capacity(source.capacity)
    {
        for (std::size_t row = 0; row < Rows; ++row) {
            for (std::size_t col = 0; col < kBuiltInLanguages; ++col) {
                const char* text = source.rows[row][col];
                m_cells[row][col] = text ? BuiltInWord(text, m_capacity) : std::string();
            }
            if (loaded == LoadedColumn::English) {
                m_cells[row][Loaded] = m_cells[row][English];
            }
        }
    }

    std::size_t capacity() const { return m_capacity; }

    // `language` must be 0..3.
    const std::string& get(Key key, std::uint8_t language) const
    {
        return m_cells.at(static_cast<std::size_t>(key)).at(Column(language));
    }

    // Windows-1252 bytes, cut to the capacity.
    void store(Key key, std::uint8_t language, std::string text)
    {
        m_cells.at(static_cast<std::size_t>(key)).at(Column(language))
            = CutToCapacity(std::move(text), m_capacity);
    }

private:
    static std::size_t Column(std::uint8_t language)
    {
        if (language >= kLanguageColumns) {
            throw std::out_of_range("language column out of range");
        }
        return language;
    }

    std::size_t m_capacity;
    std::array<std::array<std::string, kLanguageColumns>, Rows> m_cells;
};

// The window's words that a language file replaces, in the order the file lists them.
enum class Common : std::size_t {
    HelpHint,
    ForWord,
    AlwaysWord,
    NeverWord,
    IntroTitle,
    WindowTitle,
    SpacedTitle,
    CalculatorTitle,
    TranslatorCredit,
    DegreesText,
    RadiansText,
    CannotOpenText,
    VisitSiteText,
    SiteName,
    SiteDescription,
};
inline constexpr std::size_t kCommonRows = 15;
inline constexpr std::size_t kCommonCapacity = 60;
static_assert(static_cast<std::size_t>(Common::SiteDescription) + 1 == kCommonRows);

// One row per menu item of the main window, in the order a language file lists them.
enum class Menu : std::size_t {
    Ambiente1,
    Mostrasuggerimenti1,
    Calcolatrice1,
    Lingua1,
    Francese1,
    Inglese1,
    Italiano1,
    Uscita1,
    N1,
    Guida1,
    Informazioni1,
    email1,
    Sito1,
    Caricaunaltraversione1,
    Linguapredefinita1,
};
inline constexpr std::size_t kMenuRows = 15;
inline constexpr std::size_t kMenuCapacity = 32;
static_assert(static_cast<std::size_t>(Menu::Linguapredefinita1) + 1 == kMenuRows);

// The About page, keyed by its line number.
inline constexpr std::size_t kAboutRows = 83; // the last one is never shown
inline constexpr std::size_t kAboutShownRows = 82;
inline constexpr std::size_t kAboutCapacity = 65;
inline constexpr std::size_t kOtherCaptionCapacity = 32;

// The captions of the plot's context menu: copy the picture, save it to a file. They came after
// the language-file format was fixed, so a language file has no lines for them and a loaded
// language shows the English ones.
enum class PictureText : std::size_t {
    CopyPicture,
    SavePicture,
};
inline constexpr std::size_t kPictureTextRows = 2;
inline constexpr std::size_t kPictureTextCapacity = kMenuCapacity;
static_assert(static_cast<std::size_t>(PictureText::SavePicture) + 1 == kPictureTextRows);

const WordSource<Common, kCommonRows>& CommonWords();
const WordSource<Menu, kMenuRows>& MenuWords(); // Sito1 left null: made from the initials
const WordSource<std::size_t, kAboutRows>& AboutWords();
const WordSource<PictureText, kPictureTextRows>& PictureWords();

// The words the windows show of their own beyond the language file: the help viewer's tabs,
// button, label and messages, and our error messages. A language file has no lines for them;
// a loaded language takes them from its help book ("#word name text" lines), English where
// the book gives none. Messages hold %1, %2 where the window puts a file name or a reason.
enum class InterfaceWord : std::size_t {
    ContentsTab,
    IndexTab,
    DisplayButton,
    FindLabel,
    ContentsAndIndex,
    HelpTopic,
    HelpTitle,
    NoHelpFile,
    HelpNameRefused,
    HelpCannotOpen,
    HelpNotFound,
    HelpLookedIn,
    HelpTooLarge,
    HelpDamaged,
    HelpDamagedLine,
    HelpUnknownCommand,
    HelpNoTopic,
    CannotWritePicture,
    CannotWriteSettings,
    CannotOpenFile,
    FileMissing,
    FileIsFolder,
    FileNotPermitted,
    FileUnreadable,
    // The practice window: its title and menu item, its choices, buttons and lines. "%1" of
    // PracticeSolve is the inequality, of PracticeStreak the count.
    PracticeTitle,
    PracticeMenu,
    PracticeLevel,
    LevelEasy,
    LevelMixed,
    LevelHard,
    PracticeSign,
    AnySign,
    PracticeSolve,
    PracticeAnswer,
    PracticeCheck,
    PracticeShowSolution,
    PracticeNext,
    PracticeStreak,
    PracticeSolution,
    PracticeClose,
};
inline constexpr std::size_t kInterfaceWordRows = 40;
inline constexpr std::size_t kInterfaceWordCapacity = 250;
static_assert(static_cast<std::size_t>(InterfaceWord::PracticeClose) + 1 == kInterfaceWordRows);

const WordSource<InterfaceWord, kInterfaceWordRows>& InterfaceWordSource();

// The name of a word in a help book's "#word" line ("contents", "display", ...); the key of a
// name, none for a name we do not know.
const char* InterfaceWordName(InterfaceWord key);
std::optional<InterfaceWord> InterfaceWordNamed(std::string_view name);

// The interface words in the four columns. The loaded column starts English and takes a help
// book's words; a word the book lacks, leaves blank, cannot write in Windows-1252 or whose
// %1 %2 differ from the English one's stays English, so no button is ever left empty and no
// message loses the file name it should show.
class InterfaceWords
{
public:
    InterfaceWords();

    // `bookWords`: name -> UTF-8 text, as a help book gives them. Replaces the whole column.
    void storeLoaded(const std::map<std::string, std::string>& bookWords);

    // Windows-1252 bytes; `language` must be 0..3.
    const std::string& get(InterfaceWord key, std::uint8_t language) const
    {
        return m_table.get(key, language);
    }

private:
    WordTable<InterfaceWord, kInterfaceWordRows> m_table;
};

} // namespace quadrivia
