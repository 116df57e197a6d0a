// What a screen reader meets: the accessible tree of every screen (names, nothing of a covered or
// hidden screen reported as showing, no internal names) and the events it hears as the keyboard
// moves and the game goes on, recorded with Qt's accessibility update handler.
#include "GameFixture.h"

#include "ui/app/Accessibility.h"
#include "ui/app/Announcer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSet>

using namespace ravel;
using namespace ravel::testing;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name; // the object's name as the event went out
    QAccessible::State state;
};

std::vector<Heard>* g_heard = nullptr;

void hear(QAccessibleEvent* e)
{
    if (!g_heard)
        return;
    QAccessibleInterface* a = e->accessibleInterface();
    g_heard->push_back({e->type(), e->object(), a ? a->text(QAccessible::Name) : QString(),
                        a ? a->state() : QAccessible::State()});
}

class AccessibilityTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        g_heard = &heard;
        setAccessibleEventSpy(hear);
    }
    void TearDown() override
    {
        GameTest::TearDown();
        setAccessibleEventSpy({});
        g_heard = nullptr;
    }
    void startActive()
    {
        start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QWidget* to = form->focusWidget() ? form->focusWidget() : form.get();
        QTest::keyClick(to, Qt::Key(k), mods);
    }

    // Every fault of the tree as it stands, one line each. `covered`: elements whose parts must not
    // be reported as showing on this screen.
    QStringList treeFaults(const QStringList& covered)
    {
        QSet<QString> internal;
        for (QObject* o : form->findChildren<QObject*>())
            if (!o->objectName().isEmpty())
                internal << o->objectName();
        QStringList faults;
        shown.clear();
        walk(QAccessible::queryAccessibleInterface(form.get()), covered, internal, faults, 0);
        return faults;
    }
    void walk(QAccessibleInterface* a, const QStringList& covered, const QSet<QString>& internal, QStringList& faults,
              int depth)
    {
        ASSERT_NE(a, nullptr);
        ASSERT_LT(depth, 30);
        const QString name = a->text(QAccessible::Name);
        const QObject* o = a->object();
        const QString what = o ? QString("%1 %2").arg(o->metaObject()->className(), o->objectName()) : "?";
        const bool showing = !a->state().invisible;
        if (showing) {
            shown << name;
            if (name.trimmed().isEmpty())
                faults << "nameless: " + what;
            if (internal.contains(name))
                faults << "internal name: " + what + " \"" + name + "\"";
            if (auto* w = qobject_cast<const QWidget*>(o); w && w != form.get()) {
                if (!w->isVisibleTo(form.get()))
                    faults << "hidden but showing: " + what;
                for (const QString& c : covered)
                    if (QWidget* cw = find(c); cw && (cw == w || cw->isAncestorOf(w)))
                        faults << "covered but showing: " + what + " under " + c;
            }
        }
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* c = a->child(i);
            if (!c) {
                faults << "missing child " + QString::number(i) + " of " + what;
                continue;
            }
            EXPECT_EQ(a->indexOfChild(c), i) << what.toStdString();
            walk(c, covered, internal, faults, depth + 1);
        }
    }

    // The events heard since the last call, of one type, for one object (any object: nullptr).
    std::vector<Heard> take(QAccessible::Event type, QObject* object = nullptr)
    {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.type == type && (!object || h.object == object))
                out.push_back(h);
        return out;
    }
    // What the game said to a screen reader since the last call.
    QStringList said()
    {
        QStringList out;
        const QObject* announcer = &form->announcer();
        for (const Heard& h : heard)
            if (h.type == QAccessible::NameChanged && h.object == announcer)
                out << h.name;
        heard.clear();
        return out;
    }
    QWidget* focusedPart(QWidget* panel)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel)->focusChild();
        return a && a->object() ? qobject_cast<QWidget*>(a->object()) : nullptr;
    }

    std::vector<Heard> heard;
    QStringList shown; // the names reported as showing by the last walk
};

// Target 20-12 (row 3, columns 1-2 counted from 1), a vertical 13-3 in column 4 rows 1-3, a
// horizontal 2-20 in row 4 columns 3-4; then a puzzle one move from its exit, with a record to beat.
const char* kPuzzle = "1,9,17,20-12,13-3,2-20";
const char* kOneMove = "1,1,17,20-15";

} // namespace

TEST_F(AccessibilityTest, EachScreenShowsOnlyItsOwnNamedNodes)
{
    QuestPackSpec spec{std::string(kPuzzle) + ";" + kOneMove};
    spec.title = "Jungle Ruins";
    questPack(1, spec);
    startActive();

    const QStringList title = {"helppic", "QuestPic", "map", "board", "ButReset", "ButToMap", "ButNewQuest",
                               "MovesLbl", "TimeLbl"};
    EXPECT_EQ(treeFaults(title), QStringList{}) << "title";
    EXPECT_TRUE(shown.contains("Play"));
    EXPECT_FALSE(shown.join("|").contains("click for another"));
    EXPECT_TRUE(shown.contains("New Explorer name")) << shown.join("|").toStdString();

    game().ButStartGame_Click();
    EXPECT_EQ(treeFaults({"UserPic", "QuestPic", "map", "board", "MovesLbl"}), QStringList{}) << "help";
    EXPECT_TRUE(shown.contains("How to Play"));

    game().ButHelpPlay_Click();
    EXPECT_EQ(treeFaults({"UserPic", "helppic", "map", "board"}), QStringList{}) << "quest list";
    EXPECT_TRUE(shown.contains("Quest 1: Jungle Ruins"));
    EXPECT_TRUE(shown.contains("Select a Quest"));
    EXPECT_FALSE(shown.join("|").contains("Quest 0"));

    game().QuestBox_Click(1);
    EXPECT_EQ(treeFaults({"UserPic", "helppic", "QuestPic", "board"}), QStringList{}) << "map";
    EXPECT_TRUE(shown.contains("Puzzle 1, easy, not solved"));

    game().step_Click(1);
    finishBuildUp();
    EXPECT_EQ(treeFaults({"UserPic", "helppic", "QuestPic", "map"}), QStringList{}) << "puzzle";
    EXPECT_TRUE(shown.contains("Exit, at the right end of row 3"));
    game().PauseGame();
    EXPECT_EQ(treeFaults({"UserPic", "helppic", "QuestPic", "map", "board"}), QStringList{}) << "paused";
    EXPECT_TRUE(hidden("board"));
}

TEST_F(AccessibilityTest, TheKeyboardsChoiceIsFocusedSelectedAndSolvedStonesAreChecked)
{
    questPack(1, {std::string(kPuzzle) + ";" + kOneMove});
    writeData("player.dat", "None,\r\nAnn,Q1-1,\r\n");
    writeData("curpl.dat", "1\r\n");
    startActive();
    game().ButStartGame_Click();
    key(Qt::Key_Return);
    ASSERT_FALSE(hidden("QuestPic"));

    // The quest list's ring: a focus event for the banner, which reads as focused and selected.
    auto focus = take(QAccessible::Focus, find("QuestBox1"));
    ASSERT_FALSE(focus.empty());
    EXPECT_TRUE(focus.back().state.focused && focus.back().state.selected);
    EXPECT_EQ(focusedPart(find("QuestPic")), find("QuestBox1"));
    heard.clear();
    key(Qt::Key_Return);
    ASSERT_FALSE(hidden("map"));

    // The map starts on the first unsolved puzzle; the solved one reads as checked.
    EXPECT_FALSE(take(QAccessible::Focus, find("step2")).empty());
    QAccessibleInterface* solved = QAccessible::queryAccessibleInterface(find("step1"));
    EXPECT_TRUE(solved->state().checkable && solved->state().checked);
    EXPECT_EQ(solved->text(QAccessible::Name), "Puzzle 1, easy, solved");
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(find("step2"))->state().checked);
    heard.clear();
    key(Qt::Key_Left);
    EXPECT_FALSE(take(QAccessible::Focus, find("step1")).empty());
    EXPECT_EQ(focusedPart(find("map")), find("step1"));

    // The board: each Tab to a block is heard, and the block reads as focused, then picked up.
    key(Qt::Key_Return);
    finishBuildUp();
    ASSERT_EQ(form->focusWidget(), find("board"));
    heard.clear();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    focus = take(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].object, blockv(1));
    EXPECT_EQ(focus[1].object, block(1));
    EXPECT_EQ(focus[1].name, "Explorer block, row 3, columns 1 to 2, can move right");
    EXPECT_TRUE(focus[1].state.focused && focus[1].state.selected && !focus[1].state.pressed);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(blockv(1))->state().focused);
    EXPECT_EQ(focusedPart(find("board")), block(1));
    key(Qt::Key_Space);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(block(1))->state().pressed);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(block(1))->text(QAccessible::Name).endsWith(", picked up"));
}

TEST_F(AccessibilityTest, MovesUndoRedoPauseHintWinAndRecordAreSaid)
{
    questPack(1, {std::string(kPuzzle) + ";" + kOneMove});
    writeData("player.dat", "None,Q1-2;9;3,\r\n");
    startActive();
    playPuzzle(1, 1);
    said();

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(form->focusedBlock(), block(1));
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(said(), (QStringList{"Picked up Explorer block, row 3, columns 1 to 2", "row 3, columns 2 to 3",
                                   "Explorer block moved one cell right, to row 3, columns 2 to 3. Moves 1"}));
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    EXPECT_EQ(said(), (QStringList{"Picked up Explorer block, row 3, columns 2 to 3",
                                   "Put down Explorer block, row 3, columns 2 to 3"}));
    // A mouse press and a release where it was is not a pick-up and a put-down.
    game().pressBlock(Axis::Horizontal, 1, 1);
    game().releaseBlock(Axis::Horizontal, 1, 1);
    EXPECT_EQ(said(), QStringList{});
    game().UndoMove();
    EXPECT_EQ(said(), QStringList{"Undone: Explorer block back one cell left, to row 3, columns 1 to 2. Moves 0"});
    game().RedoMove();
    EXPECT_EQ(said(), QStringList{"Redone: Explorer block moved one cell right, to row 3, columns 2 to 3. Moves 1"});
    key(Qt::Key_P);
    EXPECT_EQ(said(), QStringList{"Paused"});
    key(Qt::Key_P);
    EXPECT_EQ(said(), QStringList{"Going on"});

    // The hint: the move in words beside the words the board shows, which stay as they are.
    dialogs.answers = {true};
    key(Qt::Key_H);
    ASSERT_TRUE(form->hintShown());
    const QString shownText = text("HintLbl");
    EXPECT_FALSE(shownText.contains("Move"));
    const QStringList hint = said();
    ASSERT_EQ(hint.size(), 1);
    EXPECT_TRUE(hint[0].startsWith("Hint: Move the block at ")) << hint[0].toStdString();
    EXPECT_TRUE(hint[0].endsWith(". " + shownText)) << hint[0].toStdString();
    const QString label = QAccessible::queryAccessibleInterface(find("HintLbl"))->text(QAccessible::Name);
    EXPECT_EQ("Hint: " + label, hint[0]);

    // The second puzzle, one move from its exit, beats its record of 3 moves and 9 seconds.
    dialogs.answers = {true};
    game().ButToMap_Click();
    ASSERT_FALSE(hidden("map"));
    game().step_Click(2);
    finishBuildUp();
    said();
    game().pressBlock(Axis::Horizontal, 1, 1);
    advance(5000);
    game().releaseBlock(Axis::Horizontal, 1, 4);
    ASSERT_FALSE(hidden("winimage"));
    EXPECT_EQ(treeFaults({"UserPic", "helppic", "QuestPic", "map"}), QStringList{}) << "win";
    EXPECT_TRUE(shown.contains("New record: fewest moves"));
    // A mouse drag picks nothing up by the keyboard: only its move and the win are said.
    EXPECT_EQ(said(), (QStringList{"Puzzle solved in 1 move and 5 seconds. New record: fewest moves. New record: best time"}));
}

TEST_F(AccessibilityTest, TheExplorerListSaysItsNameAndChoiceAndEveryPartCanBePressed)
{
    questPack(1, {std::string(kPuzzle) + ";" + kOneMove});
    writeData("player.dat", "None,\r\nAnn,\r\n");
    writeData("curpl.dat", "1\r\n");
    startActive();

    // Heard as what it is and who is chosen, not by the chosen name alone.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(find("ComboSelectExp"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Name), "Explorer: Ann");
    EXPECT_EQ(list->text(QAccessible::Value), "Ann");
    ASSERT_TRUE(list->actionInterface());
    EXPECT_TRUE(list->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // From the title to a block, by each part's default action alone.
    auto press = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a && a->actionInterface()) << w->objectName().toStdString();
        ASSERT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << w->objectName().toStdString();
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    press(find("ButStartGame"));
    ASSERT_FALSE(hidden("helppic"));
    press(find("ButHelpPlay"));
    ASSERT_FALSE(hidden("QuestPic"));
    press(find("QuestBox1"));
    ASSERT_FALSE(hidden("map"));
    press(find("step1"));
    finishBuildUp();
    ASSERT_FALSE(hidden("board"));
    press(block(1));
    EXPECT_TRUE(form->blockPickedUp());
    EXPECT_EQ(form->focusedBlock(), block(1));
    press(block(1));
    EXPECT_FALSE(form->blockPickedUp());
}
