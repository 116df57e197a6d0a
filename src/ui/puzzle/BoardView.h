#pragma once
// The puzzle board: its background, the exit marker, the blocks, the win picture and the hint,
// drawn from the model. It turns a mouse drag into pixels (the drag step, the clamp, the snap on
// release) and hands the model a whole-cell move, and plays the board from the keyboard.
#include "ui/app/Elements.h"
#include "ui/app/ViewKit.h"
#include "ui/puzzle/BoardGeometry.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;

namespace ravel {

class BoardOverlay;

class BoardView : public Panel {
    Q_OBJECT
public:
    BoardView(QWidget* client, const ViewContext& ctx);

    // The pointer on a block, in the block's own coordinates (the design's block handlers).
    void blockDown(Axis axis, int index, int button, float x, float y);
    void blockMove(Axis axis, int index, int buttons, float x, float y);
    void blockUp(Axis axis, int index);
    // A key on the board; true when it was the board's.
    bool key(int key, Qt::KeyboardModifiers mods);
    // Tab among the blocks in reading order while the board has the focus; false past the last
    // (or, going back, the first), where the focus leaves the board for the screen's buttons.
    bool tabWithin(bool back);
    // The focus comes to the board by Tab: the first block, or going back the last.
    void enterByTab(bool back);
    // Draws the focus ring again: it shows only while the board itself has the focus.
    void refreshRing() { drawOverlay(); }

    BlockWidget* blockWidget(Axis axis, int index) const;
    // The block with the keyboard focus, or nothing.
    BlockWidget* focusedBlock() const;
    bool blockPickedUp() const { return keyHeld_; }
    bool focusRingShown() const;
    // Where the focus ring is drawn, when it shows.
    std::optional<QRect> focusRingRect() const;
    bool hintShown() const;
    Spoken spoken(QWidget* w) const;

signals:
    // Press, move and release on a block: its axis (0 horizontal), index, button value (left 1,
    // right 2, middle 4), shift state and the pointer in the block's own coordinates.
    void blockMouseDown(int axis, int index, int button, int shift, float x, float y);
    void blockMouseMove(int axis, int index, int buttons, int shift, float x, float y);
    void blockMouseUp(int axis, int index, int button, int shift, float x, float y);
    void winClicked();

private:
    void draw(Changes c);
    void syncBlocks();
    void drawOverlay();
    void focusBlock(Axis axis, int index);
    void cycleFocus(bool back);
    std::vector<std::pair<Axis, int>> readingOrder() const;
    bool hasKeyFocus() const;
    void pickUp();
    void putDown(bool back);
    QPixmap lookOf(const SessionBlock& b);

    ViewContext ctx_;
    Picture* target_ = nullptr;
    Picture* winimage_ = nullptr;
    QLabel* winHint_ = nullptr;
    QLabel* winKeys_ = nullptr;
    QLabel* pauseKeys_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    BoardOverlay* overlay_ = nullptr;
    std::array<std::vector<BlockWidget*>, 2> blocks_;
    std::array<std::optional<board::BlockDrag>, 2> drags_; // the mouse drag of each axis
    std::optional<PackPicture> background_;
    std::array<QPixmap, 2> defaultLook_;
    int clearedSeen_ = 0;
    Axis focusAxis_ = Axis::Horizontal;
    int focusIndex_ = 0; // 0: no block has the focus
    bool keyHeld_ = false;
    bool ringShown_ = false; // the ring shows once the keyboard is used, never for a mouse player
    bool refocus_ = false;   // hidden with the focus, it takes the focus back when shown
};

} // namespace ravel
