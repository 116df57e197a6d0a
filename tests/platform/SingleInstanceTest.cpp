// The single-instance lock as players' machines leave it: after a power cut, a crash on another
// host, a dead copy, a full disk, and paths that are not files at all.
#include "platform/app/SingleInstance.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace ravel;
namespace fs = std::filesystem;

namespace {

using FullDisk = ravel::testing::FileSizeLimit;

} // namespace

TEST(SaveHostileLock, WhatCrashesLeaveIsTakenOverAndWhatIsNotAFileIsReported)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* problem; // empty: none
    };
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::vector<Case> cases = {
        {"empty, as a power cut leaves it", [](const std::string& p) { std::ofstream out(p); }, ""},
        {"garbage", [](const std::string& p) { std::ofstream(p) << "\x01\x02zz\n\n"; }, ""},
        {"a copy on another host, moved after a crash",
         [](const std::string& p) { std::ofstream(p) << "1\nravelnook\nsome-other-host\n"; }, ""},
        {"a copy long gone", [gone](const std::string& p) { std::ofstream(p) << gone << "\nravelnook\n"; }, ""},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder"},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "FIFO"},
        {"a link", [](const std::string& p) { fs::create_symlink("elsewhere", p); }, "symbolic link"},
    };
    // The lock's local server wants an application, as it has in the game.
    int argc = 1;
    char name[] = "ravel_platform_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string lock = dir.path().toStdString() + "/ravelnook.lock";
        c.make(lock);
        SingleInstance first(dir.path());
        EXPECT_EQ(first.acquire(), SingleInstance::Outcome::First);
        EXPECT_EQ(first.problem().isEmpty(), std::string(c.problem).empty()) << first.problem().toStdString();
        EXPECT_NE(first.problem().toStdString().find(c.problem), std::string::npos);
        SingleInstance second(dir.path());
        EXPECT_EQ(second.acquire(), SingleInstance::Outcome::AlreadyRunning);
    }

    // A full disk: the lock cannot be written, and still keeps a second copy out.
    QTemporaryDir dir;
    {
        FullDisk full;
        SingleInstance first(dir.path());
        EXPECT_EQ(first.acquire(), SingleInstance::Outcome::First);
        SingleInstance second(dir.path());
        EXPECT_EQ(second.acquire(), SingleInstance::Outcome::AlreadyRunning);
    }

    // A copy of an older game, which locks the file alone.
    const std::string lock = dir.path().toStdString() + "/ravelnook.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t older = ::fork();
    if (older == 0) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
        ::flock(fd, LOCK_EX);
        [[maybe_unused]] const ssize_t n = ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    {
        SingleInstance next(dir.path());
        EXPECT_EQ(next.acquire(), SingleInstance::Outcome::AlreadyRunning);
    }
    ::kill(older, SIGKILL);
    ::waitpid(older, nullptr, 0);
    SingleInstance after(dir.path());
    EXPECT_EQ(after.acquire(), SingleInstance::Outcome::First);
}
