// The instructions a player of each language is shown, with English when there is no translation.
#include "rules/common/Instructions.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ravel;

TEST(Instructions, TheTranslationForThePlayersLanguageElseEnglish)
{
    ravel::testing::TempDir dir;
    ASSERT_TRUE(dir.valid());
    for (const char* name : {"readme.txt", "readme.de.txt", "readme.pt_BR.txt", "readme.ja.txt"})
        std::ofstream(dir.path() + "/" + name) << name;
    std::filesystem::create_directory(dir.path() + "/readme.fr.txt"); // not a file
    const std::string english = dir.path() + "/readme.txt";
    const struct {
        const char* tag;
        const char* file;
    } cases[] = {
        {"de", "readme.de.txt"},        {"de_AT.UTF-8", "readme.de.txt"}, {"pt_BR", "readme.pt_BR.txt"},
        {"pt-BR", "readme.pt_BR.txt"},  {"pt_PT", "readme.txt"},          {"ja_JP.eucJP", "readme.ja.txt"},
        {"fr", "readme.txt"},           {"en", "readme.txt"},             {"", "readme.txt"},
        {"C", "readme.txt"},            {"../de", "readme.txt"},          {"de/../../x", "readme.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(instructionsFor(english, c.tag), dir.path() + "/" + c.file) << c.tag;
}
