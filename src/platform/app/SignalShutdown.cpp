#include "platform/app/SignalShutdown.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ravel {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};
int signalFds[2] = {-1, -1};

extern "C" void onSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // Nothing to do when the pipe is full: a shutdown is already on its way.
    [[maybe_unused]] const auto written = ::write(signalFds[0], &byte, 1);
    errno = saved;
}

} // namespace

SignalShutdown::SignalShutdown(std::function<void()> shutdown, QObject* parent)
    : QObject(parent), shutdown_(std::move(shutdown))
{
    if (signalFds[0] >= 0)
        return; // one per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalFds) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    notifier_ = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalShutdown::readSignal);
}

SignalShutdown::~SignalShutdown()
{
    if (!notifier_)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
    ::close(signalFds[0]);
    ::close(signalFds[1]);
    signalFds[0] = signalFds[1] = -1;
}

void SignalShutdown::readSignal()
{
    char buffer[16];
    bool any = false;
    while (::read(signalFds[1], buffer, sizeof buffer) > 0)
        any = true;
    if (any && shutdown_)
        shutdown_();
}

} // namespace ravel
