#pragma once
// Accessible names, roles and states for the game's own widgets (hover buttons, pictures, panels,
// blocks), asked of the window when a screen reader reads them, so they always tell the state as
// it stands; and the events that tell a screen reader something changed.
#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace ravel {

struct AccessibleInfo {
    QString name; // empty: Qt's own answer
    QAccessible::Role role = QAccessible::NoRole;
    // Not on the screen the player sees (hidden, or covered by another screen): reported as not
    // showing, and left out of its container's children.
    bool away = false;
    bool chosen = false; // the keyboard's choice: selected, and focused while its view has the focus
    bool pickedUp = false;
    bool checkable = false;
    bool solved = false;
    QWidget* focusChild = nullptr; // the part of a panel the keyboard is on
    // The default action, as a click or Enter would do it; empty: a button's own click, if any.
    std::function<void()> press = nullptr;
};
using AccessibleNamer = std::function<AccessibleInfo(QWidget*)>;

// Installs the factory once; the namer answers for the widgets of the game window.
void setAccessibleNamer(AccessibleNamer namer);
// The factory alone, before the window's widgets are made: Qt keeps the first interface it makes.
void installAccessibleFactory();

// Tests hear the events the game raises: Qt hands them on only while a screen reader listens.
using AccessibleEventSpy = std::function<void(QAccessibleEvent*)>;
void setAccessibleEventSpy(AccessibleEventSpy spy);

// The keyboard moved onto a part of a panel (a block, a banner, a step).
void tellFocus(QWidget* w);
// A widget's accessible name changed.
void tellNameChanged(QWidget* w);
// Some of a widget's states changed (selected, pressed, checked).
void tellStateChanged(QWidget* w, QAccessible::State changed);

} // namespace ravel
