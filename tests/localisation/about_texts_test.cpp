// The About window's texts in every language, and the language files we ship: their format, their
// About page, their flag, and no address of their own.
#include "localisation/about_texts.h"
#include "localisation/cp1252.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/startup_files.h"
#include "localisation/text_tables.h"
#include "source_dir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using quadrivia::BuiltInAboutTexts;
using quadrivia::Utf8ToCp1252;

constexpr const char* kLanguageNames[] = { "Italian", "English", "French" };
constexpr std::size_t kSeparatorRow = 23;
constexpr std::size_t kEmptyRow = 81;
constexpr std::size_t kClosingRow = 82;

std::string Where(std::size_t row, std::size_t language)
{
    return "row " + std::to_string(row) + ", " + kLanguageNames[language];
}

TEST(AboutTexts, HasOneRowPerTableRow)
{
    EXPECT_EQ(BuiltInAboutTexts().size(), quadrivia::kAboutRows);
}

// Every cell must survive the trip to the window's code page and fit its cell, or the table
// would silently cut a line in the middle of a word.
TEST(AboutTexts, EveryCellIsWindows1252AndFitsItsCell)
{
    const auto& rows = BuiltInAboutTexts();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t language = 0; language < 3; ++language) {
            ASSERT_NE(rows[row][language], nullptr) << Where(row, language);
            const auto bytes = Utf8ToCp1252(rows[row][language]);
            ASSERT_TRUE(bytes.has_value()) << Where(row, language) << ": " << rows[row][language];
            EXPECT_LE(bytes->size(), quadrivia::kAboutCapacity) << Where(row, language) << ": " << *bytes;
        }
    }
}

TEST(AboutTexts, FixedRowsAreTheSameInEveryLanguage)
{
    const auto& rows = BuiltInAboutTexts();
    for (std::size_t language = 0; language < 3; ++language) {
        EXPECT_EQ(std::string(rows[kSeparatorRow][language]), std::string(60, '-'))
            << kLanguageNames[language];
        EXPECT_EQ(std::string(rows[kEmptyRow][language]), "") << kLanguageNames[language];
        EXPECT_EQ(std::string(rows[kClosingRow][language]), "***") << kLanguageNames[language];
    }
}

// The three languages share one frame: a line is blank, a heading (three spaces before it) or a
// text line (two spaces) on the same row in each of them, and no line ends in a blank that a
// word-wrapping window would show as a stray space.
enum class Shape { Blank, Heading, Text, Other };

Shape ShapeOf(const std::string& line)
{
    if (line.empty()) {
        return Shape::Blank;
    }
    if (line.rfind("   ", 0) == 0 && line.size() > 3 && line[3] != ' ') {
        return Shape::Heading;
    }
    if (line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ') {
        return Shape::Text;
    }
    return Shape::Other;
}

TEST(AboutTexts, LanguagesShareTheLayoutOfHeadingsAndBlankRows)
{
    const auto& rows = BuiltInAboutTexts();
    for (std::size_t row = 0; row < quadrivia::kAboutShownRows; ++row) {
        if (row == kSeparatorRow) {
            continue;
        }
        const Shape italian = ShapeOf(rows[row][0]);
        EXPECT_NE(italian, Shape::Other) << Where(row, 0) << ": '" << rows[row][0] << "'";
        for (std::size_t language = 0; language < 3; ++language) {
            const std::string line = rows[row][language];
            if (!line.empty()) {
                EXPECT_NE(line.back(), ' ') << Where(row, language);
            }
            const Shape shape = ShapeOf(line);
            // A paragraph may need one line fewer in one language; only headings must line up.
            if (italian == Shape::Heading || shape == Shape::Heading) {
                EXPECT_EQ(shape, italian) << Where(row, language) << ": '" << line << "'";
            } else {
                EXPECT_NE(shape, Shape::Other) << Where(row, language) << ": '" << line << "'";
            }
        }
    }
}

// The credits name the team that wrote the program, in each language; translations are sent to
// the address of the e-mail command, which the build chooses, so no address is written into the
// page where a build could not change it.
TEST(AboutTexts, CreditsNameTheTeamAndNoAddressOfTheirOwn)
{
    constexpr const char* kTeam[] = { "team di Quadrivia", "Quadrivia team", "équipe Quadrivia" };
    const auto& rows = BuiltInAboutTexts();
    for (std::size_t language = 0; language < 3; ++language) {
        std::string page;
        for (std::size_t row = 0; row < quadrivia::kAboutShownRows; ++row) {
            page += std::string(rows[row][language]) + "\n";
        }
        EXPECT_NE(page.find(kTeam[language]), std::string::npos) << kLanguageNames[language];
        EXPECT_NE(page.find("e-mail"), std::string::npos) << kLanguageNames[language];
        EXPECT_EQ(page.find('@'), std::string::npos) << kLanguageNames[language];
    }
}

// The language files we ship in lang/ carry their own About page in the same frame, so a
// translator can lay a file beside the built-in page and compare them row by row. They are
// written by lang/tools/make_lang_files.py; these checks hold the files the program reads, not
// the script.
struct ShippedFile {
    const char* name; // UTF-8, as on disk
    const char* ownCaption; // line 86, in Windows-1252
    const char* name1252; // the file name as the program holds it
    const char* windowTitle; // line 108, in Windows-1252
};

void PrintTo(const ShippedFile& file, std::ostream* out)
{
    *out << file.name << ".lng";
}

class ShippedLanguageFile : public ::testing::TestWithParam<ShippedFile>
{
protected:
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    std::string base() const { return quadrivia::TestSourceDir() + "/lang/" + GetParam().name; }

    // Lines as the file holds them; every line must end with CR LF, the last one included.
    std::vector<std::string> lines() const
    {
        const std::string text = Read(base() + ".lng");
        std::vector<std::string> result;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
                break;
            }
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << line;
            result.push_back(line);
            start = end + 2;
        }
        return result;
    }

    static std::string TextOf(const std::string& line) { return line.size() <= 3 ? "" : line.substr(3); }
};

TEST_P(ShippedLanguageFile, HasTheFormatTheProgramAccepts)
{
    const auto all = lines();
    ASSERT_EQ(all.size(), 118u);
    ASSERT_GE(all[82].size(), 5u);
    EXPECT_EQ(all[82][4], 'm');
    EXPECT_EQ(TextOf(all[86]), GetParam().ownCaption);

    struct Group {
        std::size_t first, count, capacity;
    };
    for (const Group group :
        { Group { 0, 82, quadrivia::kAboutCapacity }, Group { 83, 4, quadrivia::kOtherCaptionCapacity },
            Group { 87, 15, quadrivia::kMenuCapacity }, Group { 103, 15, quadrivia::kCommonCapacity } }) {
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            // A longer text would be cut silently when the file is loaded.
            EXPECT_LE(TextOf(all[i]).size(), group.capacity) << "line " << i << ": " << all[i];
            // Bytes Windows-1252 leaves undefined are no character a translator meant.
            for (const char ch : all[i]) {
                const auto byte = static_cast<unsigned char>(ch);
                EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x8D && byte != 0x8F
                    && byte != 0x90 && byte != 0x9D)
                    << "line " << i << " holds byte " << int(byte);
            }
        }
    }
    for (std::size_t i = 87; i < 102; ++i) {
        EXPECT_FALSE(TextOf(all[i]).empty()) << "menu caption on line " << i;
    }
    for (std::size_t i = 103; i < 118; ++i) {
        EXPECT_FALSE(TextOf(all[i]).empty()) << "window text on line " << i;
    }
    EXPECT_EQ(TextOf(all[95]), "   ?   ");
}

// Like the built-in page, a shipped file sends translations to the e-mail command's address and
// writes none of its own.
TEST_P(ShippedLanguageFile, NamesNoAddressOfItsOwn)
{
    for (const std::string& line : lines()) {
        EXPECT_EQ(line.find('@'), std::string::npos) << line;
    }
}

TEST_P(ShippedLanguageFile, AboutPageFollowsTheBuiltInFrame)
{
    const auto all = lines();
    ASSERT_EQ(all.size(), 118u);
    const auto& builtIn = BuiltInAboutTexts();
    for (std::size_t row = 0; row < quadrivia::kAboutShownRows; ++row) {
        const std::string text = TextOf(all[row]);
        const std::string italian = builtIn[row][0];
        if (row == kSeparatorRow || row == kEmptyRow) {
            EXPECT_EQ(text, italian) << "line " << row;
            continue;
        }
        const Shape shape = ShapeOf(text);
        EXPECT_NE(shape, Shape::Other) << "line " << row << ": '" << text << "'";
        if (shape == Shape::Heading || ShapeOf(italian) == Shape::Heading) {
            EXPECT_EQ(shape, ShapeOf(italian)) << "line " << row << ": '" << text << "'";
        }
    }
}

// The real loader, on the real files, by the names the program asks for at start-up.
TEST_P(ShippedLanguageFile, IsAcceptedByTheLoaderWithItsFlag)
{
    quadrivia::LocalisationState state;
    state.LanguageFileName = GetParam().name1252;
    const quadrivia::DiskFiles disk;
    const auto outcome = quadrivia::LoadLanguageFile(state, quadrivia::TestSourceDir() + "/lang", disk);
    ASSERT_TRUE(outcome.accepted()) << outcome.reason();
    EXPECT_TRUE(std::filesystem::is_regular_file(outcome.picturePath)) << outcome.picturePath;
    EXPECT_EQ(state.tables.otherLanguageCaption(quadrivia::Loaded), GetParam().ownCaption);
    EXPECT_EQ(state.tables.common(quadrivia::Common::WindowTitle, quadrivia::Loaded), GetParam().windowTitle);
    ASSERT_EQ(state.LanguageLines.size(), 118u);
    EXPECT_EQ(quadrivia::LineText(state.LanguageLines[kSeparatorRow]), std::string(60, '-'));
}

// The flag beside the file: a 16 x 16 Windows bitmap, 24 bits per pixel, uncompressed.
TEST_P(ShippedLanguageFile, FlagIsASixteenPixelBitmap)
{
    const std::string bmp = Read(base() + ".bmp");
    ASSERT_EQ(bmp.size(), 14u + 40u + 16u * 16u * 3u);
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value |= std::uint32_t(static_cast<unsigned char>(bmp[at + i])) << (8 * i);
        }
        return value;
    };
    const auto u16 = [&](std::size_t at) { return u32(at) & 0xFFFFu; };
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), bmp.size());
    EXPECT_EQ(u32(10), 54u); // pixels right after the headers
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 16u);
    EXPECT_EQ(u32(22), 16u);
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
}

std::string LanguageName(const ::testing::TestParamInfo<ShippedFile>& info)
{
    static const char* const kNames[] = { "Spanish", "Portuguese", "German" };
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Lang, ShippedLanguageFile,
    ::testing::Values(ShippedFile { "qdvespa\xC3\xB1ol", "&Espa\xF1ol", "qdvespa\xF1ol.lng",
                          "Cuadriv\xED"
                          "a" },
        ShippedFile { "qdvportugu\xC3\xAAs", "&Portugu\xEAs", "qdvportugu\xEAs.lng", "Quadr\xEDvio" },
        ShippedFile { "qdvdeutsch", "&Deutsch", "qdvdeutsch.lng", "Quadriweg" }),
    LanguageName);

} // namespace
