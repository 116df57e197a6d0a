#pragma once
// A window timer as the game uses it: interval, enabled flag and a text tag.
// Tests call the tick handler directly and read the flags; the game lets QTimer tick.
#include "rules/common/TimerControl.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace ravel {

class VbTimer : public QObject, public TimerControl {
    Q_OBJECT
public:
    VbTimer(int intervalMs, bool enabled, std::string tag = {}, QObject* parent = nullptr);

    bool enabled() const override { return enabled_; }
    void setEnabled(bool on) override;
    int interval() const override { return interval_; }
    // Changing the interval of a running timer restarts its count, as window timers do.
    void setInterval(int ms) override;
    const std::string& tag() const override { return tag_; }
    void setTag(std::string t) override { tag_ = std::move(t); }

    // Keeps the enabled flag but holds the ticks back while asleep: a timer that only has work
    // while something may happen (the pointer over a button) sleeps otherwise.
    void setAsleep(bool asleep);
    bool asleep() const { return asleep_; }
    // Whether ticks are really coming (enabled, awake, with an interval).
    bool ticking() const { return timer_.isActive(); }

    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }
    // Runs the tick handler once (what a real tick does).
    void fire();

    // Tests drive every tick by hand: timers then keep their flags but never tick by themselves.
    static void setManualTicks(bool manual);

private:
    void update();

    QTimer timer_;
    int interval_;
    bool enabled_;
    bool asleep_ = false;
    std::string tag_;
    std::function<void()> handler_;
};

} // namespace ravel
