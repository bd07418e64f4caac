#pragma once
// The built-in localized texts. Every cell is Windows-1252 bytes cut to its table's capacity.
// Columns 0..2 (Italian, English, French) are fixed for the whole run; column 3 and the four
// cells of the loaded language's caption change only when a language file is accepted.
#include "localisation/words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quadrivia
{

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
    WordTable<Common, kCommonRows> m_common;
    WordTable<Menu, kMenuRows> m_menu;
    WordTable<std::size_t, kAboutRows> m_about;
    LangText m_otherCaption;
};

} // namespace quadrivia
