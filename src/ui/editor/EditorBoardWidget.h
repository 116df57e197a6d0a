#pragma once
// The editor's 6 × 6 board: draws a PuzzleEditor's blocks and exit, takes clicks, drags, drops
// from the palette and keys, and turns them into the editor's edits. A cursor cell is the
// keyboard's place; a block picked up (Space) moves with the arrows until put down.
#include "rules/puzzle/PuzzleEditor.h"

#include <QWidget>

namespace ravel {

class EditorBoardWidget : public QWidget {
    Q_OBJECT
public:
    // The palette's choice: a block kind, kExitChoice for the exit, or 0 for none.
    static constexpr int kExitChoice = -1;
    static constexpr int kCell = 50;
    static constexpr int kMargin = 30; // room for the exit marks above and to the right

    EditorBoardWidget(PuzzleEditor& editor, QWidget* parent = nullptr);

    void setChoice(int choice) { choice_ = choice; }
    int cursor() const { return cursor_; }
    int held() const { return held_; }
    // Where a press at this point lands: a cell 0..35, an exit cell (above row 0 or right of the
    // grid), or -1.
    static int cellAt(QPoint p);
    static int exitAt(QPoint p);
    // The block under the cursor, or the one picked up: the target of Turn and Delete.
    int selected() const;
    // A palette kind (or the exit) let go over this point of the board.
    void dropKind(int kind, QPoint pos);
    // The board and the cursor for a screen reader.
    QString describe() const;

signals:
    // Any edit went through (the window redraws and asks for a verdict).
    void edited();
    // An edit was refused; the window says why.
    void refused(EditRefusal why);
    void cursorMoved();

public slots:
    void refresh();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool apply(EditRefusal r);
    void setCursor(int cell);

    PuzzleEditor& editor_;
    int choice_ = 0;
    int cursor_ = 0;
    int held_ = -1;      // block picked up with the keyboard
    int dragging_ = -1;  // block moved with the mouse
    int grabOffset_ = 0; // cells from the block's first cell to the grabbed one
    int dragCell_ = -1;  // where it would land
};

} // namespace ravel
