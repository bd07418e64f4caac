// The configuration folder: where the XDG rules put it, made private when missing, and refused
// when someone else could have planted it.
#include "storage/config_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrivia
{
namespace
{

namespace fs = std::filesystem;

// One environment and the folder expected from it. A null xdg or home stands for an unset
// variable, which is kept apart from an empty string.
struct FolderCase {
    const char* name;
    const char* xdg; // nullptr: unset
    const char* home;
    const char* folder; // empty: none
};

class ConfigFolderForTest : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(ConfigFolderForTest, FollowsTheXdgRules)
{
    const FolderCase& c = GetParam();
    // Paths compare element by element, so the spelling of separators does not matter; an expected
    // "" matches only an empty path.
    EXPECT_EQ(ConfigFolderFor(c.xdg, c.home), fs::path(c.folder));
}

// An absolute xdg wins and home is then not needed; otherwise an absolute home gives
// home/.config/quadrivia, and with neither the result is empty, as for home "ada". The first field
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Environments, ConfigFolderForTest,
    ::testing::Values(FolderCase { "XdgSet", "/srv/cfg", "/home/ada", "/srv/cfg/quadrivia" },
        FolderCase { "XdgWithSlash", "/srv/cfg/", "/home/ada", "/srv/cfg/quadrivia" },
        FolderCase { "XdgUnset", nullptr, "/home/ada", "/home/ada/.config/quadrivia" },
        FolderCase { "XdgEmpty", "", "/home/ada", "/home/ada/.config/quadrivia" },
        // A relative XDG_CONFIG_HOME is invalid: it would depend on the folder we start in.
        FolderCase { "XdgRelative", "cfg", "/home/ada", "/home/ada/.config/quadrivia" },
        FolderCase { "NoHome", nullptr, nullptr, "" }, FolderCase { "RelativeHome", nullptr, "ada", "" },
        FolderCase { "XdgWithoutHome", "/srv/cfg", nullptr, "/srv/cfg/quadrivia" }),
    [](const auto& info) { return std::string(info.param.name); });

// Each case works in a fresh folder and goes back to the working folder it found.
class EnterConfigFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the assertion below can fail, because TearDown runs even after a failed
        // SetUp and goes back to this folder.
        m_start = fs::current_path();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/quadrivia-config-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override
    {
        // Leave the test folder before deleting it, since a successful EnterConfigFolder has made
        // a folder inside it the working folder of the whole process.
        fs::current_path(m_start);
        std::error_code ignored;
        fs::permissions(m_root, fs::perms::owner_all, ignored);
        fs::remove_all(m_root, ignored);
    }
    static fs::perms Mode(const fs::path& path)
    {
        // symlink_status does not follow a link, so the mode is that of the path itself. The mask
        // keeps the set-id and sticky bits too, so comparing with owner_all demands exactly 0700.
        return fs::symlink_status(path).permissions() & fs::perms::mask;
    }

    fs::path m_start;
    fs::path m_root;
};

TEST_F(EnterConfigFolderTest, CreatesTheMissingFoldersPrivateAndWorksThere)
{
    // Only "home" gets created below, so both .config and quadrivia are missing and
    // EnterConfigFolder has to make two levels.
    const fs::path folder = ConfigFolderFor(nullptr, (m_root / "home").c_str());
    fs::create_directory(m_root / "home");
    EXPECT_EQ(EnterConfigFolder(folder), "");
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(Mode(folder), fs::perms::owner_all);
    EXPECT_EQ(Mode(folder.parent_path()), fs::perms::owner_all) << "~/.config made as XDG asks";
    // The settings file, named without a folder, now lands there and not in the home folder.
    std::ofstream("Quadrivia.cfg") << "x";
    EXPECT_TRUE(fs::exists(folder / "Quadrivia.cfg"));
    EXPECT_FALSE(fs::exists(m_root / "home" / "Quadrivia.cfg"));
}

TEST_F(EnterConfigFolderTest, AnExistingFolderOfOursIsUsedAsItIs)
{
    const fs::path folder = m_root / "quadrivia";
    fs::create_directory(folder);
    // Set explicitly to 0755, because the mode create_directory gives depends on the umask.
    fs::permissions(folder,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
            | fs::perms::others_exec);
    std::ofstream(folder / "Quadrivia.cfg") << "kept";
    EXPECT_EQ(EnterConfigFolder(folder), "");
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_TRUE(fs::exists("Quadrivia.cfg"));
    EXPECT_EQ(Mode(folder) & fs::perms::others_read, fs::perms::others_read) << "its mode is the user's";
}

TEST_F(EnterConfigFolderTest, RefusesWhatSomeoneElseCouldHavePlanted)
{
    // The lambdas capture nothing, so they convert to plain function pointers; each gets the
    // folder to plant and the case's own root.
    struct Planted {
        const char* name;
        void (*plant)(const fs::path& folder, const fs::path& root);
    };
    const Planted cases[] = {
        { "a link to another folder",
            [](const fs::path& folder, const fs::path& root) {
                fs::create_directory(root / "elsewhere");
                fs::create_directory_symlink(root / "elsewhere", folder);
            } },
        { "a dangling link",
            [](const fs::path& folder, const fs::path& root) {
                fs::create_directory_symlink(root / "nothing", folder);
            } },
        { "a file", [](const fs::path& folder, const fs::path&) { std::ofstream(folder) << "x"; } },
        { "a folder anyone may write to",
            [](const fs::path& folder, const fs::path&) {
                fs::create_directory(folder);
                // The umask would normally strip the write bits from a new folder, so they are put
                // back here.
                fs::permissions(folder, fs::perms::all);
            } },
        { "a folder its group may write to",
            [](const fs::path& folder, const fs::path&) {
                fs::create_directory(folder);
                fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all);
            } },
    };
    for (const Planted& c : cases) {
        // A root for each case keeps one case's leftovers, such as "elsewhere", out of the next.
        const fs::path root = m_root / c.name;
        fs::create_directory(root);
        const fs::path folder = root / "quadrivia";
        c.plant(folder, root);
        EXPECT_NE(EnterConfigFolder(folder), "") << c.name;
        EXPECT_EQ(fs::current_path(), m_start) << c.name;
        // Matters for the dangling link: creating folders along its target would make "nothing"
        // appear.
        EXPECT_FALSE(fs::exists(root / "nothing")) << c.name << ": nothing made through the link";
    }
}

TEST_F(EnterConfigFolderTest, RefusesAnotherUsersFolder)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder to another user";
    }
    const fs::path folder = m_root / "quadrivia";
    fs::create_directory(folder);
    // With mode 0700 the owner is the one thing left to object to. Root may enter the folder
    // whatever its mode, so the refusal cannot come from a failed change of folder.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_NE(EnterConfigFolder(folder), "");
    EXPECT_EQ(fs::current_path(), m_start);
}

// XDG_CONFIG_HOME in a folder others may write, where someone planted a link on the way to
// the user's own folders: the folder is not made through it, nor entered.
TEST_F(EnterConfigFolderTest, ALinkPlantedAboveTheFolderIsNotFollowed)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can plant a link of another user";
    }
    const fs::path shared = m_root / "shared";
    const fs::path mine = m_root / "mine";
    fs::create_directory(shared);
    fs::create_directory(mine);
    fs::permissions(mine, fs::perms::owner_all);
    fs::create_directory_symlink(mine, shared / "config");
    // lchown changes the link itself; chown would follow it and give away "mine" instead.
    ASSERT_EQ(::lchown((shared / "config").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const std::string problem = EnterConfigFolder(shared / "config" / "quadrivia");
    // The message has to name the link on the way, shared/config, and not the quadrivia folder
    // that was asked for.
    EXPECT_NE(problem.find("symbolic link \"" + (shared / "config").string() + "\""), std::string::npos)
        << problem;
    EXPECT_EQ(fs::current_path(), m_start);
    EXPECT_FALSE(fs::exists(mine / "quadrivia"));

    // The user's own link on the way is followed, as a ~/.config kept among dotfiles is.
    fs::remove(shared / "config");
    // Same name, same target and same shared folder as before; only the link's owner differs, so
    // the owner alone turns the refusal into success.
    fs::create_directory_symlink(mine, shared / "config");
    EXPECT_EQ(EnterConfigFolder(shared / "config" / "quadrivia"), "");
    // The working folder is reported with links resolved, as mine/quadrivia, so it is compared by
    // identity and not by its spelling through shared/config.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), mine / "quadrivia"));
}

TEST_F(EnterConfigFolderTest, NoFolderOrARelativeOneIsRefused)
{
    EXPECT_NE(EnterConfigFolder({}), "");
    // A relative name would resolve against the folder the tests started in, so the last check
    // looks there for a folder made by mistake.
    EXPECT_NE(EnterConfigFolder("quadrivia"), "");
    EXPECT_EQ(fs::current_path(), m_start);
    EXPECT_FALSE(fs::exists(m_start / "quadrivia"));
}

} // namespace
} // namespace quadrivia
