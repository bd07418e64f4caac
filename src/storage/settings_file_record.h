#pragma once
// The settings record as the program holds it: the two choices that survive a restart.
// Its 203-byte form on disk is in settings_file.h.
#include <cstdint>
#include <string>

namespace quadrivia
{

struct SettingsFileRecord {
    std::uint8_t HintsOn = 1; // 1 on, 0 off; a file may hold other values
    std::uint8_t StartLanguage = 1; // a LanguageIndex, 4..6 included
    std::string LanguageFile; // Windows-1252 bytes, at most 200
};

} // namespace quadrivia
