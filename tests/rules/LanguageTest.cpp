#include "rules/common/Language.h"

#include <gtest/gtest.h>

using ravel::LocaleEnvironment;
using ravel::languageTag;
using ravel::preferredLanguages;

using Tags = std::vector<std::string>;

TEST(Language, LocaleNamesBecomeTheGamesTags)
{
    const struct {
        const char* locale;
        const char* tag;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"}, {"de_AT@euro", "de"}, {"DE_ch", "de"},
        {"fr_CA.utf8", "fr"},  {"es_MX", "es"}, {"ja_JP.eucJP", "ja"}, {"ar_EG.UTF-8", "ar"},
        {"pt_BR.UTF-8", "pt_BR"}, {"pt_PT", "pt_BR"}, {"pt", "pt_BR"},
        {"en_GB.UTF-8", "en"},
        // Not a language the game speaks, or no language at all.
        {"nl_NL.UTF-8", ""}, {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}, {"", ""}, {"_DE", ""}, {"@", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageTag(c.locale), c.tag) << c.locale;
}

TEST(Language, EnvironmentGivesAnOrderedListEndingInEnglish)
{
    const struct {
        LocaleEnvironment env; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Tags expected;
    } cases[] = {
        {{"", "", "", ""}, {"en"}},
        {{"", "", "", "de_DE.UTF-8"}, {"de", "en"}},
        {{"", "", "", "en_US.UTF-8"}, {"en"}},
        {{"", "", "", "nl_NL.UTF-8"}, {"en"}},
        // The first set of LC_ALL, LC_MESSAGES, LANG names the locale; the others are not read.
        {{"", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}, {"fr", "en"}},
        {{"", "", "ja_JP.UTF-8", "de_DE.UTF-8"}, {"ja", "en"}},
        // LANGUAGE's preferences come first, in order, unknown ones skipped, without repeats.
        {{"pt_BR:ar:de", "", "", "de_DE.UTF-8"}, {"pt_BR", "ar", "de", "en"}},
        {{"nl:de::fr", "", "", "es_ES.UTF-8"}, {"de", "fr", "es", "en"}},
        {{"en:de", "", "", "de_DE.UTF-8"}, {"en", "de"}},
        {{"ar", "", "", "ar_EG.UTF-8"}, {"ar", "en"}},
        // A C locale turns LANGUAGE off, as the C library does.
        {{"de", "", "", "C.UTF-8"}, {"en"}},
        {{"de", "POSIX", "", "fr_FR"}, {"en"}},
        {{"de", "", "", ""}, {"en"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(preferredLanguages(c.env), c.expected)
            << "LANGUAGE=" << c.env.language << " LC_ALL=" << c.env.lcAll << " LC_MESSAGES=" << c.env.lcMessages
            << " LANG=" << c.env.lang;
}
