// A translator's language file: its name, its lines and marker, and what loading it (accepted or
// rejected) does to the tables.
#include "language_file_samples.h"
#include "localisation/language_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrivia
{
namespace
{

using testing::FakeFiles;
using testing::JoinLines;
using testing::SampleLanguageLines;

// One file name and the three answers expected for it. The name field becomes the end of the
// test's name, so within the list it must be unique and made of letters and digits.
struct NameCase {
    const char* name;
    const char* fileName;
    const char* filePart;
    const char* extension;
    bool languageFile;
};

class FileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FileNameTest, SplitsTheName)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(FilePart(c.fileName), c.filePart);
    EXPECT_EQ(FileExtension(c.fileName), c.extension);
    EXPECT_EQ(HasLanguageFileExtension(c.fileName), c.languageFile);
}

// Slash, backslash and the drive colon all end the folder part, whatever system the test runs on.
// The extension starts at the last dot of what remains, so "tedesco.lng.txt" gives ".txt" and a
// dot in a folder name counts for nothing. Case is kept in the split, and ".LNG" is not taken for
// a language file.
INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
    ::testing::Values(NameCase { "Bare", "qdvdeutsch.lng", "qdvdeutsch.lng", ".lng", true },
        NameCase { "Capitals", "QDVDEUTSCH.LNG", "QDVDEUTSCH.LNG", ".LNG", false },
        NameCase { "MixedCase", "tedesco.Lng", "tedesco.Lng", ".Lng", false },
        NameCase { "WindowsPath", "C:\\lingue\\tedesco.lng", "tedesco.lng", ".lng", true },
        NameCase { "DrivePrefix", "a:tedesco.lng", "tedesco.lng", ".lng", true },
        NameCase { "SlashPath", "/home/anna/lingue/tedesco.lng", "tedesco.lng", ".lng", true },
        NameCase { "DotInFolderOnly", "/home/an.na/tedesco", "tedesco", "", false },
        NameCase { "DotInBackslashFolderOnly", "C:\\a.lng\\tedesco", "tedesco", "", false },
        NameCase { "TwoExtensions", "tedesco.lng.txt", "tedesco.lng.txt", ".txt", false },
        NameCase { "OnlyExtension", ".lng", ".lng", ".lng", true }, NameCase { "Empty", "", "", "", false }),
    [](const auto& info) { return std::string(info.param.name); });

// The second name has its one dot in the folder "a.b". The new extension must therefore be added
// at the end of the name and not replace everything from that dot on.
TEST(FileNames, ChangeExtension)
{
    EXPECT_EQ(ChangeFileExtension("C:\\x\\tedesco.lng", ".bmp"), "C:\\x\\tedesco.bmp");
    EXPECT_EQ(ChangeFileExtension("/a.b/tedesco", ".bmp"), "/a.b/tedesco.bmp");
}

// The text is a std::string and not a plain pointer because some cases hold a NUL in the middle
// and need their length given.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLinesTest, EndsLinesAtCrLfCrOrLf)
{
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

// A line end closes a line and does not open another: "uno\r\ndue\r\n" is two lines, while a
// second "\r\n" in a row adds an empty one. CR followed by LF is a single end, but LF followed by
// CR is two. A NUL stops the reading: in the 14-byte case "due" still counts as the last line and
// "tre" is lost. Other bytes, tabs and those above 0x7F included, stay as they are.
INSTANTIATE_TEST_SUITE_P(Texts, SplitLinesTest,
    ::testing::Values(SplitCase { "Empty", "", {} }, SplitCase { "NoLineEnd", "uno", { "uno" } },
        SplitCase { "CrLf", "uno\r\ndue\r\n", { "uno", "due" } },
        SplitCase { "Cr", "uno\rdue\r", { "uno", "due" } }, SplitCase { "Lf", "uno\ndue", { "uno", "due" } },
        SplitCase { "Mixed", "uno\r\ndue\rtre\nquattro", { "uno", "due", "tre", "quattro" } },
        SplitCase { "EmptyLastLine", "uno\r\n\r\n", { "uno", "" } },
        SplitCase { "LfThenCrIsTwoEnds", "uno\n\rdue", { "uno", "", "due" } },
        SplitCase { "LoneLineEnd", "\r\n", { "" } },
        SplitCase { "NulEndsText", std::string("uno\r\ndue\0tre\r\n", 14), { "uno", "due" } },
        SplitCase { "NulFirst", std::string("\0uno", 4), {} },
        SplitCase { "BytesKept", "espa\xF1ol \x80\x9D\t", { "espa\xF1ol \x80\x9D\t" } }),
    [](const auto& info) { return std::string(info.param.name); });

// The first three characters are dropped whatever they are, not just ">> ". A line of three or
// fewer has no text left and must give an empty string instead of reading past its end.
TEST(LineTexts, SkipTheFirstThreeCharacters)
{
    EXPECT_EQ(LineText(""), "");
    EXPECT_EQ(LineText("ab"), "");
    EXPECT_EQ(LineText("abc"), "");
    EXPECT_EQ(LineText("abcd"), "d");
    EXPECT_EQ(LineText(">> Men\xFA"), "Men\xFA");
}

// A sample file changed in two ways: its number of lines and the content of its marker line.
struct CheckCase {
    const char* name;
    std::size_t lineCount;
    std::string marker;
    LanguageFileVerdict verdict;
};

class CheckTest : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckTest, CountsLinesAndReadsTheMarker)
{
    std::vector<std::string> lines = SampleLanguageLines();
    // The marker goes in while the sample still has all its lines. The resize then cuts or adds at
    // the end alone, so the wrong counts are tested with a good marker still in place.
    lines[kMarkerLine] = GetParam().marker;
    lines.resize(GetParam().lineCount, "   extra");
    EXPECT_EQ(CheckLanguageLines(lines), GetParam().verdict);
}

// What decides is the fifth character of the marker line, which must be a small "m". "----marker"
// has it there and passes; "###m" stops after four characters, and "m### x" has a blank in that
// place. A line count one below or one above 118 is refused even with a good marker.
INSTANTIATE_TEST_SUITE_P(Files, CheckTest,
    ::testing::Values(CheckCase { "Exactly118", 118, "### m", LanguageFileVerdict::Accepted },
        CheckCase { "Lines117", 117, "### m", LanguageFileVerdict::WrongLineCount },
        CheckCase { "Lines119", 119, "### m", LanguageFileVerdict::WrongLineCount },
        CheckCase { "LongMarker", 118, "----marker", LanguageFileVerdict::Accepted },
        CheckCase { "CapitalM", 118, "### M", LanguageFileVerdict::BadMarker },
        CheckCase { "FourCharacters", 118, "###m", LanguageFileVerdict::BadMarker },
        CheckCase { "EmptyMarker", 118, "", LanguageFileVerdict::BadMarker },
        CheckCase { "MInWrongPlace", 118, "m### x", LanguageFileVerdict::BadMarker }),
    [](const auto& info) { return std::string(info.param.name); });

// A file read through the file system seam, as the start-up and the menu command read it.
class LoadLanguageFileTest : public ::testing::Test
{
protected:
    // Puts the name into the state, as the loader takes it from there, and loads with "/work" as
    // the working directory. The state is changed in place, so a second call in the same test
    // works on what the first one left.
    LanguageFileOutcome load(const std::string& name)
    {
        state.LanguageFileName = name;
        return LoadLanguageFile(state, "/work", files);
    }

    // The test framework builds a new fixture for each test, so tables, lines and the record of
    // reads start afresh.
    LocalisationState state;
    FakeFiles files;
};

// The sample's texts carry their own line index, so each check shows which line feeds which cell:
// 83 to 86 the captions, from 87 on the menu, from 103 on the common texts. A shift by one line
// anywhere would show up as a wrong number.
TEST_F(LoadLanguageFileTest, AcceptedFileFillsColumnThreeAndTheLines)
{
    const auto lines = SampleLanguageLines();
    files.put("/work/es.lng", JoinLines(lines));
    const auto outcome = load("es.lng");

    ASSERT_EQ(outcome.verdict, LanguageFileVerdict::Accepted) << outcome.reason();
    EXPECT_EQ(outcome.diskPath, "/work/es.lng");
    EXPECT_EQ(outcome.picturePath, "/work/es.bmp");
    EXPECT_EQ(state.LanguageLines, lines);
    EXPECT_EQ(state.tables.otherLanguageCaption(Italian), "es line 83");
    EXPECT_EQ(state.tables.otherLanguageCaption(Loaded), "es line 86");
    EXPECT_EQ(state.tables.menu(Menu::Ambiente1, Loaded), "es line 87");
    EXPECT_EQ(state.tables.menu(Menu::Linguapredefinita1, Loaded), "es line 101");
    EXPECT_EQ(state.tables.common(Common::HelpHint, Loaded), "es line 103");
    EXPECT_EQ(state.tables.common(Common::SiteDescription, Loaded), "es line 117");
    // Loading fills the column of the loaded language; the built-in English title next to it must
    // stay.
    EXPECT_EQ(state.tables.common(Common::WindowTitle, English), "Quadriway");
    EXPECT_EQ(state.LanguageIndex, English) << "the caller decides the language";
}

// The About window shows built-in rows as they are and a language file's lines without their
// three-character tag; a state that claims a file but holds fewer lines shows empty rows.
TEST_F(LoadLanguageFileTest, AboutLinesComeFromTheTableOrTheFile)
{
    state.LanguageIndex = French;
    EXPECT_EQ(AboutLine(state, 1), state.tables.about(1, French));
    EXPECT_EQ(AboutLine(state, 81), "");

    files.put("/work/es.lng", JoinLines(SampleLanguageLines()));
    ASSERT_TRUE(load("es.lng").accepted());
    EXPECT_EQ(AboutLine(state, 1), state.tables.about(1, French)) << "the file waits for LanguageIndex 3";
    state.LanguageIndex = Loaded;
    EXPECT_EQ(AboutLine(state, 0), "es about 0");
    EXPECT_EQ(AboutLine(state, 81), "es about 81");

    // Two lines where a full file has 118: "## short" loses its tag and shows "short", "ab" is
    // shorter than a tag, and row 2 lies past the end of the list.
    state.LanguageLines = { "## short", "ab" };
    EXPECT_EQ(AboutLine(state, 0), "short");
    EXPECT_EQ(AboutLine(state, 1), "");
    EXPECT_EQ(AboutLine(state, 2), "");
}

TEST_F(LoadLanguageFileTest, EveryLineEndIsAccepted)
{
    for (const char* end : { "\r\n", "\r", "\n" }) {
        // The same path is written again in each round, so the load reads the text with the
        // current line end.
        files.put("/work/es.lng", JoinLines(SampleLanguageLines(), end));
        EXPECT_TRUE(load("es.lng").accepted()) << "line end " << ::testing::PrintToString(end);
    }
    // Without a line end after the last line, the count is the same.
    std::string text = JoinLines(SampleLanguageLines(), "\n");
    // Taking off one character removes the whole line end because the text was joined with "\n";
    // with "\r\n" a lone CR would stay behind and still end the line.
    text.pop_back();
    files.put("/work/es.lng", text);
    EXPECT_TRUE(load("es.lng").accepted());
}

TEST_F(LoadLanguageFileTest, AnEmptyLineAtTheEndMakes119)
{
    files.put("/work/es.lng", JoinLines(SampleLanguageLines()) + "\r\n");
    const auto outcome = load("es.lng");
    EXPECT_EQ(outcome.verdict, LanguageFileVerdict::WrongLineCount);
    EXPECT_EQ(outcome.lineCount, 119u);
    EXPECT_TRUE(outcome.showsNotice());
    EXPECT_EQ(outcome.reason(), "the file has 119 lines instead of 118");
}

TEST_F(LoadLanguageFileTest, ANulEndsTheText)
{
    // The length 14 is needed: built from the bare literal, the string would stop at its leading
    // NUL and add nothing. The text after the NUL would make further lines if it were read.
    files.put("/work/es.lng", JoinLines(SampleLanguageLines()) + std::string("\0more\r\nlines\r\n", 14));
    EXPECT_TRUE(load("es.lng").accepted());

    auto lines = SampleLanguageLines();
    // The NUL falls in the line with index 50. The 50 lines before it are whole and "## half"
    // counts as one more, which gives the 51 expected below.
    lines[50] = std::string("## half\0line", 12);
    files.put("/work/es.lng", JoinLines(lines));
    const auto outcome = load("es.lng");
    EXPECT_EQ(outcome.verdict, LanguageFileVerdict::WrongLineCount);
    EXPECT_EQ(outcome.lineCount, 51u);
}

// The tag is taken off before the text is cut: 40 letters after ">> " leave 32 letters in the
// cell, not the tag and 29 of them.
TEST_F(LoadLanguageFileTest, TextsAreCutToTheirCellsAndShortLinesAreEmpty)
{
    auto lines = SampleLanguageLines();
    const std::string seventy(70, 'c');
    lines[83] = ">> " + std::string(40, 'n'); // a caption cell holds 32
    lines[90] = ">> " + std::string(40, 'm'); // a menu cell holds 32
    lines[108] = ">> " + seventy; // a common cell holds 60
    lines[109] = "ab"; // two characters: no text
    lines[110] = "abc";
    // 0xF1 is a single Windows-1252 byte and must reach the cell unchanged, not turned into UTF-8.
    lines[111] = ">> Espa\xF1ol";
    files.put("/work/es.lng", JoinLines(lines));
    ASSERT_TRUE(load("es.lng").accepted());

    EXPECT_EQ(state.tables.otherLanguageCaption(Italian), std::string(32, 'n'));
    EXPECT_EQ(state.tables.menu(Menu::Lingua1, Loaded), std::string(32, 'm'));
    EXPECT_EQ(state.tables.common(Common::WindowTitle, Loaded), seventy.substr(0, 60));
    EXPECT_EQ(state.tables.common(Common::SpacedTitle, Loaded), "");
    EXPECT_EQ(state.tables.common(Common::CalculatorTitle, Loaded), "");
    EXPECT_EQ(state.tables.common(Common::TranslatorCredit, Loaded), "Espa\xF1ol");
    EXPECT_EQ(state.LanguageLines[108], ">> " + seventy) << "the lines are kept as read";
}

// A good file is loaded first so that the tables hold texts that can be recognised. The rejected
// files are tagged "bad", so a single cell written before the verdict was known would show in the
// checks.
TEST_F(LoadLanguageFileTest, ARejectedFileChangesNothing)
{
    files.put("/work/first.lng", JoinLines(SampleLanguageLines("first")));
    ASSERT_TRUE(load("first.lng").accepted());
    // A full copy, taken before the first rejection. The file name in the state is not compared
    // with it, because load() sets that name on each call.
    const LocalisationState before = state;

    struct Rejection {
        const char* name;
        std::string text;
        LanguageFileVerdict verdict;
    };
    auto capitalMarker = SampleLanguageLines("bad");
    capitalMarker[kMarkerLine] = "### M";
    auto shortFile = SampleLanguageLines("bad");
    shortFile.pop_back();
    // Otherwise a valid file, with an About line that makes it one byte too large.
    auto hugeFile = SampleLanguageLines("bad");
    // Fills the first line until the joined text is exactly one byte over the limit. The number of
    // lines and the marker stay good, so size is the one reason left to refuse it.
    hugeFile[0] += std::string(kMaxLanguageFileBytes + 1 - JoinLines(hugeFile).size(), 'x');
    const Rejection rejections[] = {
        { "marker.lng", JoinLines(capitalMarker), LanguageFileVerdict::BadMarker },
        { "short.lng", JoinLines(shortFile), LanguageFileVerdict::WrongLineCount },
        { "huge.lng", JoinLines(hugeFile), LanguageFileVerdict::TooLarge },
        { "CAPITALS.LNG", JoinLines(SampleLanguageLines("bad")), LanguageFileVerdict::WrongExtension },
        { "absent.lng", "", LanguageFileVerdict::CannotOpen },
    };
    for (const auto& r : rejections) {
        // The absent file must never be put in: stored with an empty text it would be a file that
        // opens and holds no lines, which is another case.
        if (r.verdict != LanguageFileVerdict::CannotOpen) {
            files.put(std::string("/work/") + r.name, r.text);
        }
        EXPECT_EQ(load(r.name).verdict, r.verdict) << r.name;
        EXPECT_EQ(state.LanguageLines, before.LanguageLines) << r.name;
        EXPECT_EQ(state.tables.otherLanguageCaption(Loaded), "first line 86") << r.name;
        EXPECT_EQ(state.tables.common(Common::SiteName, Loaded), "first line 116") << r.name;
    }
}

// Checks one cell each of the captions, the menu and the common texts, besides the stored lines,
// so that a part still holding the first file's texts is noticed.
TEST_F(LoadLanguageFileTest, ASecondFileReplacesTheFirstEntirely)
{
    files.put("/work/first.lng", JoinLines(SampleLanguageLines("first")));
    files.put("/work/second.lng", JoinLines(SampleLanguageLines("second")));
    ASSERT_TRUE(load("first.lng").accepted());
    ASSERT_TRUE(load("second.lng").accepted());
    EXPECT_EQ(state.LanguageLines, SampleLanguageLines("second"));
    EXPECT_EQ(state.tables.otherLanguageCaption(French), "second line 85");
    EXPECT_EQ(state.tables.menu(Menu::Uscita1, Loaded), "second line 94");
    EXPECT_EQ(state.tables.common(Common::NeverWord, Loaded), "second line 106");
}

TEST_F(LoadLanguageFileTest, NoMoreIsReadThanALanguageFileCanHold)
{
    auto lines = SampleLanguageLines();
    // The bytes still free below the limit, line ends included. With that many added to an About
    // line the file is exactly as large as allowed and must pass.
    const std::size_t room = kMaxLanguageFileBytes - JoinLines(lines).size();
    lines[0] += std::string(room, 'x');
    files.put("/work/fits.lng", JoinLines(lines));
    const auto fits = load("fits.lng");
    EXPECT_TRUE(fits.accepted()) << fits.reason();

    lines[0] += 'x';
    files.put("/work/over.lng", JoinLines(lines));
    const auto over = load("over.lng");
    EXPECT_EQ(over.verdict, LanguageFileVerdict::TooLarge);
    EXPECT_TRUE(over.showsNotice()) << "from the menu, the user hears why nothing changed";
    // The loader asks for one byte more than the limit. With the limit itself, a larger file would
    // come back cut to the allowed size and could not be told from one that just fits.
    EXPECT_EQ(files.largestAsked(), kMaxLanguageFileBytes + 1);
}

// The file is there and its content is good, so the capitals in the extension are the one reason
// to refuse it. The empty list of reads shows that the name is judged before the file system is
// asked.
TEST_F(LoadLanguageFileTest, AWrongExtensionIsNotEvenRead)
{
    files.put("/work/es.LNG", JoinLines(SampleLanguageLines()));
    EXPECT_EQ(load("es.LNG").verdict, LanguageFileVerdict::WrongExtension);
    EXPECT_TRUE(files.asked().empty());
}

TEST_F(LoadLanguageFileTest, TheEightBitNameIsTheSecondChance)
{
    // "qdvespañol.lng" as a Windows-1252 name: first the UTF-8 spelling, then the bytes.
    const std::string name = "qdvespa\xF1ol.lng";
    // Stored under the 8-bit name alone, so the first read, of the UTF-8 spelling, finds nothing
    // and the second one succeeds. In the list of reads the byte F1 appears first as C3 B1 and
    // then as itself.
    files.put("/work/" + name, JoinLines(SampleLanguageLines()));
    const auto outcome = load(name);
    ASSERT_TRUE(outcome.accepted());
    EXPECT_EQ(files.asked(), (std::vector<std::string> { "/work/qdvespa\xC3\xB1ol.lng", "/work/" + name }));
    // The outcome carries the spelling that opened, and the picture's path is built from that one.
    // With the UTF-8 spelling the picture would be looked for under a name that the language file
    // itself does not have.
    EXPECT_EQ(outcome.diskPath.string(), "/work/" + name);
    EXPECT_EQ(outcome.picturePath.string(), "/work/qdvespa\xF1ol.bmp");
}

TEST_F(LoadLanguageFileTest, AnAbsoluteNameIgnoresTheWorkingDirectory)
{
    // The file exists under "/elsewhere" and nowhere below "/work", so the load can succeed only
    // if the working directory is not put in front of the name.
    files.put("/elsewhere/de.lng", JoinLines(SampleLanguageLines()));
    EXPECT_TRUE(load("/elsewhere/de.lng").accepted());
}

} // namespace
} // namespace quadrivia
