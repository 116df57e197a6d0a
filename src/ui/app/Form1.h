#pragma once
// The game's main window: its frame, menus and message boxes, one view per screen, and the design's
// handler names as thin delegations to the game model (rules/game/GameModel.h), which holds every
// fact the views draw.
#include "rules/common/DataLocations.h"
#include "rules/game/ResumePoint.h"
#include "rules/quests/PlayerData.h"
#include "ui/widgets/HoverButton.h"

#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace ravel {

class Announcer;
struct Unsaved;
class BlockWidget;
class BoardView;
class ClockDriver;
class Dialogs;
class FormAbout;
class FormTellAFriend;
class PuzzleEditorWindow;
class GameModel;
class GamePrompts;
class HelpView;
class MapView;
class Panel;
class Pictures;
class PlaqueView;
class QuestListView;
class DailyButton;
class RandomSource;
class RewardView;
class ScoreView;
class StatisticsWindow;
class ScreenFocus;
class ShellOpener;
class SoundLibrary;
class TimeSource;
class TitleView;
struct AccessibleInfo;
struct Spoken;
struct WindowNow;

// Services the window reaches through, so tests can control them.
struct AppServices {
    std::string programDir;        // the program's folder
    DataLocations locations;       // left empty: everything in programDir + "/data" (portable)
    Dialogs* dialogs = nullptr;
    SoundLibrary* sound = nullptr;
    RandomSource* random = nullptr;
    ShellOpener* shell = nullptr;
    // Given: the game's clock runs on this time and only a test advances it. Else the window runs
    // it on the machine's clock.
    TimeSource* time = nullptr;
    HoverButton::PointerProbe pointerProbe; // empty: the widget under the real pointer
    // The screen's area a window may take (without panels and docks); empty: the window's screen's.
    std::function<QSize()> availableArea;
    // The window shows first; the sound starts and the icon is set once it is on screen.
    bool showFirst = false;
    // Saves run on a thread of their own (the game); tests leave them in place, each done at once.
    bool savesOnWorker = false;
    // The settings line to use instead of help.dat's (a restart whose settings could not be saved).
    std::optional<std::string> settingsLine;
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(AppServices services);
    ~Form1() override;

    // The game the window shows.
    GameModel& game() { return *game_; }
    const GameModel& game() const { return *game_; }

    // ---- window frame, settings, shutdown
    // Start-up; run once before the window is shown.
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void mainmenu_Click(int index);
    void about_Click(int index);
    // Main > Statistics: the current Explorer's figures, drawn afresh each time it opens.
    void statistics_Click();
    void timermenu_Click(int index);
    void soundmenu_Click(int index);
    void musicmenu_Click(int index);
    // Normal, Large or Huge: stored, then the window restarts at that size where it was.
    void windowsizemenu_Click(int index);
    // Settings > Language: 0 follows the desktop, then gameLanguages() in order.
    void languagemenu_Click(int index);
    WindowSize windowSize() const;
    // Where the game is now, and going back there after a restart.
    ResumePoint resumePoint() const;
    void resumeAt(const ResumePoint& p);
    // Asks to continue the puzzle the current Explorer left in play, if any.
    void offerResume();
    // At start: a size saved on a larger screen that does not fit this one is replaced by the
    // largest that fits, and the window closes to start again at it (true then; nothing is shown).
    bool fitScreenAtStart();
    // Set when fitScreenAtStart closed the window: main() starts it again as it was started.
    bool restartToFit() const { return restartToFit_; }
    // Set when the window closed to come back at another size; main() starts it again.
    const std::optional<ResumePoint>& restartAt() const { return restartAt_; }
    // With restartAt: settings that could not be saved, for the new start to use and save.
    const std::optional<std::string>& restartSettings() const { return restartSettings_; }
    // Closes as a signal or the session's end asks: every save is tried, nothing is asked, and what
    // still cannot be written goes to a copy in another folder.
    void closeUnattended();
    bool shutDown() const;

    // ---- title panel, help
    void ButHelpPlay_Click();
    void CheckHelp_Click(bool checked);
    void titletext_Click(int index);
    void HoverButton_StatusChanged(int status);
    void ButStartGame_Click();
    void ComboSelectExp_Click(int index);
    void ButCreateExp_Click();
    void ButDeleteExp_Click();

    // ---- quest list and map
    void QuestBox_Click(int index);
    void ButMoreQuests_Click();
    void ButDaily_Click();
    void step_Click(int index);
    void footstep_Click(int index);
    void stepX_Click();
    void winimage_Click();
    void StepTime_Timer();
    void TimerWin_Timer();

    // ---- the puzzle screen
    void TimerPuzzleStart_Timer();
    void block_MouseDown(int index, int button, int shift, float x, float y);
    void block_MouseMove(int index, int button, int shift, float x, float y);
    void block_MouseUp(int index, int button, int shift, float x, float y);
    void blockv_MouseDown(int index, int button, int shift, float x, float y);
    void blockv_MouseMove(int index, int button, int shift, float x, float y);
    void blockv_MouseUp(int index, int button, int shift, float x, float y);
    void Timer_Timer();
    void Form_MouseDown(int button);
    void board_MouseDown(int button);
    void Plaque_start_Click();
    void Timer_plaque_Timer();
    void ButToMap_Click();
    void ButNewQuest_Click();
    void ButReset_Click();
    void UndoMove();
    void RedoMove();
    void ShowHint();
    void TimerHint_Timer();

    // ---- what the keyboard player and a screen reader meet
    // The banner (1..3) or the step (1..n, n + 1 the goal) the arrows are on; 0 for none.
    int keyChoice() const;
    bool choiceRingShown() const;
    // The block with the keyboard focus, or nothing.
    BlockWidget* focusedBlock() const;
    bool blockPickedUp() const;
    bool focusRingShown() const;
    bool hintShown() const;
    // What a screen reader hears for one of the window's widgets: empty for Qt's own answer.
    QString accessibleNameFor(QWidget* w, int* role = nullptr) const;
    // All a screen reader is told of one of the window's widgets: name, role, states, and whether
    // it is on the screen the player sees.
    AccessibleInfo accessibleInfo(QWidget* w) const;
    // What the game last said to a screen reader.
    const Announcer& announcer() const { return *announcer_; }
    // The views, for tests that look at what a screen shows.
    const BoardView& boardView() const { return *board_; }
    const MapView& mapView() const { return *map_; }
    const QuestListView& questListView() const { return *questList_; }
    const ScreenFocus& screenFocus() const { return *focus_; }

    QPointer<FormAbout> aboutWindow() const { return formAbout_; }
    QPointer<FormTellAFriend> tellAFriendWindow() const { return formTellAFriend_; }
    QPointer<PuzzleEditorWindow> puzzleEditorWindow() const { return puzzleEditor_; }
    // Opens the puzzle editor (Main menu, the quest list's Make a Puzzle button).
    void openPuzzleEditor();
    void copyPuzzleCode();
    void pasteCode();
    // A code from the clipboard or a link: checked in full, then played or added to My Puzzles as
    // the player chooses; a refusal is said and changes nothing. True when it was taken.
    bool openSharedCode(const std::string& text);
    // A code from the command line or a link: the quest list comes up first (after asking, when a
    // puzzle is in progress), then as openSharedCode.
    void openLinkedCode(const std::string& text);
    // The quest list's way into the editor, beside More Quests.
    void addMakePuzzleButton();
    // Share codes (Form1_codes.cpp): Copy Puzzle Code and Open Puzzle Code (Ctrl+V on the quest list).
    void addShareCodeMenus(QMenu* menu, QAction* before);
    std::optional<std::string> puzzleCodeShown() const;
    QPointer<StatisticsWindow> statisticsWindow() const { return statistics_; }
    // The player's own files (player.dat, curpl.dat, help.dat) and their folder.
    std::string playerDataDir() const { return services_.locations.playerDir; }
    std::string playerPath(const std::string& name) const { return services_.locations.playerFile(name); }
    const DataLocations& locations() const { return services_.locations; }

signals:
    // Emitted when the shutdown has run (the game's main() quits on it).
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createViews();
    void wireViews();
    void createMenus();
    void drawMenus(unsigned changes);
    void wireFocus();
    // Greys the window sizes that would not fit the screen, and says why.
    void drawSizesThatFit();
    // About > Full Instructions: opens the readme, or says why it cannot.
    void showInstructions();
    WindowNow windowNow() const;
    QSize availableArea() const;
    QPixmap art(const QString& name, QSize size) const;
    // Runs jobs once the window is on screen (or after two seconds if it never shows).
    void whenOnScreen(std::function<void()> job, bool first = false);
    void runOnScreenJobs(int triesLeft);
    // A message about the player's files: now, or once the window is up when start-up is still running.
    void tellLater(std::function<void()> job);
    Spoken spoken(QWidget* w) const;
    // Hidden, or part of a screen another one covers.
    bool awayFromPlayer(QWidget* w) const;
    // At close: what the game still could not save is offered again, or kept as a copy.
    void finishSaves();
    std::string saveLossText(const std::vector<Unsaved>& lost, bool restart) const;
    void rescueUnsaved();

    AppServices services_;
    std::unique_ptr<GamePrompts> prompts_;
    std::unique_ptr<GameModel> game_;
    std::unique_ptr<Pictures> pictures_;
    ClockDriver* clockDriver_ = nullptr;

    Panel* client_ = nullptr; // the 399 x 500 client area below the menu bar
    ScoreView* scores_ = nullptr;
    BoardView* board_ = nullptr;
    RewardView* reward_ = nullptr;
    QuestListView* questList_ = nullptr;
    DailyButton* daily_ = nullptr;
    MapView* map_ = nullptr;
    TitleView* title_ = nullptr;
    HelpView* help_ = nullptr;
    PlaqueView* plaque_ = nullptr;
    Announcer* announcer_ = nullptr;
    ScreenFocus* focus_ = nullptr;

    QAction* undoMenu_ = nullptr;
    QAction* redoMenu_ = nullptr;
    QAction* hintMenu_ = nullptr;
    std::vector<QAction*> timermenu_;      // 0 Show, 1 Hide
    std::vector<QAction*> soundmenu_;      // 0 On, 1 Off
    std::vector<QAction*> musicmenu_;      // 0 On, 1 Off
    std::vector<QAction*> windowsizemenu_; // 0 Normal, 1 Large, 2 Huge
    std::vector<QAction*> languagemenu_;   // 0 Automatic, then gameLanguages()
    void createLanguageMenu(QMenu* settings);
    QAction* currentExplorerMenu_ = nullptr;

    float screenScale_ = 1.0f;
    std::optional<ResumePoint> restartAt_;
    bool restartToFit_ = false;
    std::optional<std::string> restartSettings_;
    bool unattended_ = false;
    bool loaded_ = false;
    bool keyboardUsed_ = false; // focus moved by the program shows its ring only for a keyboard player
    std::deque<std::function<void()>> onScreenJobs_;
    QPointer<FormAbout> formAbout_;
    QPointer<FormTellAFriend> formTellAFriend_;
    QPointer<PuzzleEditorWindow> puzzleEditor_;
    QPointer<StatisticsWindow> statistics_;
};

} // namespace ravel
