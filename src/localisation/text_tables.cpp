#include "localisation/text_tables.h"

#include "localisation/about_texts.h"
#include "localisation/cp1252.h"
#include "localisation/project_info.h"

#include <stdexcept>
#include <string_view>

namespace quadrivia
{
namespace
{

// Italian, English, French, as readable UTF-8 source text.
using SourceRow = std::array<const char*, 3>;

// Some of these texts look odd ("toujour", "connot", the French calculator caption's
// leading blank, the captions without an access key): they are the texts our users and
// translators know, kept exactly as they have always been.
constexpr std::array<SourceRow, kCommonRows> kCommonSource = { {
    { "aiuto|", "help|", "aide|" },
    { "per", "for", "pour" },
    { "sempre", "always", "toujour" },
    { "mai", "never", "jamais" },
    { "QUADRIVIA", "QUADRIWAY", "QUADRIVOIE" },
    { "Quadrivia", "Quadriway", "Quadrivoie" },
    { "Q U A D R I V I A", "Q U A D R I W A Y", "Q U A D R I V O I E" },
    { "Calcolatrice", "Calculator", " Calculatrice" },
    { "", "English version: the Quadrivia team", "Version française: l'équipe Quadrivia" },
    { "Gradi", "Degrees", "Degrés" },
    { "Radianti", "Radians", "Radians" },
    { "Il programma non può aprire il file", "The program connot open file",
        "Le programme ne peut pas ouvrir le fichier" },
    { "Visitate il sito:", "Visit the site:", "Visitez le site:" },
    { "Il sito di Quadrivia", "The Quadrivia website", "Le site de Quadrivia" },
    { "Programmi, schede ed esercizi di matematica per la scuola",
        "Programs, worksheets and maths exercises for the classroom",
        "Logiciels, fiches et exercices de mathématiques au lycée" },
} };

constexpr std::array<SourceRow, kMenuRows> kMenuSource = { {
    { "&Archivio", "&File", "&Fichier" },
    { "&Funzione dei pulsanti", "&Hints", "Bulles d'aide" },
    { "&Calcolatrice", "&Calculator", "&Calculatrice" },
    { "&Lingua", "&Language", "Langue" },
    { "&Francese", "&French", "Française" },
    { "&Inglese", "&English", "Anglaise" },
    { "&I&taliana", "&Italian", "&Italienne" },
    { "&Esci", "E&xit", "&Quitter" },
    { "   ?   ", "   ?   ", "   ?   " },
    { "&Guida", "&Help", "&Aide" },
    { "&Informazioni", "&About", "&A propos" },
    { "&e-mail", "&e-mail", "&e-mail" },
    { nullptr, nullptr, nullptr }, // Sito1: built from the authors' initials below
    { "&Caricare un'altra versione", "&L&oad another version", "Charger un autre version" },
    { "L&ingua predefinita", "Default language", "L&angue de defaut" },
} };

std::string FromSource(const char* utf8, std::size_t capacity)
{
    auto bytes = Utf8ToCp1252(utf8);
    if (!bytes) {
        // Only a slip in the built-in texts above can get here; better loud than a blank.
        throw std::logic_error(std::string("built-in text has no Windows-1252 form: ") + utf8);
    }
    return CutToCapacity(std::move(*bytes), capacity);
}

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

void Check(std::uint8_t language)
{
    if (language >= kLanguageColumns) {
        throw std::out_of_range("language column out of range");
    }
}

} // namespace

std::string CutToCapacity(std::string text, std::size_t capacity)
{
    if (text.size() > capacity) {
        text.resize(capacity);
    }
    return text;
}

TextTables::TextTables()
{
    for (std::size_t row = 0; row < kCommonRows; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            m_common[row][col] = FromSource(kCommonSource[row][col], kCommonCapacity);
        }
    }
    for (std::size_t row = 0; row < kMenuRows; ++row) {
        if (row == static_cast<std::size_t>(Menu::Sito1)) {
            continue;
        }
        for (std::size_t col = 0; col < 3; ++col) {
            m_menu[row][col] = FromSource(kMenuSource[row][col], kMenuCapacity);
        }
    }
    auto& site = m_menu[static_cast<std::size_t>(Menu::Sito1)];
    site[Italian] = FromSource(HomePageCaption("Home page").c_str(), kMenuCapacity);
    site[English] = FromSource(HomePageCaption("Home page").c_str(), kMenuCapacity);
    site[French] = FromSource(HomePageCaption("Accueil").c_str(), kMenuCapacity);

    const auto& about = BuiltInAboutTexts();
    for (std::size_t row = 0; row < kAboutRows; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            m_about[row][col] = FromSource(about[row][col], kAboutCapacity);
        }
    }
}

const std::string& TextTables::common(Common row, std::uint8_t language) const
{
    Check(language);
    return m_common.at(static_cast<std::size_t>(row))[language];
}

const std::string& TextTables::menu(Menu row, std::uint8_t language) const
{
    Check(language);
    return m_menu.at(static_cast<std::size_t>(row))[language];
}

const std::string& TextTables::about(std::size_t row, std::uint8_t language) const
{
    Check(language);
    return m_about.at(row)[language];
}

const std::string& TextTables::otherLanguageCaption(std::uint8_t language) const
{
    Check(language);
    return m_otherCaption[language];
}

void TextTables::storeLoadedLanguage(const std::array<std::string, kCommonRows>& common,
    const std::array<std::string, kMenuRows>& menu, const std::array<std::string, kLanguageColumns>& caption)
{
    for (std::size_t row = 0; row < kCommonRows; ++row) {
        m_common[row][Loaded] = CutToCapacity(common[row], kCommonCapacity);
    }
    for (std::size_t row = 0; row < kMenuRows; ++row) {
        m_menu[row][Loaded] = CutToCapacity(menu[row], kMenuCapacity);
    }
    for (std::size_t col = 0; col < kLanguageColumns; ++col) {
        m_otherCaption[col] = CutToCapacity(caption[col], kOtherCaptionCapacity);
    }
}

} // namespace quadrivia
