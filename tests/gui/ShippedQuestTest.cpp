// Plays shipped quests with mouse drags, following the solver's moves: the whole of the first
// quest, and the first puzzle of the expert quest.
#include "GameFixture.h"

#include "rules/puzzle/Solver.h"
#include "rules/quests/PlayerData.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace ravel;
using namespace ravel::testing;

namespace {

// Plays puzzle p of the open quest with mouse drags along the solver's moves, up to the win
// picture and back to the map.
class ShippedQuestTest : public GameTest {
protected:
    void copyShipped(std::initializer_list<const char*> names)
    {
        const QString shipped = QStringLiteral(RAVEL_BUILD_DIR) + "/data/";
        for (const char* name : names)
            ASSERT_TRUE(QFile::copy(shipped + name, QString::fromStdString(data(name)))) << name;
    }

    void solveWithDrags(int p)
    {
        const auto record = parseRecord(form->puzzleRecords[static_cast<size_t>(p - 1)]);
        ASSERT_TRUE(record);
        const SolveResult result = solve(*record);
        ASSERT_TRUE(result.solved());
        ASSERT_EQ(result.minimumMoves, record->minimumMoves);

        form->step_Click(p);
        finishBuildUp();
        // Blocks of each array are created in record order.
        std::vector<BlockWidget*> widgetOf;
        size_t h = 1, v = 1;
        for (const BlockSpec& b : record->blocks)
            widgetOf.push_back(kindInfo(b.kind)->horizontal ? form->block[h++] : form->blockv[v++]);

        for (const SolverMove& m : result.moves) {
            ASSERT_TRUE(form->winimage->isHidden());
            const bool horizontal = kindInfo(m.kind)->horizontal;
            const int cells = horizontal ? (m.to % 6 - m.from % 6) : (m.to / 6 - m.from / 6);
            BlockWidget* w = widgetOf[static_cast<size_t>(m.block)];
            drag(w, horizontal ? cells * 50 : 0, horizontal ? 0 : cells * 50, 5);
            if (!form->winimage->isHidden())
                break; // the last move won: the blocks are gone
            ASSERT_EQ(horizontal ? w->x() : w->y(),
                      horizontal ? 35 + 50 * (m.to % 6) : 25 + 50 * (m.to / 6));
        }
        if (result.moves.empty()) // already at the exit: one release of the target wins
            drag(form->block.size() > 1 ? form->block[1] : form->blockv[1], 0, 0);
        ASSERT_FALSE(form->winimage->isHidden());
        EXPECT_EQ(form->MovesLbl->text().toInt(), record->minimumMoves);
        form->winimage_Click();
        for (int i = 0; i < 10 && form->StepTime.enabled(); ++i)
            form->StepTime_Timer();
    }
};

} // namespace

TEST_F(ShippedQuestTest, QuestOnePlayedToItsReward)
{
    copyShipped({"pyxdat1.dll", "Q_1.pyx"});
    start();
    form->inputExpBox->setText("Tester");
    form->ButCreateExp_Click();
    ASSERT_EQ(form->currentExplorer, 1);

    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->QuestBox_Click(1);
    const int n = static_cast<int>(form->puzzleRecords.size());
    ASSERT_GE(n, 18);

    for (int p = 1; p <= n; ++p) {
        SCOPED_TRACE("puzzle " + std::to_string(p));
        solveWithDrags(p);
        if (HasFatalFailure())
            return;
    }
    // The last solve completed the quest: the goal flashes into its reached look and the reward shows.
    for (int i = 0; i < 15 && form->TimerWin.enabled(); ++i)
        form->TimerWin_Timer();
    EXPECT_TRUE(form->goalShowsReached());
    EXPECT_FALSE(form->board->isHidden());
    EXPECT_FALSE(form->board->picture().isNull());

    const auto lines = readLines(data("player.dat")).value();
    ASSERT_EQ(lines.size(), 2u);
    for (int p = 1; p <= n; ++p) {
        const std::string key = puzzleKey(1, p);
        EXPECT_NE(lines[0].find("," + key + ";"), std::string::npos) << key;
        EXPECT_TRUE(lineHasPuzzle(lines[1], key)) << key;
    }
    EXPECT_EQ(lines[1].rfind("Tester,", 0), 0u);
}

// The expert quest sits on the second page of the list; its first puzzle, over 40 moves, is
// played out by drags like the others.
TEST_F(ShippedQuestTest, QuestFiveFirstPuzzlePlayedOut)
{
    copyShipped({"pyxdat1.dll", "Q_1.pyx", "Q_2.pyx", "Q_3.pyx", "Q_4.pyx", "Q_5.pyx"});
    start();
    form->inputExpBox->setText("Tester");
    form->ButCreateExp_Click();
    form->ButStartGame_Click();
    form->ButHelpPlay_Click();
    form->ButMoreQuests_Click();
    form->QuestBox_Click(2);
    ASSERT_EQ(form->currentQuest, 5);
    ASSERT_EQ(form->puzzleRecords.size(), 24u);
    const auto first = parseRecord(form->puzzleRecords[0]);
    ASSERT_TRUE(first);
    EXPECT_GE(first->minimumMoves, 40);

    solveWithDrags(1);
    if (HasFatalFailure())
        return;
    const auto lines = readLines(data("player.dat")).value();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lineHasPuzzle(lines[1], puzzleKey(5, 1)));
    EXPECT_FALSE(lineHasPuzzle(lines[1], puzzleKey(5, 2)));
}
