#pragma once
// What every view of the window is given: the model it draws from, the pictures, and how the
// window's hover buttons behave; and the small helpers the views share.
#include "rules/game/GameState.h"
#include "ui/widgets/HoverButton.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace ravel {

class GameModel;
class Pictures;

struct ViewContext {
    GameModel& model;
    const Pictures& pictures;
    HoverButton::PointerProbe pointerProbe; // empty: the widget under the real pointer
    std::function<void(int)> hoverStatus;   // a hover button's StatusChanged
    std::function<bool()> keyboardUsed;     // focus moved by the game shows only for a keyboard player
};

// A hover button of the design: white, bold Arial, its two pictures decoded when it first shows.
HoverButton* makeHoverButton(QWidget* parent, const char* name, QRect geometry, const QString& art,
                             const ViewContext& ctx);
// Runs a job once, when the widget is first shown (or at once if it is on screen already).
void onFirstShow(QWidget* w, std::function<void()> job);
// The accessible role and name a view gives one of its widgets.
struct Spoken {
    int role = 0; // a QAccessible::Role; 0: not the view's
    QString name;
    // States a screen reader is told beside Qt's own.
    bool chosen = false;    // the keyboard's choice: selected and focused while its view has the focus
    bool pickedUp = false;  // a block held by the keyboard
    bool checkable = false; // a puzzle that can be solved
    bool solved = false;
    bool decoration = false; // drawn behind words that say it all: left out of the accessible tree
    std::function<void()> press = nullptr; // the default action a screen reader offers; empty: a click
};

} // namespace ravel
