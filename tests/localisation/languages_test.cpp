// The table of languages: codes both ways, where each language's window words come from, each
// locale leading to its language, and the shipped languages matching the files in lang/.
#include "localisation/cp1252.h"
#include "localisation/language_file.h"
#include "localisation/languages.h"
#include "localisation/locale_table.h"
#include "localisation/startup_files.h"
#include "source_dir.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace quadrivia
{
namespace
{

constexpr std::array<std::uint8_t, 6> kLanguages
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

TEST(LanguageCodes, EachCodeNamesItsLanguageAndBack)
{
    for (const std::uint8_t language : kLanguages) {
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    }
    EXPECT_EQ(LanguageCode(Italian), "it");
    EXPECT_EQ(LanguageCode(English), "en");
    EXPECT_EQ(LanguageCode(French), "fr");
    EXPECT_EQ(LanguageCode(SpanishRequest), "es");
    EXPECT_EQ(LanguageCode(PortugueseRequest), "pt");
    EXPECT_EQ(LanguageCode(GermanRequest), "de");
}

// Every index that is no language of the table reads as English, the loaded column included.
TEST(LanguageCodes, AnyOtherIndexIsEnglish)
{
    for (int index = 0; index < 256; ++index) {
        const auto language = static_cast<std::uint8_t>(index);
        if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) {
            EXPECT_EQ(LanguageCode(language), "en") << index;
            EXPECT_EQ(FindLanguage(language), nullptr) << index;
            EXPECT_EQ(LocaleLanguageFileName(language), std::nullopt) << index;
        }
    }
}

// A language without built-in window words must quote them from the loaded column: a worked
// solution made from its own index would read past the tables' four columns.
TEST(LanguageCodes, WindowWordsOfTheShippedLanguagesComeFromTheLoadedColumn)
{
    for (const std::uint8_t language : { Italian, English, French }) {
        EXPECT_TRUE(HasBuiltInWindowWords(language));
        EXPECT_EQ(WindowWordsColumn(language), language);
    }
    for (const std::uint8_t language : { SpanishRequest, PortugueseRequest, GermanRequest }) {
        EXPECT_FALSE(HasBuiltInWindowWords(language));
        EXPECT_EQ(WindowWordsColumn(language), Loaded);
    }
    EXPECT_FALSE(HasBuiltInWindowWords(Loaded));
    EXPECT_EQ(WindowWordsColumn(Loaded), Loaded);
}

TEST(LanguageCodes, OnlyTheExactCodesAreLanguages)
{
    for (const char* code :
        { "", "IT", "It", "it ", " it", "itx", "i", "DE", "nl", "en_GB", "fr-FR", "es_ES", "pt-BR", "deu" }) {
        EXPECT_EQ(LanguageFromCode(code), std::nullopt) << "'" << code << "'";
    }
}

// The fixed names the start-up asks for, byte for byte as the program holds them.
TEST(LanguageFiles, TheStartUpRequestsNameTheirShippedFiles)
{
    EXPECT_EQ(LocaleLanguageFileName(SpanishRequest), "qdvespa\xF1ol.lng");
    EXPECT_EQ(LocaleLanguageFileName(PortugueseRequest), "qdvportugu\xEAs.lng");
    EXPECT_EQ(LocaleLanguageFileName(GermanRequest), "qdvdeutsch.lng");
    for (const std::uint8_t language : { Italian, English, French }) {
        EXPECT_EQ(LocaleLanguageFileName(language), std::nullopt);
    }
}

// Every locale of a language starts the program in it, by its tag (in each spelling the system
// may give) and by its identifier.
TEST(LanguageLocales, EachLocaleLeadsToItsLanguage)
{
    for (const Language& language : LanguageTable()) {
        for (const LanguageLocale& locale : language.locales) {
            SCOPED_TRACE(std::string(language.code) + " " + std::to_string(locale.id));
            EXPECT_EQ(LanguageForLocaleId(locale.id), language.index);
            if (locale.tag.empty()) {
                continue;
            }
            std::string hyphen(locale.tag);
            std::replace(hyphen.begin(), hyphen.end(), '_', '-');
            for (const std::string& tag :
                { std::string(locale.tag), hyphen, std::string(locale.tag) + ".UTF-8" }) {
                EXPECT_EQ(LocaleIdFromTag(tag), locale.id) << tag;
                LocalisationState state;
                LanguageFromLocale(state, tag);
                EXPECT_EQ(state.LanguageIndex, language.index) << tag;
            }
        }
    }
}

// The package installs every *.lng of lang/ and the program asks for the table's names: the two
// must be the same files, each calling its language what the table calls it, each with the
// flag and the help book that make up a language beside its row.
TEST(LanguageFiles, TheShippedLanguagesAreTheFilesInLang)
{
    const std::filesystem::path folder = TestSourceDir() + "/lang";
    std::set<std::string> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".lng") {
            onDisk.insert(entry.path().filename().string());
        }
    }
    std::set<std::string> inTable;
    for (const Language& language : LanguageTable()) {
        if (language.builtIn()) {
            continue;
        }
        inTable.insert(DiskSpelling(language.fileName));
        LocalisationState state;
        state.LanguageFileName = std::string(language.fileName);
        const LanguageFileOutcome outcome = LoadLanguageFile(state, folder, DiskFiles());
        ASSERT_TRUE(outcome.accepted()) << language.code << ": " << outcome.reason();
        std::string caption = Cp1252ToUtf8(state.tables.otherLanguageCaption(Loaded));
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        EXPECT_EQ(caption, language.ownName) << language.code;
        // The rest of a language's data: its flag beside the file, and the help book the window
        // opens for it, named after the file's window title.
        EXPECT_TRUE(std::filesystem::is_regular_file(outcome.picturePath)) << outcome.picturePath;
        const std::string book = Cp1252ToUtf8(state.tables.common(Common::WindowTitle, Loaded)) + ".hlp";
        EXPECT_TRUE(std::filesystem::is_regular_file(TestSourceDir() + "/resources/help/" + book)) << book;
    }
    EXPECT_EQ(onDisk, inTable);
}

} // namespace
} // namespace quadrivia
