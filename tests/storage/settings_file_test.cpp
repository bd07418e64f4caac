// The settings file: its 203-byte record byte for byte, what closing writes, and writing it where
// the folder takes no new file, the disk is full, a link stands or a save was cut short.
#include "language_file_samples.h"
#include "localisation/startup.h"
#include "process_helpers.h"
#include "storage/settings_file.h"
#include "storage/whole_file.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <linux/fs.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrivia
{
namespace
{

namespace fs = std::filesystem;

std::string Bytes(std::initializer_list<int> head, std::string_view name = {})
{
    std::string bytes;
    for (int b : head) {
        bytes += static_cast<char>(b);
    }
    bytes += name;
    bytes.resize(kSettingsRecordSize, '\0');
    return bytes;
}

struct EncodeCase {
    const char* name;
    SettingsFileRecord record;
    std::string bytes;
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(EncodeTest, LaysTheRecordOutByteForByte)
{
    EXPECT_EQ(EncodeSettingsRecord(GetParam().record), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Records, EncodeTest,
    ::testing::Values(EncodeCase { "HintsOffSpanishRequest", { 0, 4, "" }, Bytes({ 0, 4, 0 }) },
        EncodeCase { "Italian", { 1, 0, "" }, Bytes({ 1, 0, 0 }) },
        EncodeCase { "LoadedLanguage", { 1, 3, "C:\\x\\es.lng" }, Bytes({ 1, 3, 11 }, "C:\\x\\es.lng") },
        EncodeCase { "EightBitName", { 1, 3, "espa\xF1ol.lng" }, Bytes({ 1, 3, 11 }, "espa\xF1ol.lng") },
        EncodeCase { "Name230KeepsFirst200", { 0, 3, std::string(200, 'a') + std::string(30, 'b') },
            Bytes({ 0, 3, 200 }, std::string(200, 'a')) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsRecord, DecodesTheFirstRecord)
{
    const auto record = DecodeSettingsRecord(Bytes({ 0, 2, 5 }, "de.lngGARBAGE"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->HintsOn, 0);
    EXPECT_EQ(record->StartLanguage, 2);
    EXPECT_EQ(record->LanguageFile, "de.ln") << "bytes after the name are not part of it";

    const auto longer = DecodeSettingsRecord(Bytes({ 1, 3, 200 }, std::string(200, 'x')) + "more bytes");
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->LanguageFile, std::string(200, 'x'));
}

TEST(SettingsRecord, ShortOrOddFilesAreNoSettingsFile)
{
    EXPECT_FALSE(DecodeSettingsRecord(""));
    EXPECT_FALSE(DecodeSettingsRecord(Bytes({ 1, 0, 0 }).substr(0, 202)));
    EXPECT_FALSE(DecodeSettingsRecord(Bytes({ 1, 0, 201 })));
    EXPECT_FALSE(DecodeSettingsRecord(Bytes({ 1, 0, 255 })));
    EXPECT_TRUE(DecodeSettingsRecord(Bytes({ 7, 9, 0 })))
        << "odd flag and language values are still a record";
}

// A real working directory per test, and the start and close of the program around it.
template <class Base> class SettingsFolder : public Base
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
            / ("quadrivia-settings-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path cfg() const { return dir / "Quadrivia.cfg"; }

    void writeCfg(const std::string& bytes) const { std::ofstream(cfg(), std::ios::binary) << bytes; }

    std::string readCfg() const
    {
        std::ifstream in(cfg(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A fresh program start in `dir` with the given locale.
    LocalisationState start(const char* locale)
    {
        LocalisationState state;
        startup = StartLocalisation(state, locale, dir);
        return state;
    }

    fs::path dir;
    StartupOutcome startup;
};
using SettingsFileTest = SettingsFolder<::testing::Test>;

TEST_F(SettingsFileTest, NothingChangedWritesNothing)
{
    auto state = start("it_IT");
    const auto saved = SaveSettingsOnClose(state, false, dir);
    EXPECT_FALSE(saved.written);
    EXPECT_FALSE(saved.failed());
    EXPECT_FALSE(fs::exists(cfg()));
}

TEST_F(SettingsFileTest, HintsOffUnderSpanishLocaleStoresTheRequest)
{
    auto state = start("es_ES");
    EXPECT_EQ(state.LanguageIndex, English) << "no Spanish file here";
    state.ShowHintsFlag = false;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);
    EXPECT_EQ(readCfg(), Bytes({ 0, 4, 0 }));

    // The next start asks for the Spanish file again, and finds it this time.
    std::ofstream(dir / "qdvespa\xC3\xB1ol.lng", std::ios::binary)
        << testing::JoinLines(testing::SampleLanguageLines());
    auto next = start("en_US");
    EXPECT_TRUE(startup.settingsFileRead);
    EXPECT_FALSE(next.ShowHintsFlag);
    EXPECT_EQ(next.LanguageIndex, Loaded);
}

TEST_F(SettingsFileTest, HintsOffUnderFrenchLocaleKeepsFrench)
{
    auto state = start("fr_BE");
    state.ShowHintsFlag = false;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);
    EXPECT_EQ(readCfg(), Bytes({ 0, 2, 0 }));
    EXPECT_EQ(start("de_DE").LanguageIndex, French);
}

TEST_F(SettingsFileTest, DefaultLanguageStoresTheLanguageInUse)
{
    auto state = start("fr_FR");
    state.LanguageIndex = Italian;
    ASSERT_TRUE(SaveSettingsOnClose(state, true, dir).written);
    EXPECT_EQ(readCfg(), Bytes({ 1, 0, 0 }));
    EXPECT_EQ(start("fr_FR").LanguageIndex, Italian);
}

TEST_F(SettingsFileTest, ALongPathIsStoredAsItsFirst200Bytes)
{
    // A loaded language whose path is 230 characters long.
    const std::string folder = (dir / std::string(100, 'd')).string();
    fs::create_directories(folder);
    std::string path = folder + "/";
    path += std::string(230 - path.size() - 4, 'f') + ".lng";
    ASSERT_EQ(path.size(), 230u);
    std::ofstream(path, std::ios::binary) << testing::JoinLines(testing::SampleLanguageLines());

    auto state = start("en_GB");
    ASSERT_TRUE(LoadChosenLanguageFile(state, path, dir).accepted());
    ASSERT_TRUE(SaveSettingsOnClose(state, true, dir).written);
    EXPECT_EQ(readCfg(), Bytes({ 1, 3, 200 }, path.substr(0, 200)));

    // The cut name names no file: the next start falls back to English, silently.
    auto next = start("it_IT");
    EXPECT_EQ(next.LanguageIndex, English);
    ASSERT_TRUE(startup.languageFile);
    EXPECT_EQ(startup.languageFile->verdict, LanguageFileVerdict::WrongExtension);
}

TEST_F(SettingsFileTest, ANameWindows1252CannotWriteIsFoundAgainAtTheNextStart)
{
    // "Ελληνικά.lng": the name is held as the disk's own bytes, stored so, and opened so again.
    const std::string greek = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC.lng";
    const fs::path folder = dir / "\xCE\xB3\xCE\xBB\xCF\x8E\xCF\x83\xCF\x83\xCE\xB5\xCF\x82";
    fs::create_directories(folder);
    std::ofstream(folder / greek, std::ios::binary) << testing::JoinLines(testing::SampleLanguageLines("el"));

    auto state = start("en_GB");
    const std::string chosen = FileNameFromDisk((folder / greek).string());
    ASSERT_TRUE(LoadChosenLanguageFile(state, chosen, dir).accepted());
    ASSERT_TRUE(SaveSettingsOnClose(state, true, dir).written);

    auto next = start("it_IT");
    EXPECT_EQ(next.LanguageIndex, Loaded);
    EXPECT_EQ(next.LanguageFileName, (folder / greek).string());
    EXPECT_EQ(next.tables.common(Common::SiteName, Loaded), "el line 116");
}

TEST_F(SettingsFileTest, HintsBackToTheStoredValueWritesNothing)
{
    writeCfg(Bytes({ 0, 2, 0 }));
    const auto before = fs::last_write_time(cfg());
    auto state = start("it_IT");
    EXPECT_FALSE(state.ShowHintsFlag);
    state.ShowHintsFlag = true;
    state.ShowHintsFlag = false;
    EXPECT_FALSE(SaveSettingsOnClose(state, false, dir).written);
    EXPECT_EQ(fs::last_write_time(cfg()), before);
}

TEST_F(SettingsFileTest, WithoutDefaultLanguageTheStoredLanguageStays)
{
    writeCfg(Bytes({ 1, 3, 6 }, "xx.lng"));
    auto state = start("it_IT");
    EXPECT_EQ(state.LanguageIndex, English) << "xx.lng is not there";
    state.ShowHintsFlag = false;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);
    EXPECT_EQ(readCfg(), Bytes({ 0, 3, 6 }, "xx.lng"));
}

TEST_F(SettingsFileTest, ALongerFileIsRewrittenAs203Bytes)
{
    writeCfg(Bytes({ 1, 2, 0 }) + std::string(100, 'z'));
    auto state = start("it_IT");
    EXPECT_EQ(state.LanguageIndex, French);
    ASSERT_TRUE(SaveSettingsOnClose(state, true, dir).written);
    EXPECT_EQ(readCfg(), Bytes({ 1, 2, 0 }));
}

TEST_F(SettingsFileTest, ShortAndOddFilesCountAsNone)
{
    for (const std::string& bytes : { std::string(), std::string(202, '\0'), Bytes({ 0, 0, 201 }) }) {
        writeCfg(bytes);
        auto state = start("it_CH");
        EXPECT_FALSE(startup.settingsFileRead);
        EXPECT_EQ(state.LanguageIndex, Italian) << "the locale decides";
        EXPECT_TRUE(state.ShowHintsFlag);
        EXPECT_EQ(state.SettingsRecord.HintsOn, 1);
        EXPECT_EQ(state.SettingsRecord.StartLanguage, Italian);
        EXPECT_EQ(state.SettingsRecord.LanguageFile, "");
    }
}

TEST_F(SettingsFileTest, AReadOnlyFileIsStillRead)
{
    writeCfg(Bytes({ 0, 0, 0 }));
    fs::permissions(cfg(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto state = start("fr_FR");
    EXPECT_TRUE(startup.settingsFileRead);
    EXPECT_EQ(state.LanguageIndex, Italian);
    EXPECT_FALSE(state.ShowHintsFlag);
}

// A disk that fills up, made by a file-size limit (which holds for root too) in a child
// process, so that neither the limit nor the ignored signal stays with the tests. The new file
// beside the old one cannot be written; a record of the same size can still be written over
// the old one where only bytes below the limit change. Nothing that would stop half way (a
// change past the limit, or a file that must grow) is tried: the old file stays whole.
struct FullDiskCase {
    const char* name;
    std::optional<std::string> old; // the file before the save; none at all when empty
    bool hintsOn; // the hints flag at the save
    std::string language; // the loaded language's name, stored with the default-language option
    bool written;
};

class FullDiskTest : public SettingsFolder<::testing::TestWithParam<FullDiskCase>>
{
};

TEST_P(FullDiskTest, RewritesInPlaceOnlyWhatCannotNeedRoom)
{
    const FullDiskCase& c = GetParam();
    if (c.old) {
        writeCfg(*c.old);
    }
    LocalisationState state;
    startup = StartLocalisation(state, "it_IT", dir);
    state.ShowHintsFlag = c.hintsOn;
    state.LanguageIndex = Loaded;
    state.LanguageFileName = c.language;

    const testing::ChildSave save
        = testing::RunWithFileSizeLimit(100, [&] { return SaveSettingsOnClose(state, true, dir); });
    ASSERT_TRUE(save.ran) << save.error;
    EXPECT_EQ(save.written, c.written) << save.error;
    if (c.written) {
        EXPECT_TRUE(save.error.empty()) << save.error;
        EXPECT_EQ(
            readCfg(), Bytes({ c.hintsOn ? 1 : 0, 3, static_cast<int>(c.language.size()) }, c.language));
    } else {
        EXPECT_NE(save.error.find(cfg().string()), std::string::npos) << save.error;
        EXPECT_NE(save.error.find("too large"), std::string::npos) << save.error;
        if (c.old) {
            EXPECT_EQ(readCfg(), *c.old);
        } else {
            EXPECT_FALSE(fs::exists(cfg()));
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), c.old ? 1 : 0)
        << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Saves, FullDiskTest,
    ::testing::Values(FullDiskCase { "NoOldFile", std::nullopt, false, "es.lng", false },
        FullDiskCase { "ARecordChangedBelowTheLimit", Bytes({ 1, 3, 6 }, "es.lng"), false, "de.lng", true },
        FullDiskCase { "ARecordChangedPastTheLimit", Bytes({ 1, 3, 6 }, "es.lng"), true,
            "es.lng" + std::string(100, '/') + "x", false },
        FullDiskCase { "AShortFileThatMustGrow", std::string(150, 'z'), false, "es.lng", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AMissingFolderIsReported)
{
    LocalisationState state;
    state.ShowHintsFlag = false;
    const auto outcome = SaveSettingsOnClose(state, false, dir / "gone");
    ASSERT_TRUE(outcome.failed());
    EXPECT_EQ(outcome.file, dir / "gone" / "Quadrivia.cfg");
    EXPECT_NE(outcome.error.find("No such file or directory"), std::string::npos) << outcome.error;
}

TEST_F(SettingsFileTest, AHugeFileNamedAsTheLanguageMeansEnglishWithoutReadingItWhole)
{
    writeCfg(Bytes({ 1, 3, 8 }, "huge.lng"));
    // 300 MB of holes: what is read of it costs memory all the same.
    {
        std::ofstream(dir / "huge.lng");
    }
    fs::resize_file(dir / "huge.lng", 300u * 1000 * 1000);
    const auto state = start("it_IT");
    ASSERT_TRUE(startup.languageFile);
    EXPECT_EQ(startup.languageFile->verdict, LanguageFileVerdict::TooLarge);
    EXPECT_EQ(state.LanguageIndex, English);
}

// A folder made immutable, as a shared class folder whose files may be written but that takes no
// new names. Root ignores permission bits, so the folder's attribute is what reproduces it; where
// the file system or the user cannot set it, there is nothing to test.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const fs::path& folder)
    {
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0) {
            return;
        }
        m_flags = flags;
        flags |= FS_IMMUTABLE_FL;
        m_set = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~ImmutableFolder()
    {
        if (m_set) {
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool set() const { return m_set; }

private:
    int m_fd = -1;
    int m_flags = 0;
    bool m_set = false;
};

TEST_F(SettingsFileTest, AFolderThatTakesNoNewFileGetsTheRecordWrittenInPlace)
{
    writeCfg(Bytes({ 1, 2, 6 }, "old.lng") + "a longer file");
    auto state = start("it_IT");
    state.ShowHintsFlag = false;
    {
        ImmutableFolder locked(dir);
        if (!locked.set()) {
            GTEST_SKIP() << "this file system or user cannot make a folder immutable";
        }
        const auto outcome = SaveSettingsOnClose(state, true, dir);
        EXPECT_TRUE(outcome.written) << outcome.error;
        EXPECT_FALSE(outcome.failed()) << outcome.error;
    }
    EXPECT_EQ(readCfg(), Bytes({ 0, 2, 0 })) << "the whole record, and not a byte more";
}

TEST_F(SettingsFileTest, AFolderThatTakesNoNewFileAndHasNoneIsReported)
{
    LocalisationState state;
    state.ShowHintsFlag = false;
    ImmutableFolder locked(dir);
    if (!locked.set()) {
        GTEST_SKIP() << "this file system or user cannot make a folder immutable";
    }
    const auto outcome = SaveSettingsOnClose(state, false, dir);
    EXPECT_FALSE(outcome.written);
    ASSERT_TRUE(outcome.failed());
    EXPECT_NE(outcome.error.find(cfg().string()), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("Operation not permitted"), std::string::npos) << outcome.error;
}

// A picture is never written over in place: half a picture is worse than the old one.
TEST_F(SettingsFileTest, AWholeReplaceLeavesTheOldFileWhereTheFolderTakesNoNewOne)
{
    const std::string old = "an older picture";
    writeCfg(old);
    ImmutableFolder locked(dir);
    if (!locked.set()) {
        GTEST_SKIP() << "this file system or user cannot make a folder immutable";
    }
    WholeFileOptions picture;
    picture.what = "the picture";
    const WholeFileResult result = WriteWholeFile(cfg(), "a new picture, longer than the old one", picture);
    EXPECT_EQ(result.error, std::errc::operation_not_permitted) << result.message;
    EXPECT_EQ(result.message, "Cannot write the picture \"" + cfg().string() + "\": Operation not permitted");
    EXPECT_EQ(readCfg(), old);
}

TEST_F(SettingsFileTest, ALinkStaysALinkAndItsTargetIsWritten)
{
    const fs::path profile = dir / "profile";
    fs::create_directories(profile);
    {
        std::ofstream(profile / "mine.cfg", std::ios::binary) << Bytes({ 1, 2, 0 });
    }
    fs::create_symlink("profile/mine.cfg", cfg());
    auto state = start("it_IT");
    ASSERT_TRUE(startup.settingsFileRead);
    state.ShowHintsFlag = false;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(cfg())));
    EXPECT_EQ(fs::read_symlink(cfg()), fs::path("profile/mine.cfg"));
    EXPECT_EQ(readCfg(), Bytes({ 0, 2, 0 }));
    EXPECT_EQ(std::distance(fs::directory_iterator(profile), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, ThePermissionBitsAreKept)
{
    writeCfg(Bytes({ 1, 1, 0 }));
    fs::permissions(cfg(), fs::perms::owner_read | fs::perms::owner_write);
    auto state = start("it_IT");
    state.ShowHintsFlag = false;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);
    struct stat info {
    };
    ASSERT_EQ(::stat(cfg().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// Process ids above the kernel's limit cannot belong to a running program.
TEST_F(SettingsFileTest, LeftoversOfACutShortSaveAreRemovedAndNothingElse)
{
    testing::LiveChild running;
    ASSERT_GT(running.pid(), 0);
    const std::string ofTheLiving = TemporaryFileName(cfg(), running.pid(), 0x12345678);
    const std::string ours[]
        = { TemporaryFileName(cfg(), 99999999, 0), TemporaryFileName(cfg(), 99999998, 0xabcdef01) };
    const std::string theirs[] = { "Quadrivia.cfg.bak", ofTheLiving,
        // Another machine's, over a shared home folder: its process ids are not ours to look up.
        ".Quadrivia.cfg.another-host.99999999.00000000.tmp",
        // An earlier version's name, which said nothing of its machine.
        ".Quadrivia.cfg.99999999.0.tmp", TemporaryFileName(dir / "Other.cfg", 99999999, 0),
        TemporaryFileName(cfg(), 99999999, 0) + ".keep" };
    for (const std::string& name : ours) {
        std::ofstream(dir / name) << "half a record";
    }
    for (const std::string& name : theirs) {
        std::ofstream(dir / name) << "someone's file";
    }
    auto state = start("it_IT");
    state.ShowHintsFlag = false;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);
    for (const std::string& name : ours) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const std::string& name : theirs) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }

    // Once that process is gone, its file is a leftover like the others.
    running.end();
    state.ShowHintsFlag = true;
    ASSERT_TRUE(SaveSettingsOnClose(state, false, dir).written);
    EXPECT_FALSE(fs::exists(dir / ofTheLiving));
}

// A folder made read-only the ordinary way, with a settings file that may still be written:
// the record goes over the old file. Root writes into any folder, which the immutable folder
// above covers.
TEST_F(SettingsFileTest, AReadOnlyFolderGetsTheRecordWrittenInPlace)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may create files in a read-only folder; the immutable-folder test covers root";
    }
    writeCfg(Bytes({ 1, 2, 6 }, "old.lng"));
    auto state = start("it_IT");
    state.ShowHintsFlag = false;
    fs::permissions(dir,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    const auto outcome = SaveSettingsOnClose(state, true, dir);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(outcome.written) << outcome.error;
    EXPECT_EQ(readCfg(), Bytes({ 0, 2, 0 }));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Links of our own: followed, but the file they name is replaced only when it is missing,
// empty or one record long, so that a link cannot turn a save into the loss of another file.
struct OwnLinkCase {
    const char* name;
    std::optional<std::string> target; // what the link names holds; none: it does not exist
    bool written;
};

class OwnLinkTest : public SettingsFolder<::testing::TestWithParam<OwnLinkCase>>
{
};

TEST_P(OwnLinkTest, ReplacesOnlyAnEmptyOrRecordSizedFile)
{
    const OwnLinkCase& c = GetParam();
    const fs::path target = dir / "elsewhere.txt";
    if (c.target) {
        std::ofstream(target, std::ios::binary) << *c.target;
    }
    fs::create_symlink(target, cfg());
    auto state = start("it_IT");
    state.ShowHintsFlag = false;
    const auto outcome = SaveSettingsOnClose(state, false, dir);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(cfg())));
    std::ifstream in(target, std::ios::binary);
    const std::string now(std::istreambuf_iterator<char>(in), {});
    if (c.written) {
        EXPECT_TRUE(outcome.written) << outcome.error;
        EXPECT_EQ(now, Bytes({ 0, 0, 0 }));
    } else {
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.error,
            "Cannot write the settings file \"" + cfg().string() + "\": it is a link to \"" + target.string()
                + "\", which holds something else; it is left as it is");
        EXPECT_EQ(now, *c.target);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, OwnLinkTest,
    ::testing::Values(OwnLinkCase { "Missing", std::nullopt, true }, OwnLinkCase { "Empty", "", true },
        OwnLinkCase { "ARecord", Bytes({ 1, 0, 0 }), true },
        OwnLinkCase { "ALongerText", Bytes({ 1, 1, 0 }) + "and then some notes", false },
        OwnLinkCase { "AShortText", "export PATH=$HOME/bin:$PATH\n", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, ALinkToAFolderOrADeviceIsRefused)
{
    fs::create_directories(dir / "folder");
    for (const fs::path& target : { dir / "folder", fs::path("/dev/null") }) {
        fs::remove(cfg());
        fs::create_symlink(target, cfg());
        LocalisationState state;
        state.ShowHintsFlag = false;
        const auto outcome = SaveSettingsOnClose(state, false, dir);
        EXPECT_FALSE(outcome.written) << target;
        EXPECT_NE(outcome.error.find(cfg().string()), std::string::npos) << outcome.error;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(cfg())));
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A link planted by another user: followed only where nobody else may write the folder. In a
// sticky world-writable class folder it is neither read (the start uses the defaults) nor
// followed nor removed by the save, which says why; the file it names keeps every byte.
struct PlantedLinkCase {
    const char* name;
    fs::perms folder;
    bool followed;
};

class PlantedLinkTest : public SettingsFolder<::testing::TestWithParam<PlantedLinkCase>>
{
};

TEST_P(PlantedLinkTest, IsFollowedOnlyWhereNobodyElseMayWrite)
{
    const auto other = testing::OtherUserForTests();
    if (!other) {
        GTEST_SKIP() << "planting a link as another user needs root and a user 'nobody'";
    }
    const PlantedLinkCase& c = GetParam();
    // The victim's file: a valid record, so that following the link would show at the start.
    const fs::path victim = dir / "victim";
    fs::create_directories(victim);
    const std::string victimBytes = Bytes({ 0, 2, 0 });
    std::ofstream(victim / "notes", std::ios::binary) << victimBytes;
    const fs::path room = dir / "room";
    fs::create_directories(room);
    fs::permissions(room, fs::perms::all | fs::perms::sticky_bit);
    ASSERT_TRUE(testing::RunAs(*other,
        [&] { return ::symlink((victim / "notes").c_str(), (room / "Quadrivia.cfg").c_str()) == 0; }));
    fs::permissions(room, c.folder);

    LocalisationState state;
    StartLocalisation(state, "it_IT", room);
    EXPECT_EQ(state.ShowHintsFlag, !c.followed) << "the record the link names was read";
    state.ShowHintsFlag = !state.ShowHintsFlag;
    const auto outcome = SaveSettingsOnClose(state, false, room);

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(room / "Quadrivia.cfg"))) << "the link stays";
    std::ifstream in(victim / "notes", std::ios::binary);
    const std::string now(std::istreambuf_iterator<char>(in), {});
    if (c.followed) {
        EXPECT_TRUE(outcome.written) << outcome.error;
        EXPECT_EQ(now, Bytes({ 1, 2, 0 }));
    } else {
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.error,
            "Cannot write the settings file \"" + (room / "Quadrivia.cfg").string()
                + "\": it is a symbolic link that belongs to another user, in a folder others may write "
                  "to; it is left as it is");
        EXPECT_EQ(now, victimBytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(room), fs::directory_iterator()), 1)
            << "nothing left beside it";
    }
}

// The same for a link planted in place of the working folder itself: "room/class" leads to
// the victim's folder, whose settings file is neither read nor written unless nobody else may
// write the room; the message names the folder link.
TEST_P(PlantedLinkTest, AFolderLinkOnTheWayIsFollowedOnlyWhereNobodyElseMayWrite)
{
    const auto other = testing::OtherUserForTests();
    if (!other) {
        GTEST_SKIP() << "planting a link as another user needs root and a user 'nobody'";
    }
    const PlantedLinkCase& c = GetParam();
    const fs::path victim = dir / "victim";
    fs::create_directories(victim);
    const std::string victimBytes = Bytes({ 0, 2, 0 });
    std::ofstream(victim / "Quadrivia.cfg", std::ios::binary) << victimBytes;
    const fs::path room = dir / "room";
    fs::create_directories(room);
    fs::create_directory_symlink("../victim", room / "class");
    ASSERT_EQ(::lchown((room / "class").c_str(), other->uid, other->gid), 0);
    fs::permissions(room, c.folder);
    const fs::path working = room / "class";

    LocalisationState state;
    StartLocalisation(state, "it_IT", working);
    EXPECT_EQ(state.ShowHintsFlag, !c.followed) << "the record behind the link was read";
    state.ShowHintsFlag = !state.ShowHintsFlag;
    const auto outcome = SaveSettingsOnClose(state, false, working);

    const std::string now = [&] {
        std::ifstream in(victim / "Quadrivia.cfg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    if (c.followed) {
        EXPECT_TRUE(outcome.written) << outcome.error;
        EXPECT_EQ(now, Bytes({ 1, 2, 0 }));
    } else {
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.error,
            "Cannot write the settings file \"" + (working / "Quadrivia.cfg").string()
                + "\": it leads through the symbolic link \"" + working.string()
                + "\" that belongs to another user, in a folder others may write to; it is left as it is");
        EXPECT_EQ(now, victimBytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1)
            << "nothing left beside it";
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(working))) << "the link stays";
}

constexpr fs::perms kSharedRoom = fs::perms::all | fs::perms::sticky_bit;
constexpr fs::perms kGroupRoom
    = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kPrivateRoom = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
    | fs::perms::others_read | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(Folders, PlantedLinkTest,
    ::testing::Values(PlantedLinkCase { "StickyWorldWritable", kSharedRoom, false },
        PlantedLinkCase { "GroupWritable", kGroupRoom, false },
        PlantedLinkCase { "WritableByItsOwnerOnly", kPrivateRoom, true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quadrivia
