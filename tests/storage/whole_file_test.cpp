// The one whole-file writer and reader: error messages, the user's own links, long names, and
// bounded reads of regular files only.
#include "storage/whole_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace quadrivia
{
namespace
{

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
            / ("quadrivia-whole-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t Entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

// The command-line tool and the picture save name what they write, never "settings".
TEST_F(WholeFileTest, TheMessageNamesTheFileAndTheReason)
{
    WholeFileOptions picture;
    picture.what = "the picture";
    const WholeFileResult result = WriteWholeFile(dir / "gone" / "plot.png", "png", picture);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(result.message,
        "Cannot write the picture \"" + (dir / "gone" / "plot.png").string()
            + "\": No such file or directory");

    const WholeFileResult folder = WriteWholeFile(dir, "text");
    EXPECT_EQ(folder.message, "Cannot write the file \"" + dir.string() + "\": Is a directory");
}

// Outside the settings file, a link of the user's own is written through as a shell
// redirection would: whatever the file it names held, it is replaced, and the link stays.
TEST_F(WholeFileTest, AnOwnLinkIsWrittenThroughWhateverItsFileHeld)
{
    std::ofstream(dir / "sheet-2024.html") << std::string(5000, 'x');
    fs::create_symlink("sheet-2024.html", dir / "sheet.html");
    ASSERT_TRUE(WriteWholeFile(dir / "sheet.html", "<p>new</p>").ok());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "sheet.html")));
    EXPECT_EQ(Read(dir / "sheet-2024.html"), "<p>new</p>");
    EXPECT_EQ(Entries(), 2u);
}

// The temporary name adds the host, the process and a random part: a name near the system's
// limit still leaves room for them.
TEST_F(WholeFileTest, ALongNameStillGetsItsTemporaryFile)
{
    const fs::path path = dir / (std::string(250, 'n') + ".png");
    ASSERT_TRUE(WriteWholeFile(path, "png").ok());
    EXPECT_EQ(Read(path), "png");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(WholeFileTest, ReadingStopsAtItsBoundAndTakesOnlyRegularFiles)
{
    std::ofstream(dir / "big") << std::string(1000, 'b');
    EXPECT_EQ(ReadWholeFile(dir / "big", 10), std::string(10, 'b'));
    EXPECT_EQ(ReadWholeFile(dir / "big", 5000), std::string(1000, 'b'));
    EXPECT_EQ(ReadWholeFile(dir / "missing", 10), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir, 10), std::nullopt);
    fs::create_symlink("/dev/zero", dir / "zero");
    EXPECT_EQ(ReadWholeFile(dir / "zero", 10), std::nullopt);
}

} // namespace
} // namespace quadrivia
