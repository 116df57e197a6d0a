// The way into the puzzle editor: the Main menu's item and the quest list's button.
#include "ui/app/Form1.h"

#include "ui/editor/PuzzleEditorWindow.h"
#include "ui/editor/EditorBoardWidget.h"
#include "ui/quests/QuestListView.h"

#include <QPushButton>

namespace ravel {

void Form1::addMakePuzzleButton()
{
    auto* b = new QPushButton(tr("Make a Puzzle"), questList_);
    b->setObjectName("ButMakePuzzle");
    b->setAccessibleName(tr("Make a puzzle"));
    b->setGeometry(25, 258, 150, 30);
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &QPushButton::clicked, this, &Form1::openPuzzleEditor);
}

void Form1::openPuzzleEditor()
{
    if (!puzzleEditor_) {
        puzzleEditor_ = new PuzzleEditorWindow(nullptr);
        puzzleEditor_->setAttribute(Qt::WA_DeleteOnClose);
    }
    puzzleEditor_->show();
    puzzleEditor_->raise();
    puzzleEditor_->activateWindow();
    puzzleEditor_->board()->setFocus(Qt::OtherFocusReason);
}

} // namespace ravel
