/*
 * Keeps the program's common, menu and about texts by row and language. The constructor takes the
 * built-in words and then fills the one menu row made at run time. After that only
 * storeLoadedLanguage changes anything, overwriting the loaded column and the separate caption
 * array in one pass. The caption getter returns a reference into that array, so a caller holding
 * one sees the new text after a load.
 */
#include "localisation/text_tables.h"

#include "localisation/project_info.h"

#include <string_view>

namespace quadrivia
{
namespace
{

// "&T. && Q. Home page": "&" marks the first initial as the access key, and the "&" that
// joins the initials is doubled so the menu shows it instead of taking it as a key mark.
std::string HomePageCaption(std::string_view tail)
{
    std::string caption = "&";
    for (const char ch : std::string_view(project::kAuthorInitials)) {
        caption += ch;
        if (ch == '&') {
            caption += '&';
        }
    }
    caption += ' ';
    caption += tail;
    return caption;
}

} // namespace

TextTables::TextTables()
    : m_common(CommonWords(), LoadedColumn::Empty)
    , m_menu(MenuWords(), LoadedColumn::Empty)
    , m_about(AboutWords(), LoadedColumn::Empty)
{
    // Sito1 has null cells in the menu source, so its three fixed columns are filled here, after
    // m_menu is built. The Loaded column waits for storeLoadedLanguage.
    m_menu.store(Menu::Sito1, Italian, BuiltInWord(HomePageCaption("Home page").c_str(), kMenuCapacity));
    m_menu.store(Menu::Sito1, English, BuiltInWord(HomePageCaption("Home page").c_str(), kMenuCapacity));
    m_menu.store(Menu::Sito1, French, BuiltInWord(HomePageCaption("Accueil").c_str(), kMenuCapacity));
}

const std::string& TextTables::common(Common row, std::uint8_t language) const
{
    return m_common.get(row, language);
}

const std::string& TextTables::menu(Menu row, std::uint8_t language) const
{
    return m_menu.get(row, language);
}

const std::string& TextTables::about(std::size_t row, std::uint8_t language) const
{
    return m_about.get(row, language);
}

const std::string& TextTables::otherLanguageCaption(std::uint8_t language) const
{
    return m_otherCaption.at(language);
}

void TextTables::storeLoadedLanguage(const std::array<std::string, kCommonRows>& common,
    const std::array<std::string, kMenuRows>& menu, const std::array<std::string, kLanguageColumns>& caption)
{
    for (std::size_t row = 0; row < kCommonRows; ++row) {
        m_common.store(static_cast<Common>(row), Loaded, common[row]);
    }
    for (std::size_t row = 0; row < kMenuRows; ++row) {
        m_menu.store(static_cast<Menu>(row), Loaded, menu[row]);
    }
    for (std::size_t col = 0; col < kLanguageColumns; ++col) {
        // These are plain strings with no capacity of their own, so the cut is made here.
        m_otherCaption[col] = CutToCapacity(caption[col], kOtherCaptionCapacity);
    }
}

} // namespace quadrivia
