// Quest texts in the player's language: the tag-to-language table, string tables written once per
// language, the reader's fallback to English, and older packs of one language.
#include "rules/game/QuestPacks.h"
#include "rules/packs/PackLanguages.h"
#include "rules/packs/PeResources.h"
#include "rules/packs/PackStrings.h"
#include "rules/packs/PeWriter.h"
#include "rules/packs/QuestPackCopy.h"
#include "rules/packs/QuestPackLayout.h"
#include "testing/GameOnDisk.h"
#include "testing/QuestPackFixture.h"

#include <gtest/gtest.h>

using namespace ravel;
using namespace ravel::pe;
using ravel::packs::languageId;

namespace {

constexpr std::uint16_t kDe = 0x0407, kFr = 0x040C, kJa = 0x0411, kAr = 0x0401, kPtBr = 0x0416;

std::string read(const ResourceModule& m, std::uint32_t id, std::uint16_t language)
{
    auto s = loadString(m, id, language);
    return s ? utf16ToUtf8(*s) : "<none>";
}

TEST(PackLanguages, TagsFromTheGameAndFromTheDesktop)
{
    const struct {
        const char* tag;
        std::optional<std::uint16_t> id;
    } cases[] = {
        {"en", 0x0409},          {"de", kDe},          {"fr", kFr},           {"es", 0x0C0A},
        {"pt_BR", kPtBr},        {"ja", kJa},          {"ar", kAr},           {"de_DE.UTF-8", kDe},
        {"pt-BR", kPtBr},        {"PT_br", kPtBr},     {"fr_CA@euro", 0x0C0C}, {"es_AR", 0x0C0A},
        {"pt_PT", 0x0816},       {"pt", 0x0816},       {"ja_JP.eucJP", kJa},  {"en_GB", 0x0809},
        {"", std::nullopt},      {"C", std::nullopt},  {"POSIX", std::nullopt}, {"it_IT", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageId(c.tag), c.id) << c.tag;
    // Every shipped tag comes back from its number.
    for (const auto& l : packs::packLanguages())
        EXPECT_EQ(packs::languageTag(l.langId), l.tag);
    EXPECT_EQ(packs::languageTag(0x0816), "0x0816");
}

// A pack with every shipped language: each reads its own, and strings held in English only are
// there in every language.
TEST(PackLanguages, EachLanguageReadsItsOwnTableAndFallsBackToEnglish)
{
    const std::vector<std::pair<std::uint16_t, std::string>> titles = {
        {0x0409, "Jungle Ruins"},        {kDe, "Dschungelruinen"}, {kFr, "Ruines de la jungle"},
        {0x0C0A, "Ruinas de la selva"},  {kPtBr, "Ruínas da Selva"}, {kJa, "ジャングルの遺跡"},
        {kAr, "أطلال الغابة"},
    };
    ResourceModuleBuilder b;
    for (const auto& [language, title] : titles)
        ASSERT_TRUE(b.addStringIn(language, 2, title));
    ASSERT_TRUE(b.addString(1, "records"));   // English only
    ASSERT_TRUE(b.addStringIn(kDe, 40, "nur deutsch")); // another block, German only
    std::string why;
    EXPECT_FALSE(b.addStringIn(kDe, 2, "again", &why));
    EXPECT_EQ(why, "duplicate string 2");
    auto m = ResourceModule::fromBytes(b.build());
    ASSERT_TRUE(m);

    EXPECT_EQ(stringLanguages(*m), (std::vector<std::uint16_t>{kAr, kDe, 0x0409, kFr, kJa, kPtBr, 0x0C0A}));
    for (const auto& [language, title] : titles) {
        EXPECT_EQ(read(*m, 2, language), title) << language;
        EXPECT_EQ(read(*m, 1, language), "records") << language;
        EXPECT_EQ(loadGameString(*m, 2, language), title);
    }
    // Not shipped: English, though Arabic sorts first in the pack.
    EXPECT_EQ(read(*m, 2, 0x0410), "Jungle Ruins");
    // The same language in another region: that language.
    EXPECT_EQ(read(*m, 2, 0x0816), "Ruínas da Selva");
    EXPECT_EQ(read(*m, 2, 0x0C07), "Dschungelruinen");
    // Held by one language only: found from any.
    EXPECT_EQ(read(*m, 40, kJa), "nur deutsch");
    EXPECT_EQ(read(*m, 3, kDe), "<none>");
    EXPECT_EQ(utf16ToUtf8(*loadStringIn(*m, 2, kJa)), "ジャングルの遺跡");
    EXPECT_FALSE(loadStringIn(*m, 1, kJa));
}

TEST(PackLanguages, APackOfOneLanguageReadsAsBefore)
{
    // Written before the packs had languages (English), or by a tool that stored another one.
    for (std::uint16_t only : {std::uint16_t{0x0409}, std::uint16_t{0}, kDe}) {
        ResourceModuleBuilder b;
        ASSERT_TRUE(b.addStringIn(only, 2, "Title"));
        ASSERT_TRUE(b.addStringIn(only, 17, "x"));
        auto m = ResourceModule::fromBytes(b.build());
        ASSERT_TRUE(m);
        for (std::uint16_t asked : {std::uint16_t{0x0409}, kDe, kJa, kAr}) {
            EXPECT_EQ(read(*m, 2, asked), "Title") << only << " " << asked;
            EXPECT_EQ(read(*m, 17, asked), "x");
        }
        EXPECT_EQ(read(*m, 2, 0x0409), utf16ToUtf8(*loadString(*m, 2)));
    }
}

// Replacing the string tables keeps every other resource, its language and its bytes.
TEST(PackLanguages, StringTablesReplacedInAWholePack)
{
    std::vector<std::uint8_t> banner = ravel::testing::bmpFile(4, 2, 0x123456);
    ResourceModuleBuilder b;
    ASSERT_TRUE(b.addString(1, "list"));
    ASSERT_TRUE(b.addString(2, "Title"));
    ASSERT_TRUE(b.addRaw(ResId::fromName("CUSTOM"), 2, banner));
    auto before = ResourceModule::fromBytes(b.build());
    ASSERT_TRUE(before);

    auto tables = readStringTables(*before);
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->size(), 1u);
    (*tables)[kDe] = (*tables)[0x0409];
    (*tables)[kDe][2] = u"Titel";
    auto bytes = withStringTables(*before, *tables);
    ASSERT_TRUE(bytes);
    auto after = ResourceModule::fromBytes(*bytes);
    ASSERT_TRUE(after);
    EXPECT_EQ(read(*after, 2, kDe), "Titel");
    EXPECT_EQ(read(*after, 2, 0x0409), "Title");
    EXPECT_EQ(read(*after, 1, kDe), "list");
    auto picture = after->findData(ResId::fromName("CUSTOM"), ResId::fromNumber(2));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(std::equal(picture->begin(), picture->end(), banner.begin(), banner.end()));
    EXPECT_EQ(readStringTables(*after), tables);
}

// A pack of one's own puzzles made from a shipped pack: every language keeps its other strings and
// gets the new list and title, so the languages still hold the same strings.
TEST(PackLanguages, APackOfOnesOwnPuzzlesKeepsEveryLanguage)
{
    auto model = ResourceModule::fromBytes(ravel::testing::questPackBytes(
        {"1,1,17,20-15", "1", 0x006400, true, "Jungle Ruins", {{kDe, "Dschungelruinen"}, {kJa, "ジャングルの遺跡"}}}));
    ASSERT_TRUE(model);
    const auto record = parseRecord("1,2,17,20-12,13-3");
    ASSERT_TRUE(record);
    std::string why;
    auto bytes = packs::questPackWithPuzzles(*model, {*record}, "My Puzzles", &why);
    ASSERT_TRUE(bytes) << why;
    auto pack = ResourceModule::fromBytes(*bytes);
    ASSERT_TRUE(pack);
    EXPECT_EQ(stringLanguages(*pack), (std::vector<std::uint16_t>{kDe, 0x0409, kJa}));
    for (std::uint16_t language : stringLanguages(*pack)) {
        EXPECT_EQ(utf16ToUtf8(loadStringIn(*pack, 2, language).value_or(u"<none>")), "My Puzzles");
        EXPECT_EQ(utf16ToUtf8(loadStringIn(*pack, 1, language).value_or(u"<none>")), "1,2,17,20-12,13-3");
        EXPECT_EQ(utf16ToUtf8(loadStringIn(*pack, 100, language).value_or(u"<none>")), "1");
    }
    EXPECT_TRUE(packs::languageProblems(*readStringTables(*pack), {2}).empty());
}

// The mark of pictures without words goes wherever the pictures go: a pack of one's own made from a
// new pack has wordless pictures and says so in every language, one made from an old pack has the
// words in its pictures and no mark, so the game never writes the words twice.
TEST(PackLanguages, APackOfOnesOwnPuzzlesCarriesTheWordlessMarkOnlyWithWordlessPictures)
{
    const auto record = parseRecord("1,2,17,20-12,13-3");
    ASSERT_TRUE(record);
    for (const bool wordless : {true, false}) {
        SCOPED_TRACE(wordless ? "a new model pack" : "an old model pack");
        ravel::testing::QuestPackSpec spec{"1,1,17,20-15", "1", 0x006400, true, "Jungle Ruins", {{kDe, "Dschungelruinen"}}};
        spec.wordlessArt = wordless;
        auto model = ResourceModule::fromBytes(ravel::testing::questPackBytes(spec));
        ASSERT_TRUE(model);
        EXPECT_EQ(packs::hasWordlessArt(*model), wordless);
        std::string why;
        auto bytes = packs::questPackWithPuzzles(*model, {*record}, "My Puzzles", &why);
        ASSERT_TRUE(bytes) << why;
        auto pack = ResourceModule::fromBytes(*bytes);
        ASSERT_TRUE(pack);
        EXPECT_EQ(packs::hasWordlessArt(*pack), wordless);
        for (std::uint16_t language : stringLanguages(*pack))
            EXPECT_EQ(loadStringIn(*pack, packs::kWordlessArtString, language).has_value(), wordless) << language;
        EXPECT_TRUE(packs::languageProblems(*readStringTables(*pack), {2}).empty());
    }
}

class QuestTitlesInLanguages : public ::testing::Test, protected ravel::testing::GameOnDisk {};

// The model reads its quests in the player's language: the title and the quest itself.
TEST_F(QuestTitlesInLanguages, TheModelReadsThePlayersLanguage)
{
    ASSERT_TRUE(dir.valid());
    ravel::testing::writeQuestPack(data(packs::questPackCountName(1)),
                            {"1,1,17,20-15", "1", 0x006400, true, "Jungle Ruins", {{kDe, "Dschungelruinen"}, {kJa, "ジャングルの遺跡"}}});
    ravel::testing::writeQuestPack(data(packs::questPackCountName(2)), {"1,1,17,20-15", "1", 0x006400, true, "Old Quest"});
    start();
    EXPECT_EQ(game->packs().title(1), "Jungle Ruins");
    const struct {
        const char* tag;
        const char* first;
        const char* second;
    } cases[] = {
        {"de", "Dschungelruinen", "Old Quest"},
        {"de_AT.UTF-8", "Dschungelruinen", "Old Quest"},
        {"ja", "ジャングルの遺跡", "Old Quest"},
        {"fr", "Jungle Ruins", "Old Quest"},
        {"klingon", "Jungle Ruins", "Old Quest"},
        {"en", "Jungle Ruins", "Old Quest"},
    };
    for (const auto& c : cases) {
        game->setLanguage(c.tag);
        EXPECT_EQ(game->packs().title(1), c.first) << c.tag;
        EXPECT_EQ(game->packs().title(2), c.second) << c.tag;
    }
    // A German player plays the quest from the German table.
    game->setLanguage("de");
    EXPECT_TRUE(toPuzzle(1));
    EXPECT_EQ(game->puzzleRecords(), std::vector<std::string>{"1,1,17,20-15"});
}

} // namespace
