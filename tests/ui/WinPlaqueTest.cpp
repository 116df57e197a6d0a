// The win with a new record: the Best boxes show it, and the badges cover nothing on the screen.
#include "GameFixture.h"

using namespace ravel;
using namespace ravel::testing;

TEST_F(GameTest, ANewRecordShowsInTheBestBoxesAndItsBadgesCoverNothing)
{
    questPack(1, {"1,1,17,20-15"}); // the target one column short of its exit
    writeData("player.dat", "None,Q1-1;9;3,\r\n");
    start();
    playPuzzle(1, 1);
    EXPECT_EQ(text("MovesBestLbl"), "3");
    game().pressBlock(Axis::Horizontal, 1, 1);
    advance(5000);
    game().releaseBlock(Axis::Horizontal, 1, 4);
    ASSERT_FALSE(hidden("winimage"));
    EXPECT_EQ(text("MovesBestLbl"), "1");
    EXPECT_EQ(text("TimeBestLbl"), "0:05");

    QWidget* client = find("client");
    auto onClient = [client](QWidget* w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
    for (const char* badge : {"RecordTimeImg", "RecordMovesImg"}) {
        ASSERT_FALSE(hidden(badge)) << badge;
        const QRect b = onClient(find(badge));
        for (const char* other : {"QuestBox0", "QuestPartImg", "PuzLbl", "MovesLbl", "MovesBestLbl", "TimeLbl",
                                  "TimeBestLbl", "ButNewQuest", "ButToMap", "ButReset", "winimage", "target",
                                  "RecordTimeImg", "RecordMovesImg", "Plaque_start", "MinimumLbl", "WinKeysLbl"}) {
            QWidget* w = find(other);
            if (other == std::string_view(badge) || !w->isVisibleTo(form.get()))
                continue;
            EXPECT_FALSE(b.intersects(onClient(w))) << badge << " covers " << other;
        }
        // Drawn over the board, not under it.
        const QWidget* top = client->childAt(b.center());
        EXPECT_EQ(top, find(badge)) << badge << " lies under " << (top ? top->objectName().toStdString() : "");
    }
    // The map takes them away.
    game().winimage_Click();
    EXPECT_TRUE(hidden("RecordTimeImg") && hidden("RecordMovesImg"));
}
