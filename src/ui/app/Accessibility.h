#pragma once
// Accessible names and roles for the game's own widgets (hover buttons, pictures, blocks), asked
// of the window when a screen reader reads them, so they always tell the state as it stands.
#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace ravel {

struct AccessibleInfo {
    QString name; // empty: Qt's own answer
    QAccessible::Role role = QAccessible::NoRole;
};
using AccessibleNamer = std::function<AccessibleInfo(QWidget*)>;

// Installs the factory once; the namer answers for the widgets of the game window.
void setAccessibleNamer(AccessibleNamer namer);

} // namespace ravel
