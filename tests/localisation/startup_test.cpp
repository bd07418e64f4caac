// The start-up's choice of language from the settings file and the locale, where it looks for the
// shipped language files, and a language file chosen from the menu.
#include "language_file_samples.h"
#include "localisation/lang_dirs.h"
#include "localisation/locale_table.h"
#include "localisation/startup.h"
#include "source_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace quadrivia
{
namespace
{

using testing::FakeFiles;
using testing::JoinLines;
using testing::SampleLanguageLines;

// Runs the start-up and the menu's choice of a language file against FakeFiles, an in-memory set
// of paths and bytes that also records which paths were asked for. A test puts in a settings file
// and language files, calls StartLocalisation or LoadChosenLanguageFile, and compares the state
// and the returned outcome. The settings record is consulted before the locale, and a language
// file that cannot be used leaves a start in English. The last tests check the parts below that:
// converting names between Windows-1252 and the disk's UTF-8, and finding the installed folders.
// Folder constants end in a slash because paths are made by plain joining.
const std::string kWork = "/work/";

// Builds the bytes of a settings file: hints flag, language number, length of the name, the name,
// then NULs up to the fixed record size. Settings(1, 3, "gone.lng") starts with the bytes 1, 3, 8.
// The name has to fit the record, since the final resize would cut a longer one while the length
// byte still counted it.
std::string Settings(int hints, int language, const std::string& name = {})
{
    std::string bytes { static_cast<char>(hints), static_cast<char>(language),
        static_cast<char>(name.size()) };
    bytes += name;
    bytes.resize(kSettingsRecordSize, '\0');
    return bytes;
}

// One start and what it must lead to. The last three fields are the expected state;
// languageFileName is the name the state holds afterwards, which stays set even when the file was
// missing or rejected.
struct StartCase {
    const char* name;
    const char* locale;
    std::string settings; // empty: no settings file
    std::string languageFile; // a file in the working directory, by its name on disk
    std::string languageText;
    std::uint8_t language;
    bool hints;
    std::string languageFileName;
};

std::string Wellformed()
{
    return JoinLines(SampleLanguageLines());
}

// One line fewer than the sample is enough for the loader to reject the file, so this stands for a
// file that exists but cannot be used.
std::string TooShort()
{
    auto lines = SampleLanguageLines();
    lines.pop_back();
    return JoinLines(lines);
}

class StartupTest : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(StartupTest, SettlesTheLanguage)
{
    const StartCase& c = GetParam();
    FakeFiles files;
    if (!c.settings.empty()) {
        files.put(kWork + "Quadrivia.cfg", c.settings);
    }
    if (!c.languageFile.empty()) {
        files.put(kWork + c.languageFile, c.languageText);
    }
    LocalisationState state;
    const auto outcome = StartLocalisation(state, c.locale, kWork, files);

    EXPECT_EQ(state.LanguageIndex, c.language);
    EXPECT_EQ(state.ShowHintsFlag, c.hints);
    EXPECT_EQ(state.LanguageFileName, c.languageFileName);
    // The case with a ten-byte Quadrivia.cfg puts it in through languageFile and leaves settings
    // empty, so this line also demands that a short settings file counts as not read.
    EXPECT_EQ(outcome.settingsFileRead, !c.settings.empty());
    EXPECT_EQ(outcome.loadedLanguage(), c.language == Loaded);
    // The lines are kept just when a file became the language; a rejected file must leave none
    // behind.
    EXPECT_EQ(state.LanguageLines.empty(), c.language != Loaded);
}

// The fixed names as the state holds them, in Windows-1252. On disk the same name may be spelled
// in UTF-8, where the single byte F1 becomes C3 B1.
const std::string kEs = "qdvespa\xF1ol.lng";
const std::string kPt = "qdvportugu\xEAs.lng";
const std::string kDe = "qdvdeutsch.lng";

// The language number in the settings decides how the name beside it is used. With 6 the fixed
// German name replaces "mine.lng"; with 200, which is no known number, the start falls back on the
// name given, as with 3. Where a file fails, the language is English but the requested name
// remains, as in SpanishWithoutFile.
INSTANTIATE_TEST_SUITE_P(Starts, StartupTest,
    ::testing::Values(StartCase { "ItalianSwitzerland", "it_CH", {}, {}, {}, Italian, true, "" },
        StartCase { "French", "fr_FR", {}, {}, {}, French, true, "" },
        StartCase { "Dutch", "nl_NL", {}, {}, {}, English, true, "" },
        StartCase { "SpanishWithoutFile", "es_ES", {}, {}, {}, English, true, kEs },
        StartCase {
            "BrazilWithUtf8File", "pt_BR", {}, "qdvportugu\xC3\xAAs.lng", Wellformed(), Loaded, true, kPt },
        StartCase { "BrazilWithEightBitFile", "pt_BR", {}, kPt, Wellformed(), Loaded, true, kPt },
        StartCase { "GermanWithShortFile", "de_CH", {}, kDe, TooShort(), English, true, kDe },
        StartCase { "SettingsWinOverLocale", "fr_FR", Settings(1, 0), {}, {}, Italian, true, "" },
        StartCase { "SettingsHintsOff", "it_IT", Settings(0, 1), {}, {}, English, false, "" },
        StartCase {
            "SettingsNameGone", "it_IT", Settings(1, 3, "gone.lng"), {}, {}, English, true, "gone.lng" },
        StartCase { "SettingsNameLoads", "it_IT", Settings(1, 3, "mine.lng"), "mine.lng", Wellformed(),
            Loaded, true, "mine.lng" },
        StartCase { "OddLanguageCountsAsLoaded", "it_IT", Settings(1, 200, "mine.lng"), "mine.lng",
            Wellformed(), Loaded, true, "mine.lng" },
        StartCase { "SettingsAskForGerman", "it_IT", Settings(1, 6, "mine.lng"), kDe, Wellformed(), Loaded,
            true, kDe },
        StartCase { "ShortSettingsFileIsNone", "fr_CA", {}, "Quadrivia.cfg", std::string(10, '\0'), French,
            true, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, WithoutSettingsTheRecordTakesTheLocalesRequest)
{
    FakeFiles files;
    LocalisationState state;
    StartLocalisation(state, "es_MX", kWork, files);
    EXPECT_EQ(state.SettingsRecord.HintsOn, 1);
    // The record keeps the request for Spanish although no file was found and the program runs in
    // English.
    EXPECT_EQ(state.SettingsRecord.StartLanguage, SpanishRequest);
    EXPECT_EQ(state.SettingsRecord.LanguageFile, "");
    // The settings file comes first, then the UTF-8 spelling of the language file, then the
    // Windows-1252 one.
    EXPECT_EQ(files.asked(),
        (std::vector<std::string> { kWork + "Quadrivia.cfg", kWork + "qdvespa\xC3\xB1ol.lng", kWork + kEs }));
}

TEST(Startup, TheFlagPictureIsBesideTheFileThatWasRead)
{
    FakeFiles files;
    files.put(kWork + "qdvportugu\xC3\xAAs.lng", Wellformed());
    LocalisationState state;
    const auto outcome = StartLocalisation(state, "pt_PT", kWork, files);
    // The outcome's languageFile is dereferenced below, so a failed load has to stop the test
    // here.
    ASSERT_TRUE(outcome.loadedLanguage());
    // The picture's path comes from the path that opened, in UTF-8, and not from the Windows-1252
    // name in the state; only the extension changes.
    EXPECT_EQ(outcome.languageFile->picturePath.string(), kWork + "qdvportugu\xC3\xAAs.bmp");
}

// Where a locale's language file is found at start-up: the working folder first, so that a
// school's own corrected file wins, then the folders the program ships its files in.
const std::string kShipped = "/usr/share/quadrivia/lang/";
const std::string kBuildCopy = "/src/build/src/share/quadrivia/lang/";

// Nowhere covers two results: no folder had the file, or the first one found was rejected.
enum class Found { Nowhere, Work, Shipped, BuildCopy };

// One search through the folders. The file's bytes are given per folder, so a case can put a good
// file in one and a broken file in another, and loadedFrom says which of them must win.
struct ShippedCase {
    std::string name;
    const char* locale;
    std::string settings; // empty: no settings file
    std::string diskName; // the fixed name as the desktop spells it (UTF-8)
    std::string fileName; // the same as Windows-1252 bytes
    std::string inWork; // the file's bytes in the working folder; empty: none there
    std::string inShipped; // ... in the installed data folder
    std::string inBuildCopy; // ... in the second folder we are given
    Found loadedFrom;
    std::uint8_t language;
};

// Builds nine searches for each of the three languages, 27 cases in all. The language's name goes
// in front of each case name, as in GermanOnlyShipped, which keeps the gtest names unique.
std::vector<ShippedCase> ShippedCases()
{
    struct Locale {
        const char* name;
        const char* tag;
        std::string diskName;
        std::string fileName;
        std::uint8_t request;
    };
    // The German name is plain ASCII, so its disk spelling and its Windows-1252 bytes are the same
    // string.
    const Locale locales[] = {
        { "Spanish", "es_ES", "qdvespa\xC3\xB1ol.lng", kEs, SpanishRequest },
        { "Portuguese", "pt_BR", "qdvportugu\xC3\xAAs.lng", kPt, PortugueseRequest },
        { "German", "de_DE", kDe, kDe, GermanRequest },
    };
    const std::string good = Wellformed();
    const std::string bad = TooShort();
    std::vector<ShippedCase> cases;
    for (const Locale& l : locales) {
        const std::string n = l.name;
        // The three file arguments follow the order of the search: working folder, installed
        // folder, build copy. An empty string means that the folder has no such file.
        const auto add = [&](std::string what, std::string settings, std::string work, std::string shipped,
                             std::string copy, Found from, std::uint8_t language) {
            cases.push_back({ n + what, l.tag, std::move(settings), l.diskName, l.fileName, std::move(work),
                std::move(shipped), std::move(copy), from, language });
        };
        add("OnlyInWorkingFolder", {}, good, {}, {}, Found::Work, Loaded);
        add("OnlyShipped", {}, {}, good, {}, Found::Shipped, Loaded);
        add("WorkingFolderWins", {}, good, good, good, Found::Work, Loaded);
        // The file that is there decides: a school's broken file is not quietly replaced.
        add("BrokenInWorkingFolder", {}, bad, good, {}, Found::Nowhere, English);
        add("InstalledBeforeBuildCopy", {}, {}, good, good, Found::Shipped, Loaded);
        add("OnlyInBuildCopy", {}, {}, {}, good, Found::BuildCopy, Loaded);
        // The rule for a broken file holds among the shipped folders too: the installed file is
        // found first and rejected, and the good build copy after it is not tried.
        add("BrokenShippedFileIsEnglish", {}, {}, bad, good, Found::Nowhere, English);
        add("Nowhere", {}, {}, {}, {}, Found::Nowhere, English);
        // A settings file that asks for the locale's file by its number looks just as far.
        add("AskedForBySettings", Settings(1, l.request), {}, good, {}, Found::Shipped, Loaded);
    }
    return cases;
}

class ShippedLanguageTest : public ::testing::TestWithParam<ShippedCase>
{
};

TEST_P(ShippedLanguageTest, LooksInTheWorkingFolderFirst)
{
    const ShippedCase& c = GetParam();
    FakeFiles files;
    if (!c.settings.empty()) {
        files.put(kWork + "Quadrivia.cfg", c.settings);
    }
    if (!c.inWork.empty()) {
        files.put(kWork + c.diskName, c.inWork);
    }
    if (!c.inShipped.empty()) {
        files.put(kShipped + c.diskName, c.inShipped);
    }
    if (!c.inBuildCopy.empty()) {
        files.put(kBuildCopy + c.diskName, c.inBuildCopy);
    }
    LocalisationState state;
    // An empty entry and a folder without files stand between the two real ones, so the
    // OnlyInBuildCopy cases also prove that the search passes over them.
    const auto outcome
        = StartLocalisation(state, c.locale, kWork, files, { kShipped, "", "/nonexistent/", kBuildCopy });

    EXPECT_EQ(state.LanguageIndex, c.language);
    // The outcome reports on the language file even when none was found, because one was asked
    // for. It would be empty only if no file had been wanted.
    ASSERT_TRUE(outcome.languageFile);
    std::string folder;
    switch (c.loadedFrom) {
    case Found::Nowhere:
        break;
    case Found::Work:
        folder = kWork;
        break;
    case Found::Shipped:
        folder = kShipped;
        break;
    case Found::BuildCopy:
        folder = kBuildCopy;
        break;
    }
    // Without a loaded file there is no path to compare; what matters is that a rejected file left
    // no lines in the state.
    if (c.loadedFrom == Found::Nowhere) {
        EXPECT_TRUE(state.LanguageLines.empty());
        return;
    }
    EXPECT_EQ(outcome.languageFile->diskPath.string(), folder + c.diskName);
    // The flag comes from beside the file that was read.
    EXPECT_EQ(outcome.languageFile->picturePath.string(),
        folder + c.diskName.substr(0, c.diskName.size() - 4) + ".bmp");
    // A file of the working folder keeps its bare name; a shipped one is remembered by its whole
    // name, so that the default-language option stores a name that opens from any folder.
    EXPECT_EQ(state.LanguageFileName, (c.loadedFrom == Found::Work ? std::string() : folder) + c.fileName);
}

INSTANTIATE_TEST_SUITE_P(Locales, ShippedLanguageTest, ::testing::ValuesIn(ShippedCases()),
    [](const auto& info) { return info.param.name; });

TEST(ShippedLanguage, NoFolderIsAskedOnceTheWorkingFolderHasTheFile)
{
    FakeFiles files;
    files.put(kWork + kDe, Wellformed());
    LocalisationState state;
    StartLocalisation(state, "de_AT", kWork, files, { kShipped });
    // The German name has one spelling, so it is asked for once, and the shipped folder does not
    // appear in the list.
    EXPECT_EQ(files.asked(), (std::vector<std::string> { kWork + "Quadrivia.cfg", kWork + kDe }));
}

// The search finishes both spellings in one folder before it moves to the next. A file in the
// working folder under its Windows-1252 name therefore still comes before a shipped one.
TEST(ShippedLanguage, BothSpellingsInEachFolderInTurn)
{
    FakeFiles files;
    LocalisationState state;
    StartLocalisation(state, "es_AR", kWork, files, { kShipped });
    EXPECT_EQ(files.asked(),
        (std::vector<std::string> { kWork + "Quadrivia.cfg", kWork + "qdvespa\xC3\xB1ol.lng", kWork + kEs,
            kShipped + "qdvespa\xC3\xB1ol.lng", kShipped + kEs }));
}

TEST(ShippedLanguage, TheSettingsFilesOwnNameIsLookedForInTheWorkingFolderOnly)
{
    // The second name equals the fixed Spanish name, but the settings give it with the number
    // Loaded and not as a request for Spanish. It gets no search of the shipped folders either,
    // though the file lies there in both spellings.
    for (const std::string& name : { std::string("mine.lng"), kEs }) {
        FakeFiles files;
        files.put(kWork + "Quadrivia.cfg", Settings(1, Loaded, name));
        files.put(kShipped + name, Wellformed());
        files.put(kShipped + "qdvespa\xC3\xB1ol.lng", Wellformed());
        LocalisationState state;
        StartLocalisation(state, "es_ES", kWork, files, { kShipped });
        EXPECT_EQ(state.LanguageIndex, English) << name;
        EXPECT_EQ(state.LanguageFileName, name);
    }
}

TEST(ShippedLanguage, AStoredShippedNameOpensFromAnotherFolder)
{
    // Spanish found among the shipped files and kept as the default language: the next start,
    // from any working folder, opens the same file by the name the settings file holds.
    FakeFiles files;
    files.put(kShipped + "qdvespa\xC3\xB1ol.lng", Wellformed());
    LocalisationState first;
    StartLocalisation(first, "es_ES", kWork, files, { kShipped });
    ASSERT_EQ(first.LanguageIndex, Loaded);
    // The stored name is the whole path, "/usr/share/quadrivia/lang/" followed by the Windows-1252
    // file name.
    files.put("/elsewhere/Quadrivia.cfg", Settings(1, Loaded, first.LanguageFileName));
    LocalisationState next;
    // No shipped folders are passed this time, so the file can be reached only through the stored
    // path. The name is held in Windows-1252 and the disk has it in UTF-8, so the spelling must be
    // converted for a whole path as well.
    StartLocalisation(next, "it_IT", "/elsewhere/", files);
    EXPECT_EQ(next.LanguageIndex, Loaded);
    EXPECT_EQ(next.LanguageFileName, kShipped + kEs);
}

// Gives each test its own empty set of files and a fresh state, so what one test loads is not
// there for the next.
class ChosenFileTest : public ::testing::Test
{
protected:
    FakeFiles files;
    LocalisationState state;
};

TEST_F(ChosenFileTest, AnAcceptedFileBecomesTheLanguage)
{
    files.put("/home/anna/ru.lng", Wellformed());
    // Starting from French shows that the accepted file itself changes the language.
    state.LanguageIndex = French;
    const auto outcome = LoadChosenLanguageFile(state, "/home/anna/ru.lng", kWork, files);
    EXPECT_TRUE(outcome.accepted());
    EXPECT_EQ(state.LanguageIndex, Loaded);
    EXPECT_EQ(state.LanguageFileName, "/home/anna/ru.lng");
}

TEST_F(ChosenFileTest, ARejectedNameStaysAsTheFileName)
{
    files.put("/home/anna/ok.lng", Wellformed());
    // A good file is loaded first so that the loaded column has words that a later rejection could
    // damage.
    ASSERT_TRUE(LoadChosenLanguageFile(state, "/home/anna/ok.lng", kWork, files).accepted());
    files.put("/home/anna/short.lng", TooShort());

    // Three ways to fail: too few lines, a name that does not end in .lng, and a file that is not
    // there. After each, the state's file name is the rejected one while the words still come from
    // ok.lng, so the name alone does not tell which file is in use.
    for (const char* name : { "/home/anna/short.lng", "/home/anna/notes.txt", "/home/anna/absent.lng" }) {
        const auto outcome = LoadChosenLanguageFile(state, name, kWork, files);
        EXPECT_FALSE(outcome.accepted()) << name;
        EXPECT_EQ(state.LanguageFileName, name);
        EXPECT_EQ(state.LanguageIndex, Loaded) << "the language in use continues";
        EXPECT_EQ(state.tables.common(Common::SiteName, Loaded), "es line 116");
    }
}

TEST_F(ChosenFileTest, ANameWithANulOpensNothing)
{
    // Cut at the NUL, the name would open de.lng.
    files.put("/work/de.lng", Wellformed());
    // The length 12 is needed to get the NUL into the string: six characters, the NUL and five
    // more. Without it the constructor would stop after "de.lng".
    const auto outcome = LoadChosenLanguageFile(state, std::string("de.lng\0x.lng", 12), kWork, files);
    EXPECT_EQ(outcome.verdict, LanguageFileVerdict::CannotOpen);
    // The name is refused before a path is tried, so the record of asked paths stays empty.
    EXPECT_TRUE(files.asked().empty());
}

TEST_F(ChosenFileTest, TheNameIsCutTo250)
{
    // The name has 1 + 300 + 4 = 305 characters. Cut to 250 it is the slash and 249 letters, so
    // the extension is lost and the verdict is about the extension, not about a missing file.
    const std::string name = "/" + std::string(300, 'x') + ".lng";
    const auto outcome = LoadChosenLanguageFile(state, name, kWork, files);
    EXPECT_EQ(state.LanguageFileName, name.substr(0, 250));
    EXPECT_EQ(outcome.verdict, LanguageFileVerdict::WrongExtension);
}

TEST_F(ChosenFileTest, OnlyReadAndRejectedFilesEarnTheNotice)
{
    auto marker = SampleLanguageLines();
    // Spoils the marker line and keeps the number of lines, so this file is rejected for another
    // reason than the short one.
    marker[kMarkerLine] = "### M";
    files.put("/m.lng", JoinLines(marker));
    files.put("/short.lng", TooShort());
    EXPECT_TRUE(LoadChosenLanguageFile(state, "/m.lng", kWork, files).showsNotice());
    EXPECT_TRUE(LoadChosenLanguageFile(state, "/short.lng", kWork, files).showsNotice());
    EXPECT_FALSE(LoadChosenLanguageFile(state, "/absent.lng", kWork, files).showsNotice());
    // The name differs from the stored "/m.lng" in case alone; nothing is read under it, so there
    // is no notice.
    EXPECT_FALSE(LoadChosenLanguageFile(state, "/m.LNG", kWork, files).showsNotice());
}

TEST(FileNamesOnDisk, DesktopNamesBecomeEightBitNames)
{
    EXPECT_EQ(FileNameFromDisk("/home/anna/qdvespa\xC3\xB1ol.lng"), "/home/anna/qdvespa\xF1ol.lng");
    // Cyrillic has no Windows-1252 form: the bytes stay, and the second chance opens them.
    const std::string cyrillic = "/home/\xD0\xB0\xD0\xBD\xD1\x8F/ru.lng";
    EXPECT_EQ(FileNameFromDisk(cyrillic), cyrillic);
    // The last name to try is the unchanged bytes, which is how a name that Windows-1252 cannot
    // express still opens.
    EXPECT_EQ(DiskNamesFor(FileNameFromDisk(cyrillic), "/work").back(), cyrillic);
    // A relative name is placed in the given folder, and an ASCII name yields a single candidate
    // because its spellings do not differ.
    EXPECT_EQ(DiskNamesFor("de.lng", "/work"), (std::vector<std::filesystem::path> { "/work/de.lng" }));
    EXPECT_TRUE(DiskNamesFor(std::string("de.lng\0x.lng", 12), "/work").empty());
}

TEST(FileNamesOnDisk, NamesAreShownAsTheDiskSpellsThem)
{
    const std::pair<std::string, std::string> cases[] = {
        { "qdvespa\xF1ol.lng", "qdvespa\xC3\xB1ol.lng" }, // Windows-1252, converted
        { "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC.lng",
            "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC.lng" }, // kept disk bytes
        { "\xC3\xB1.lng",
            "\xC3\x83\xC2\xB1.lng" }, // "Ã±" is a Windows-1252 name: a desktop "ñ" never stays so
        { "\xCE.lng", "\xC3\x8E.lng" }, // not UTF-8: Windows-1252
        { "de.lng", "de.lng" },
    };
    // Each pair is checked in both directions: the held name must be shown as the disk spells it,
    // and that spelling must turn back into the same held bytes. A change to one conversion needs
    // the matching change in the other.
    for (const auto& [held, shown] : cases) {
        EXPECT_EQ(DiskSpelling(held), shown) << held;
        EXPECT_EQ(FileNameFromDisk(shown), held) << shown;
    }
}

TEST(LanguageFolders, InstalledBesideTheProgram)
{
    // The program's folder below the prefix is taken off and the data folder is put on:
    // /opt/q/lib/x/bin without lib/x/bin leaves /opt/q, which gives /opt/q/data. An absolute data
    // folder replaces the prefix altogether.
    EXPECT_EQ(InstalledLanguageFolder("/usr/bin"), "/usr/share/quadrivia/lang");
    EXPECT_EQ(InstalledLanguageFolder("/opt/q/bin/"), "/opt/q/share/quadrivia/lang");
    EXPECT_EQ(InstalledLanguageFolder("/opt/q/lib/x/bin", "lib/x/bin", "data"), "/opt/q/data/quadrivia/lang");
    EXPECT_EQ(
        InstalledLanguageFolder("/usr/bin", "bin", "/usr/local/share"), "/usr/local/share/quadrivia/lang");
    // The help books of the shipped languages sit beside the language files.
    EXPECT_EQ(InstalledHelpFolder("/usr/bin"), "/usr/share/quadrivia/help");
    EXPECT_EQ(InstalledHelpFolder("/opt/q/bin/"), "/opt/q/share/quadrivia/help");
    EXPECT_EQ(InstalledHelpFolder("/opt/q/lib/x/bin", "lib/x/bin", "data"), "/opt/q/data/quadrivia/help");
}

TEST(LanguageFolders, TheFirstExistingCandidateWins)
{
    const std::filesystem::path source = quadrivia::TestSourceDir();
    // These checks look at the real source tree, not at FakeFiles. Both src and its parent exist,
    // so the result shows that the order of the list decides.
    EXPECT_EQ(LanguageFolder({ "/nonexistent/quadrivia/lang", source / "src", source }), source / "src");
    // With no existing candidate the answer is an empty path, which callers have to expect.
    EXPECT_EQ(LanguageFolder({ "", "/nonexistent" }), std::filesystem::path());
    EXPECT_EQ(LanguageFolder({ source / "CMakeLists.txt", source }), source) << "a file is no folder";
}

} // namespace
} // namespace quadrivia
