#pragma once
// The localisation globals of the program, in one object that the program creates once and
// hands to every window; tests make a fresh one each.
#include "localisation/spoken_words.h"
#include "localisation/text_tables.h"
#include "localisation/words.h"
#include "storage/settings_file_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivia
{

struct LocalisationState {
    // 0 Italian, 1 English, 2 French, 3 the accepted language file; 4..6 only during start-up
    // (a request for a language file by its fixed name), resolved before any text is read.
    std::uint8_t LanguageIndex = English;
    TextTables tables;
    // The windows' own words beyond the language file; a loaded language's from its help book.
    InterfaceWords words;
    // What screen readers say for the windows' controls and signs; a loaded language's from its
    // help book too.
    SpokenWords spoken;
    // The accepted language file's 118 lines (Windows-1252); empty until one is accepted.
    std::vector<std::string> LanguageLines;
    bool ShowHintsFlag = true;
    // The language file last chosen, read from the settings file or asked for by the locale
    // (Windows-1252 bytes, at most 250); empty at start.
    std::string LanguageFileName;
    // The settings as read at start-up and as written on close.
    SettingsFileRecord SettingsRecord;

    // The text of a row in the current language.
    const std::string& common(Common row) const { return tables.common(row, LanguageIndex); }
    const std::string& menu(Menu row) const { return tables.menu(row, LanguageIndex); }
    const std::string& word(InterfaceWord key) const { return words.get(key, LanguageIndex); }
    const std::string& spokenWord(SpokenWord key) const { return spoken.get(key, LanguageIndex); }
};

} // namespace quadrivia
