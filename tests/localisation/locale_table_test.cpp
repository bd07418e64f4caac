// The table from the user's locale to the start language.
#include "localisation/locale_table.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quadrivia
{
namespace
{

// Checks the way from a user's locale to the start language: a tag such as it_CH names an
// identifier, and an identifier leads to a language or to none. The tag cases go the whole way and
// read LanguageIndex from the state; the identifier cases call the second step alone. The plain
// tests at the end pin the first step and show that a failed match changes nothing. A case's name
// becomes part of the gtest name, so it must be unique within its table.
struct TagCase {
    const char* name;
    const char* tag;
    std::uint8_t language;
};

class LocaleTagTest : public ::testing::TestWithParam<TagCase>
{
};

TEST_P(LocaleTagTest, StartsInTheLocalesLanguage)
{
    // A fresh state already stands at English, so a row expecting English passes whether its tag
    // matched or not. The identifier table below tells the two apart.
    LocalisationState state;
    LanguageFromLocale(state, GetParam().tag);
    EXPECT_EQ(state.LanguageIndex, GetParam().language);
}

// Language and country are needed together, so "it" alone is not Italian. An encoding or modifier
// after them is dropped.
INSTANTIATE_TEST_SUITE_P(Tags, LocaleTagTest,
    ::testing::Values(TagCase { "ItalianItaly", "it_IT", Italian },
        TagCase { "ItalianSwitzerland", "it_CH", Italian }, TagCase { "EnglishUS", "en_US", English },
        TagCase { "EnglishIreland", "en_IE", English }, TagCase { "FrenchCanada", "fr_CA", French },
        TagCase { "FrenchLuxembourg", "fr_LU", French }, TagCase { "SpanishSpain", "es_ES", SpanishRequest },
        TagCase { "SpanishMexico", "es_MX", SpanishRequest },
        TagCase { "SpanishPuertoRico", "es_PR", SpanishRequest },
        TagCase { "PortugueseBrazil", "pt_BR", PortugueseRequest },
        TagCase { "PortuguesePortugal", "pt_PT", PortugueseRequest },
        TagCase { "GermanAustria", "de_AT", GermanRequest },
        TagCase { "GermanLiechtenstein", "de_LI", GermanRequest },
        TagCase { "DutchIsEnglish", "nl_NL", English }, TagCase { "FrenchMonacoIsEnglish", "fr_MC", English },
        TagCase { "EnglishJamaicaIsEnglish", "en_JM", English },
        TagCase { "ItalianSanMarinoIsEnglish", "it_SM", English },
        TagCase { "JapaneseIsEnglish", "ja_JP", English },
        TagCase { "LanguageAloneIsEnglish", "it", English }, TagCase { "CLocaleIsEnglish", "C", English },
        TagCase { "NoLocaleIsEnglish", "", English },
        TagCase { "EncodingIgnored", "pt_BR.UTF-8", PortugueseRequest },
        TagCase { "ModifierIgnored", "de_DE@euro", GermanRequest },
        TagCase { "HyphenatedTag", "it-CH", Italian }),
    [](const auto& info) { return std::string(info.param.name); });

struct IdCase {
    const char* name;
    std::uint32_t id;
    // None means that no start language claims the identifier, which is a different answer from
    // English.
    std::optional<std::uint8_t> language;
};

class LocaleIdTest : public ::testing::TestWithParam<IdCase>
{
};

TEST_P(LocaleIdTest, MatchesTheWholeIdentifier)
{
    EXPECT_EQ(LanguageForLocaleId(GetParam().id), GetParam().language);
}

// The full 32 bits count: 0x00010407 ends in 0x0407 but is another identifier. Sharing the low ten
// bits is not enough either: 0x080C is French, 0x180C is nothing.
INSTANTIATE_TEST_SUITE_P(Identifiers, LocaleIdTest,
    ::testing::Values(IdCase { "Dutch", 0x0413, std::nullopt },
        IdCase { "FrenchMonaco", 0x180C, std::nullopt }, IdCase { "EnglishJamaica", 0x2009, std::nullopt },
        IdCase { "ItalianSwitzerland", 0x0810, Italian }, IdCase { "EnglishSouthAfrica", 0x1C09, English },
        IdCase { "FrenchBelgium", 0x080C, French },
        IdCase { "SpanishTraditionalSort", 0x040A, SpanishRequest },
        IdCase { "SpanishModernSort", 0x0C0A, SpanishRequest },
        IdCase { "PortugueseBrazil", 0x0416, PortugueseRequest },
        IdCase { "GermanLuxembourg", 0x1007, GermanRequest },
        IdCase { "GermanPhoneBookSort", 0x00010407, std::nullopt },
        IdCase { "ItalianWithSortOrder", 0x00010410, std::nullopt }, IdCase { "Zero", 0, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleTable, SpainTakesTheModernSortOrder)
{
    EXPECT_EQ(LocaleIdFromTag("es_ES"), 0x0C0Au);
}

TEST(LocaleTable, TagsNameTheirIdentifiers)
{
    EXPECT_EQ(LocaleIdFromTag("it_CH"), 0x0810u);
    EXPECT_EQ(LocaleIdFromTag("es_MX"), 0x080Au);
    EXPECT_EQ(LocaleIdFromTag("pt_BR"), 0x0416u);
    // Jamaica has an identifier, but 0x2009 leads to no language: en_JM stays English because of
    // the second step.
    EXPECT_EQ(LocaleIdFromTag("en_JM"), 0x2009u);
    EXPECT_EQ(LocaleIdFromTag("xx_YY"), std::nullopt);
}

TEST(LocaleTable, ANonMatchingIdentifierLeavesTheLanguageAlone)
{
    LocalisationState state;
    LanguageFromLocale(state, 0x0413u);
    EXPECT_EQ(state.LanguageIndex, English);
    LanguageFromLocale(state, kDefaultLocaleId);
    EXPECT_EQ(state.LanguageIndex, English);
}

} // namespace
} // namespace quadrivia
