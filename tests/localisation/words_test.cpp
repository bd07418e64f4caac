#include "localisation/picture_texts.h"
#include "localisation/words.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace
{

using namespace quadrivia;

enum class Probe : std::size_t { Short, Long, Filled };

// A small table that shows the rules every table of words follows.
constexpr WordSource<Probe, 3> kProbe { 6,
    { {
        { "sì", "yes", "oui" },
        { "abbastanza lungo", "long enough", "assez long" },
        { nullptr, nullptr, nullptr },
    } } };

TEST(WordTable, BuiltInCellsAreWindows1252CutToTheTablesCapacity)
{
    const WordTable<Probe, 3> table(kProbe, LoadedColumn::Empty);
    EXPECT_EQ(table.capacity(), 6u);
    EXPECT_EQ(table.get(Probe::Short, Italian), "s\xEC");
    EXPECT_EQ(table.get(Probe::Long, English), "long e");
    EXPECT_EQ(table.get(Probe::Long, French), "assez ");
    EXPECT_EQ(table.get(Probe::Filled, English), ""); // left for its owner to fill
}

TEST(WordTable, TheLoadedColumnIsEmptyOrEnglishAsTheTableSays)
{
    const WordTable<Probe, 3> fromFile(kProbe, LoadedColumn::Empty);
    const WordTable<Probe, 3> english(kProbe, LoadedColumn::English);
    EXPECT_EQ(fromFile.get(Probe::Short, Loaded), "");
    EXPECT_EQ(english.get(Probe::Short, Loaded), "yes");
    EXPECT_EQ(english.get(Probe::Long, Loaded), "long e");
}

TEST(WordTable, StoresAreCutAndReadsOutsideTheTableRefused)
{
    WordTable<Probe, 3> table(kProbe, LoadedColumn::Empty);
    table.store(Probe::Filled, Loaded, "\xE9l\xE8ves du lyc\xE9\x65");
    EXPECT_EQ(table.get(Probe::Filled, Loaded), "\xE9l\xE8ves ");
    EXPECT_EQ(table.get(Probe::Filled, Italian), ""); // only the cell stored into changes
    EXPECT_THROW((void)table.get(Probe::Short, 4), std::out_of_range);
    EXPECT_THROW((void)table.get(static_cast<Probe>(3), English), std::out_of_range);
    EXPECT_THROW(table.store(Probe::Short, 7, "x"), std::out_of_range);
}

TEST(WordTable, ASourceWithoutAWindows1252FormIsRefusedLoudly)
{
    constexpr WordSource<Probe, 1> greek { 10, { { { "\xCE\xB1", "a", "a" } } } };
    EXPECT_THROW((WordTable<Probe, 1>(greek, LoadedColumn::Empty)), std::logic_error);
}

// The plot's captions came after the language files: a loaded language shows the English ones.
TEST(PictureCaptions, ExactBytesAndEnglishForALoadedLanguage)
{
    EXPECT_EQ(PictureCaption(PictureText::SavePicture, Italian), "&Salva immagine\x85");
    EXPECT_EQ(PictureCaption(PictureText::CopyPicture, French), "&Copier l'image");
    for (const PictureText row : { PictureText::CopyPicture, PictureText::SavePicture }) {
        EXPECT_EQ(PictureCaption(row, Loaded), PictureCaption(row, English));
    }
    EXPECT_THROW((void)PictureCaption(PictureText::CopyPicture, 4), std::out_of_range);
}

} // namespace
