#pragma once
// Runs the game's orderly shutdown when the process is asked to end: SIGTERM (logout, kill),
// SIGINT (Ctrl+C in a terminal), SIGHUP (the terminal went away) and the desktop session's quit.
// A signal handler may do almost nothing, so it only writes a byte to a pipe; the window's
// event thread reads it and runs the shutdown there, between two events.
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace ravel {

class SignalShutdown : public QObject {
    Q_OBJECT
public:
    // shutdown runs on the event thread, once per signal that arrives.
    explicit SignalShutdown(std::function<void()> shutdown, QObject* parent = nullptr);
    ~SignalShutdown() override;

    // False when the signals could not be caught; the system's default then ends the process.
    bool active() const { return notifier_ != nullptr; }

private:
    void readSignal();

    std::function<void()> shutdown_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ravel
