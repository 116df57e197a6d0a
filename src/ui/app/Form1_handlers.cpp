// Form1: the handlers of the game's design. Each hands the player's input to the game model (or,
// for a block under the pointer, to the board view, which turns pixels into cells); the views
// redraw from the model.
#include "ui/app/Form1.h"

#include "rules/game/GameModel.h"
#include "rules/common/Dialogs.h"
#include "ui/app/FormAbout.h"
#include "ui/app/FormTellAFriend.h"
#include "ui/editor/PuzzleEditorWindow.h"
#include "ui/puzzle/BoardView.h"
#include "ui/stats/StatisticsWindow.h"
#include "ui/title/TitleView.h"

#include <QLineEdit>
#include <QPushButton>

namespace ravel {

// ---- window frame, settings, shutdown

void Form1::Form_Resize()
{
    game_->Form_Resize(isMinimized());
}

void Form1::Form_QueryUnload()
{
    if (game_->shutDown())
        return;
    game_->shutdown();
    finishSaves();
    if (formAbout_)
        formAbout_->close();
    if (formTellAFriend_)
        formTellAFriend_->close();
    if (puzzleEditor_)
        puzzleEditor_->close();
    if (statistics_)
        statistics_->close();
    emit programEnded();
}

void Form1::mainmenu_Click(int index)
{
    if (index == 1)
        game_->newChangeExplorer();
    else if (index == 3 && game_->confirmQuit())
        close();
}

void Form1::about_Click(int index)
{
    if (index == 0) {
        if (formAbout_ && formAbout_->isVisible()) {
            formAbout_->hide();
        } else {
            if (!formAbout_)
                formAbout_ = new FormAbout(nullptr);
            formAbout_->setScreen(screen()); // the centre of the game's own screen
            formAbout_->show();
            // Keys go to the window the player just opened, not to the game behind it.
            formAbout_->raise();
            formAbout_->activateWindow();
            formAbout_->cmdOK->setFocus(Qt::OtherFocusReason);
        }
    } else if (index == 1) {
        game_->DoHelp();
    } else if (index == 2) {
        showInstructions();
    }
}

void Form1::statistics_Click()
{
    if (!statistics_) {
        statistics_ = new StatisticsWindow(this);
        // A win or another Explorer changes what it shows, without taking the keyboard from the game.
        game_->observe([this](Changes c) {
            if (statistics_ && statistics_->isVisible() && (c & change::Explorers))
                statistics_->setFigures(game_->statistics());
        });
    }
    statistics_->setFigures(game_->statistics());
    statistics_->present();
}

void Form1::timermenu_Click(int index) { game_->timermenu_Click(index); }
void Form1::soundmenu_Click(int index) { game_->soundmenu_Click(index); }
void Form1::musicmenu_Click(int index) { game_->musicmenu_Click(index); }

void Form1::windowsizemenu_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    const auto chosen = static_cast<WindowSize>(index);
    // A size greyed as too large for the screen is not taken, even by a shortcut.
    if (!windowsizemenu_[static_cast<size_t>(index)]->isEnabled())
        return;
    auto mark = [this](int checked) {
        for (int i = 0; i < 3; ++i)
            windowsizemenu_[static_cast<size_t>(i)]->setChecked(i == checked);
    };
    mark(index);
    if (chosen == game_->settings().windowSize)
        return;
    // A puzzle that could not be kept would start afresh at the new size: then ask first.
    if (!game_->keepPuzzleNow() && !game_->mayLeavePuzzle()) {
        mark(static_cast<int>(game_->settings().windowSize));
        return;
    }
    // Qt scales a whole process by one factor fixed at its start, so the window comes back
    // at the new size in a fresh start of the program, where it was; a puzzle in play is kept
    // at the close and goes on there, paused.
    game_->setWindowSize(chosen);
    restartAt_ = resumePoint();
    close();
}

WindowSize Form1::windowSize() const { return game_->settings().windowSize; }
ResumePoint Form1::resumePoint() const { return game_->resumePoint(); }
void Form1::resumeAt(const ResumePoint& p) { game_->resumeAt(p); }
void Form1::offerResume() { game_->offerResume(); }

// ---- title panel, help, Explorers

void Form1::ButHelpPlay_Click() { game_->ButHelpPlay_Click(); }
void Form1::CheckHelp_Click(bool checked) { game_->CheckHelp_Click(checked); }

void Form1::titletext_Click(int index)
{
    if (index != 1)
        return;
    if (!formTellAFriend_)
        formTellAFriend_ = new FormTellAFriend(*services_.shell, nullptr);
    formTellAFriend_->show();
    formTellAFriend_->raise();
    formTellAFriend_->activateWindow();
    formTellAFriend_->emaillbl->setFocus(Qt::OtherFocusReason);
    game_->sound().PlayClick();
}

void Form1::HoverButton_StatusChanged(int status)
{
    if (status == 1)
        game_->sound().PlayBeep();
}

void Form1::ButStartGame_Click() { game_->ButStartGame_Click(); }
void Form1::ComboSelectExp_Click(int index) { game_->SelectExplorer(index); }

void Form1::ButCreateExp_Click()
{
    if (game_->ButCreateExp_Click(title_->typedName()))
        title_->createdExplorer();
}

void Form1::ButDeleteExp_Click() { game_->ButDeleteExp_Click(); }

// ---- quest list and map

void Form1::QuestBox_Click(int index) { game_->QuestBox_Click(index); }
void Form1::ButMoreQuests_Click() { game_->ButMoreQuests_Click(); }
void Form1::ButDaily_Click() { game_->ButDaily_Click(); }
void Form1::step_Click(int index) { game_->step_Click(index); }
void Form1::footstep_Click(int index) { game_->footstep_Click(index); }
void Form1::stepX_Click() { game_->stepX_Click(); }
void Form1::winimage_Click() { game_->winimage_Click(); }
void Form1::StepTime_Timer() { game_->StepTime_Timer(); }
void Form1::TimerWin_Timer() { game_->TimerWin_Timer(); }

// ---- the puzzle screen

void Form1::TimerPuzzleStart_Timer() { game_->TimerPuzzleStart_Timer(); }

void Form1::block_MouseDown(int index, int button, int, float x, float y)
{
    board_->blockDown(Axis::Horizontal, index, button, x, y);
}
void Form1::blockv_MouseDown(int index, int button, int, float x, float y)
{
    board_->blockDown(Axis::Vertical, index, button, x, y);
}
void Form1::block_MouseMove(int index, int button, int, float x, float y)
{
    board_->blockMove(Axis::Horizontal, index, button, x, y);
}
void Form1::blockv_MouseMove(int index, int button, int, float x, float y)
{
    board_->blockMove(Axis::Vertical, index, button, x, y);
}
void Form1::block_MouseUp(int index, int, int, float, float) { board_->blockUp(Axis::Horizontal, index); }
void Form1::blockv_MouseUp(int index, int, int, float, float) { board_->blockUp(Axis::Vertical, index); }

void Form1::Timer_Timer() { game_->Timer_Timer(); }
void Form1::Form_MouseDown(int button) { game_->Form_MouseDown(button); }
void Form1::board_MouseDown(int button) { game_->board_MouseDown(button); }
void Form1::Plaque_start_Click() { game_->Plaque_start_Click(); }
void Form1::Timer_plaque_Timer() { game_->Timer_plaque_Timer(); }
void Form1::ButToMap_Click() { game_->ButToMap_Click(); }
void Form1::ButNewQuest_Click() { game_->ButNewQuest_Click(); }
void Form1::ButReset_Click() { game_->ButReset_Click(); }
void Form1::UndoMove() { game_->UndoMove(); }
void Form1::RedoMove() { game_->RedoMove(); }
void Form1::ShowHint() { game_->ShowHint(); }
void Form1::TimerHint_Timer() { game_->TimerHint_Timer(); }

} // namespace ravel
