#pragma once
// The built-in localized texts. Every cell is Windows-1252 bytes cut to its table's capacity.
// Columns 0..2 (Italian, English, French) are fixed for the whole run; column 3 and the four
// cells of the loaded language's caption change only when a language file is accepted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quadrivia
{

// Values of LanguageIndex that name a language whose texts can be shown.
enum LanguageColumn : std::uint8_t { Italian = 0, English = 1, French = 2, Loaded = 3 };
inline constexpr std::size_t kLanguageColumns = 4;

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

inline constexpr std::size_t kAboutRows = 83; // the last one is never shown
inline constexpr std::size_t kAboutShownRows = 82;
inline constexpr std::size_t kAboutCapacity = 65;
inline constexpr std::size_t kOtherCaptionCapacity = 32;

class TextTables
{
public:
    using LangText = std::array<std::string, kLanguageColumns>;

    // Built-in texts in columns 0..2; column 3 and the loaded language's caption empty.
    TextTables();

    // `language` must be 0..3.
    const std::string& common(Common row, std::uint8_t language) const;
    const std::string& menu(Menu row, std::uint8_t language) const;
    const std::string& about(std::size_t row, std::uint8_t language) const;
    const std::string& otherLanguageCaption(std::uint8_t language) const;

    // The language-file loader's only way in: replaces column 3 of the common and menu
    // tables and all four cells of the loaded language's caption, each cut to its capacity.
    void storeLoadedLanguage(const std::array<std::string, kCommonRows>& common,
        const std::array<std::string, kMenuRows>& menu,
        const std::array<std::string, kLanguageColumns>& caption);

private:
    std::array<LangText, kCommonRows> m_common;
    std::array<LangText, kMenuRows> m_menu;
    std::array<LangText, kAboutRows> m_about;
    LangText m_otherCaption;
};

// Cuts a text to a cell's capacity, as every store into a table does.
std::string CutToCapacity(std::string text, std::size_t capacity);

} // namespace quadrivia
