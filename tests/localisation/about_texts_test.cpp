#include "localisation/about_texts.h"
#include "localisation/cp1252.h"
#include "localisation/project_info.h"
#include "localisation/text_tables.h"

#include <gtest/gtest.h>
#include <string>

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
    if (line.empty())
        return Shape::Blank;
    if (line.rfind("   ", 0) == 0 && line.size() > 3 && line[3] != ' ')
        return Shape::Heading;
    if (line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ')
        return Shape::Text;
    return Shape::Other;
}

TEST(AboutTexts, LanguagesShareTheLayoutOfHeadingsAndBlankRows)
{
    const auto& rows = BuiltInAboutTexts();
    for (std::size_t row = 0; row < quadrivia::kAboutShownRows; ++row) {
        if (row == kSeparatorRow)
            continue;
        const Shape italian = ShapeOf(rows[row][0]);
        EXPECT_NE(italian, Shape::Other) << Where(row, 0) << ": '" << rows[row][0] << "'";
        for (std::size_t language = 0; language < 3; ++language) {
            const std::string line = rows[row][language];
            if (!line.empty()) {
                EXPECT_NE(line.back(), ' ') << Where(row, language);
            }
            const Shape shape = ShapeOf(line);
            // A paragraph may need one line fewer in one language; only headings must line up.
            if (italian == Shape::Heading || shape == Shape::Heading)
                EXPECT_EQ(shape, italian) << Where(row, language) << ": '" << line << "'";
            else
                EXPECT_NE(shape, Shape::Other) << Where(row, language) << ": '" << line << "'";
        }
    }
}

TEST(AboutTexts, CreditsNameTheAuthorsAndTheAddressForTranslations)
{
    const auto& rows = BuiltInAboutTexts();
    for (std::size_t language = 0; language < 3; ++language) {
        std::string page;
        for (std::size_t row = 0; row < quadrivia::kAboutShownRows; ++row)
            page += std::string(rows[row][language]) + "\n";
        EXPECT_NE(page.find("Chiara Rinaldi & Marco"), std::string::npos) << kLanguageNames[language];
        EXPECT_NE(page.find(quadrivia::project::kEmail), std::string::npos) << kLanguageNames[language];
    }
}

} // namespace
