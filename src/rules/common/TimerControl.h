#pragma once
// What the game's rules need of a window timer: an interval, an enabled flag and a text tag.
// The window's timers implement it; the rules never see a toolkit.
#include <string>

namespace ravel {

class TimerControl {
public:
    virtual ~TimerControl() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual int interval() const = 0;
    virtual void setInterval(int ms) = 0;
    virtual const std::string& tag() const = 0;
    virtual void setTag(std::string t) = 0;
};

} // namespace ravel
