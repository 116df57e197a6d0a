// The way into the puzzle editor: the Main menu's item and the quest list's button.
#include "ui/app/Form1.h"
#include "ui/widgets/FitText.h"

#include "rules/game/GameModel.h"

#include "ui/app/ScreenFocus.h"
#include "ui/editor/PuzzleEditorWindow.h"
#include "ui/editor/EditorBoardWidget.h"
#include "ui/quests/DailyButton.h"
#include "ui/quests/QuestListView.h"

#include <QPushButton>

namespace ravel {

void Form1::addMakePuzzleButton()
{
    // On the window's client, beside the list's frame, shown while the list is the screen on top.
    auto* b = new QPushButton(tr("Make a Puzzle"), client_);
    b->setObjectName("ButMakePuzzle");
    b->setAccessibleName(tr("Make a puzzle"));
    // Above today's puzzle and in its dress, clear of the banners and the list's caption.
    b->setGeometry(282, 38, 110, 32);
    // Its dress without the style sheet's font, so a longer word can take smaller type.
    b->setStyleSheet(DailyButton::style(false));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    b->setFont(f);
    fitText(b, b->text());
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &QPushButton::clicked, this, &Form1::openPuzzleEditor);
    b->hide();
    game_->observe([b, this](Changes c) {
        if (c & change::Panels)
            b->setVisible(ScreenFocus::topScreen(game_->panels(), false) == ScreenFocus::Screen::Quests);
    });
}

void Form1::openPuzzleEditor()
{
    if (!puzzleEditor_) {
        puzzleEditor_ = new PuzzleEditorWindow(nullptr);
        puzzleEditor_->setAttribute(Qt::WA_DeleteOnClose);
        puzzleEditor_->attachMyPuzzles(*game_, *services_.dialogs);
    }
    puzzleEditor_->show();
    puzzleEditor_->raise();
    puzzleEditor_->activateWindow();
    puzzleEditor_->board()->setFocus(Qt::OtherFocusReason);
}

} // namespace ravel
