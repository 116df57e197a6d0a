// The words over quest banners and rewards: packs drawn without them get the game's words, My
// Puzzles its own; packs from before have their words in their pictures and are shown as they are.
#include "GameFixture.h"

#include "rules/quests/MyPuzzles.h"
#include "ui/app/Pictures.h"
#include "ui/quests/QuestWords.h"

using namespace ravel;
using namespace ravel::testing;

namespace {

QImage pixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(GameTest, OnlyPacksMarkedWordlessGetTheGamesWordsAndMyPuzzlesGetsItsOwn)
{
    QuestPackSpec wordless{"1,1,17,20-15", "1", 0x006400, true, "Jungle Ruins"};
    wordless.wordlessArt = true;
    questPack(1, wordless);
    questPack(2, {"1,1,17,20-15", "1", 0x006400, true, "Jungle Ruins"}); // an older pack
    // My Puzzles, made from quest 1's pack as the game makes it: it keeps the mark with the pictures.
    ASSERT_EQ(MyPuzzles(data(kMyPuzzlesFile), data("Q_1.pyx")).add({"Mine", parseRecord("2,1,17,20-15").value()}),
              MyPuzzles::Refusal::None);
    start();
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    ASSERT_EQ(game().myPuzzlesQuest(), 3);

    Pictures pictures({}, game().packs(), [] { return 1.0; });
    const QImage plainBanner = pixels(pictures.questImage(1, packs::kBannerPicture, packs::kListKind));
    const QImage plainReward = pixels(pictures.questImage(1, packs::kRewardPicture, packs::kPlainKind));
    ASSERT_FALSE(plainBanner.isNull());
    auto banner = [&](int box) { return pixels(form->questListView().box(box)->picture().toImage()); };
    auto reward = [&](int quest) {
        return pixels(QuestWords::boardPicture(pictures, game(), {false, quest, packs::kRewardPicture}, packs::kPlainKind)
                          .toImage());
    };
    struct Case {
        int quest;
        bool words;
    } cases[] = {{1, true}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        EXPECT_EQ(banner(c.quest) != plainBanner, c.words);
        EXPECT_EQ(reward(c.quest) != plainReward, c.words);
    }
    // My Puzzles' banner and reward say its own name, not quest 1's.
    EXPECT_NE(banner(3), banner(1));
    EXPECT_NE(reward(3), reward(1));
    EXPECT_EQ(QuestWords::banner(game(), 3).title, "My Puzzles");
    EXPECT_TRUE(QuestWords::banner(game(), 3).label.isEmpty());
    EXPECT_EQ(QuestWords::banner(game(), 1).label, "QUEST 1");
    EXPECT_EQ(QuestWords::reward(game(), 1).caption, "Jungle Ruins complete");
}

// Words drawn for the window's ratio: at 2x the words have detail of their own, not the 1x words
// doubled, and the picture keeps its size on the window.
TEST(QuestWordsPictures, AreDrawnAtTheWindowsRatio)
{
    QImage plain(packs::kBannerSize.width, packs::kBannerSize.height, QImage::Format_RGB32);
    plain.fill(QColor(0, 100, 0));
    const BannerWords words{"QUEST 1", "Jungle Ruins"};
    const QImage once = bannerWithWords(plain, words, 1);
    const QImage twice = bannerWithWords(plain, words, 2);
    EXPECT_EQ(once.size(), plain.size());
    EXPECT_EQ(twice.size(), plain.size() * 2);
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(plain.size()));
    const QImage doubled = pixels(once).scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sharp = pixels(twice);
    long differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += qGray(sharp.pixel(x, y)) / 32 != qGray(doubled.pixel(x, y)) / 32;
    EXPECT_GT(differing, 300);
}

// The fitting rule over a table of words: full size when they fit, smaller down to a floor, then
// two lines; never outside the box, however long.
TEST(QuestWordsPictures, FitTheirBoxesSmallerThenOnTwoLines)
{
    struct Case {
        QString title;
        int lines;
        bool fullSize;
    } cases[] = {
        {"Jungle Ruins", 1, true},
        {"Ruines de la jungle", 1, false},
        {"The Very Long Road Through the Sunken Jungle Ruins", 2, false},
        {QString::fromUtf8("ジャングルの奥深くに眠る古代遺跡と黄金の神殿"), 2, false},
        {"Supercalifragilisticexpialidociousnessitudeofthings", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const FittedWords title = bannerLayout({"QUEST 1", c.title})[1];
        EXPECT_EQ(title.lines.size(), c.lines);
        EXPECT_EQ(title.font.pixelSize() == 27, c.fullSize);
        EXPECT_EQ(title.lines.join(title.lines.size() > 1 && c.title.contains(' ') ? " " : ""), c.title);
        EXPECT_TRUE(title.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(title.ink))
            << title.ink.x() << "," << title.ink.y() << " " << title.ink.width() << "x" << title.ink.height();
    }
}
