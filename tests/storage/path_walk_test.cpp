// The link rule on every link of a path, for the whole-file writer and reader: folders of every
// kind, each holding links of both owners to the others, walked along random paths and compared
// with a model of the same tree that applies the rule by hand; and the walk's own edges.
#include "process_helpers.h"
#include "storage/whole_file.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quadrivia
{
namespace
{

namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PathWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_start = fs::current_path();
        char pattern[] = "/tmp/quadrivia-walk-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        fs::permissions(base,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                | fs::perms::others_exec);
    }
    void TearDown() override
    {
        fs::current_path(m_start);
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    fs::path base;

private:
    fs::path m_start;
};

// The kinds of folder a link can stand in, and whether the rule trusts every link there.
struct Room {
    const char* name;
    bool theirs; // owned by the other user
    fs::perms mode;
    bool trusted; // nobody but the user (or root) may write it
};

constexpr fs::perms kReadAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
    | fs::perms::others_read | fs::perms::others_exec;
const std::array<Room, 6> kRooms = { {
    { "private", false, kReadAll, true },
    { "mine", false, fs::perms::owner_all, true },
    { "shared", true, fs::perms::all, false },
    { "sticky", true, fs::perms::all | fs::perms::sticky_bit, false },
    { "group", false, fs::perms::owner_all | fs::perms::group_all, false },
    // Nobody else may write it, but it is not the user's: its owner may plant what they like.
    { "theirs", true, kReadAll, false },
} };

const std::array<const char*, 2> kOwners = { "me", "other" };

// Each room holds a file "f" and, for every room G and owner O: "rel-G-O" -> "../G" and
// "abs-G-O" -> the absolute G; "hop-O" -> "rel-mine-me", a link to a link; "last-O" ->
// "../mine/f", a link as the file itself.
TEST_F(PathWalkTest, EveryLinkOfARandomPathIsJudgedByTheRule)
{
    const auto other = testing::OtherUserForTests();
    if (!other) {
        GTEST_SKIP() << "links and folders of another owner need root and a user 'nobody'";
    }
    const auto plant = [&](const fs::path& link, const fs::path& target, bool theirs) {
        fs::create_symlink(target, link);
        if (theirs) {
            ASSERT_EQ(::lchown(link.c_str(), other->uid, other->gid), 0) << link;
        }
    };
    for (const Room& room : kRooms) {
        fs::create_directory(base / room.name);
        std::ofstream(base / room.name / "f", std::ios::binary) << room.name;
        for (const Room& to : kRooms) {
            for (int owner = 0; owner < 2; ++owner) {
                const std::string suffix = std::string("-") + to.name + "-" + kOwners[owner];
                plant(base / room.name / ("rel" + suffix), fs::path("..") / to.name, owner == 1);
                plant(base / room.name / ("abs" + suffix), base / to.name, owner == 1);
            }
        }
        for (int owner = 0; owner < 2; ++owner) {
            plant(base / room.name / (std::string("hop-") + kOwners[owner]), "rel-mine-me", owner == 1);
            plant(base / room.name / (std::string("last-") + kOwners[owner]), "../mine/f", owner == 1);
        }
    }
    for (const Room& room : kRooms) {
        if (room.theirs) {
            ASSERT_EQ(::chown((base / room.name).c_str(), other->uid, other->gid), 0);
        }
        fs::permissions(base / room.name, room.mode);
    }
    fs::current_path(base);

    std::mt19937 random(20270103);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    int followed = 0;
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        // The path and, beside it, what the rule makes of it.
        std::size_t at = pick(kRooms.size());
        fs::path path = pick(2) == 0 ? base / kRooms[at].name : fs::path(kRooms[at].name);
        std::string refusedLink; // "room/link" of the first link the rule refuses
        int linksBefore = 0; // links followed before it
        bool refusedIsLast = false;
        const auto through = [&](const std::string& link, int owner, std::size_t to, bool last) {
            path /= link;
            if (refusedLink.empty() && owner == 1 && !kRooms[at].trusted) {
                refusedLink = std::string(kRooms[at].name) + "/" + link;
                refusedIsLast = last;
            } else if (refusedLink.empty()) {
                ++linksBefore;
            }
            at = to;
        };
        const std::size_t hops = pick(5);
        for (std::size_t hop = 0; hop < hops; ++hop) {
            const std::size_t to = pick(kRooms.size());
            const int owner = static_cast<int>(pick(2));
            switch (pick(4)) {
            case 0:
                through(std::string("rel-") + kRooms[to].name + "-" + kOwners[owner], owner, to, false);
                break;
            case 1:
                through(std::string("abs-") + kRooms[to].name + "-" + kOwners[owner], owner, to, false);
                break;
            case 2:
                // The folder's real parent, whatever link led to it.
                path = path / ".." / kRooms[to].name;
                at = to;
                break;
            default:
                through(std::string("hop-") + kOwners[owner], owner, 1, false);
                if (refusedLink.empty()) {
                    ++linksBefore; // and the user's own link it names
                }
                break;
            }
        }
        if (pick(2) == 0) {
            path /= "f";
        } else {
            const int owner = static_cast<int>(pick(2));
            through(std::string("last-") + kOwners[owner], owner, 1, true);
        }

        const std::string bytes = "round " + std::to_string(round) + " " + std::to_string(random());
        const fs::path file = base / kRooms[at].name / "f";
        const WholeFileResult written = WriteWholeFile(path, bytes);
        const std::optional<std::string> read = ReadWholeFile(path, 1000);
        SCOPED_TRACE(path.string());
        if (refusedLink.empty()) {
            ++followed;
            EXPECT_TRUE(written.ok()) << written.message;
            EXPECT_EQ(Read(file), bytes);
            EXPECT_EQ(read, bytes);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << kRooms[at].name;
        } else {
            ++refused;
            const std::string why = refusedIsLast && linksBefore == 0
                ? "it is a symbolic link"
                : "it leads through the symbolic link \"";
            EXPECT_EQ(written.message.rfind("Cannot write the file \"" + path.string() + "\": " + why, 0), 0u)
                << written.message;
            if (!(refusedIsLast && linksBefore == 0)) {
                // The link named is the one refused: that very link in that room.
                const std::string start = "symbolic link \"";
                const std::size_t from = written.message.find(start) + start.size();
                const std::size_t to = written.message.find("\" that belongs to another user");
                ASSERT_LT(from, to) << written.message;
                const fs::path named = written.message.substr(from, to - from);
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(named))) << named;
                EXPECT_TRUE(fs::equivalent(named.parent_path(), base / fs::path(refusedLink).parent_path()))
                    << named << " should be " << refusedLink;
                EXPECT_EQ(named.filename(), fs::path(refusedLink).filename());
            }
            EXPECT_EQ(read, std::nullopt);
        }
        for (const Room& room : kRooms) {
            if (&room != &kRooms[at] || !refusedLink.empty()) {
                ASSERT_EQ(Read(base / room.name / "f"), room.name) << "written through a refused link";
            }
            ASSERT_EQ(std::distance(fs::directory_iterator(base / room.name), fs::directory_iterator()),
                1 + 4 * static_cast<long>(kRooms.size()) + 4)
                << room.name << ": something left beside the file";
        }
    }
    // Both outcomes drawn often enough to mean something.
    EXPECT_GT(followed, 100);
    EXPECT_GT(refused, 100);
}

// The planted folder link as it is met in practice: named in the message, relative or absolute.
TEST_F(PathWalkTest, APlantedFolderLinkIsNamedAndNothingIsWritten)
{
    const auto other = testing::OtherUserForTests();
    if (!other) {
        GTEST_SKIP() << "links and folders of another owner need root and a user 'nobody'";
    }
    fs::create_directory(base / "mine");
    std::ofstream(base / "mine" / "ws.html") << "mine";
    fs::create_directory(base / "shared");
    fs::create_symlink("../mine", base / "shared" / "sub");
    ASSERT_EQ(::lchown((base / "shared" / "sub").c_str(), other->uid, other->gid), 0);
    ASSERT_EQ(::chown((base / "shared").c_str(), other->uid, other->gid), 0);
    fs::permissions(base / "shared", fs::perms::all);
    fs::current_path(base);
    for (const fs::path& folder : { fs::path("shared"), base / "shared", base / "mine" / ".." / "shared" }) {
        WholeFileOptions picture;
        picture.what = "the picture";
        const WholeFileResult result = WriteWholeFile(folder / "sub" / "ws.html", "theirs", picture);
        EXPECT_EQ(result.error, std::errc::operation_not_permitted);
        EXPECT_EQ(result.message,
            "Cannot write the picture \"" + (folder / "sub" / "ws.html").string()
                + "\": it leads through the symbolic link \"" + (folder / "sub").string()
                + "\" that belongs to another user, in a folder others may write to; it is left as it is");
        EXPECT_EQ(ReadWholeFile(folder / "sub" / "ws.html", 100), std::nullopt);
    }
    EXPECT_EQ(Read(base / "mine" / "ws.html"), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "mine"), fs::directory_iterator()), 1);
}

// (The web build has neither threads nor renameat2: there the case is not compiled.)
#if !defined(__EMSCRIPTEN__)
// The planted link swapped in and out while we write: another thread exchanges, atomically, a
// real folder of the user's and another user's link to the user's own folder under one name.
// Each write must land in the real folder or be refused; were a folder checked by its name and
// then opened by its name again, some write would go through the link in between.
TEST_F(PathWalkTest, ALinkSwappedInDuringTheWalkIsNeverFollowed)
{
    const auto other = testing::OtherUserForTests();
    if (!other) {
        GTEST_SKIP() << "links and folders of another owner need root and a user 'nobody'";
    }
    fs::create_directory(base / "mine");
    std::ofstream(base / "mine" / "f") << "mine";
    const fs::path shared = base / "shared";
    fs::create_directories(shared / "sub");
    fs::create_symlink("../mine", shared / "alt");
    ASSERT_EQ(::lchown((shared / "alt").c_str(), other->uid, other->gid), 0);
    ASSERT_EQ(::chown(shared.c_str(), other->uid, other->gid), 0);
    fs::permissions(shared, fs::perms::all);

    std::atomic<bool> stop = false;
    std::atomic<long> swaps = 0;
    std::thread swapper([&] {
        while (!stop) {
            if (::renameat2(
                    AT_FDCWD, (shared / "sub").c_str(), AT_FDCWD, (shared / "alt").c_str(), RENAME_EXCHANGE)
                == 0) {
                ++swaps;
            }
        }
    });
    int written = 0;
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        const std::string bytes = "round " + std::to_string(round);
        const WholeFileResult result = WriteWholeFile(shared / "sub" / "f", bytes);
        const std::optional<std::string> read = ReadWholeFile(shared / "sub" / "f", 100);
        if (result.ok()) {
            ++written;
        } else if (result.error == std::errc::operation_not_permitted) {
            ++refused;
        } else {
            // A rename of the folder between the walk's steps may leave no such file there.
            EXPECT_TRUE(result.error == std::errc::no_such_file_or_directory) << result.message;
        }
        if (read) {
            EXPECT_EQ(read->rfind("round ", 0), 0u) << "read through the link: " << *read;
        }
        if (Read(base / "mine" / "f") != "mine") {
            ADD_FAILURE() << "written through the link in round " << round;
            break;
        }
    }
    stop = true;
    swapper.join();
    EXPECT_GT(swaps, 0);
    std::printf("%d written, %d refused, %ld swaps\n", written, refused, swaps.load());
}
#endif

// What the walk meets without another user: a loop of links, a link to a file used as a
// folder, a path that names a folder.
TEST_F(PathWalkTest, LoopsFilesAsFoldersAndFoldersAsFilesAreRefused)
{
    fs::create_symlink("loop", base / "loop");
    std::ofstream(base / "plain") << "plain";
    fs::create_symlink("plain", base / "to-plain");
    struct Case {
        fs::path path;
        std::errc error;
    };
    const Case cases[] = {
        { base / "loop", std::errc::too_many_symbolic_link_levels },
        { base / "loop" / "f", std::errc::too_many_symbolic_link_levels },
        { base / "plain" / "f", std::errc::not_a_directory },
        { base / "to-plain" / "f", std::errc::not_a_directory },
        { base / "missing" / "f", std::errc::no_such_file_or_directory },
        { base / "..", std::errc::is_a_directory },
        { base / "to-plain" / "..", std::errc::not_a_directory },
        { base / ".", std::errc::is_a_directory },
        { fs::path(base.string() + "/"), std::errc::is_a_directory },
        { fs::path("/"), std::errc::is_a_directory },
    };
    for (const Case& c : cases) {
        const WholeFileResult result = WriteWholeFile(c.path, "x");
        EXPECT_EQ(result.error, c.error) << c.path << ": " << result.message;
        EXPECT_EQ(ReadWholeFile(c.path, 10), std::nullopt) << c.path;
    }
    EXPECT_EQ(Read(base / "plain"), "plain");
}

} // namespace
} // namespace quadrivia
