#pragma once
// The game's handlers take buttons and modifier keys as bit sets: left 1, right 2, middle 4;
// Shift 1, Ctrl 2, Alt 4. Every widget maps Qt's values through these.
#include <Qt>

namespace ravel {

inline int vbButtons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

inline int vbButton(Qt::MouseButton b) { return vbButtons(b); }

inline int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace ravel
