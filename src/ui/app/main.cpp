#include "platform/app/SignalShutdown.h"
#include "platform/app/SingleInstance.h"
#include "rules/common/DataLocations.h"
#include "ui/app/GameStart.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// Set by the build: the application id and where the install puts the data and the readme,
// relative to the program's folder.
#ifndef RAVEL_APP_ID
#define RAVEL_APP_ID "ravelnook"
#endif
#ifndef RAVEL_RELATIVE_DATADIR
#define RAVEL_RELATIVE_DATADIR "../share/ravelnook"
#endif
#ifndef RAVEL_RELATIVE_DOCDIR
#define RAVEL_RELATIVE_DOCDIR "../share/doc/ravelnook"
#endif

namespace {

// Starts the program again in this process, so the window keeps its place in the desktop's task
// list; the settings and the player's files are saved and the lock is free by now.
[[noreturn]] void startAgain(char** argv, const ravel::ResumePoint& at)
{
    std::vector<std::string> args;
    for (char** a = argv; *a; ++a)
        if (!ravel::parseResumePoint(*a))
            args.emplace_back(*a);
    args.push_back(ravel::formatResumePoint(at));
    std::vector<char*> raw;
    for (std::string& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv("/proc/self/exe", raw.data());
    std::perror("ravelnook: could not start again");
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string programDir = ravel::programFolder(argc > 0 ? argv[0] : nullptr);
    const ravel::DataLocations locations = ravel::locateData(
        programDir, {RAVEL_RELATIVE_DATADIR, RAVEL_RELATIVE_DOCDIR}, ravel::UserEnvironment::fromProcess());
    std::optional<ravel::ResumePoint> resume;
    for (int i = 1; i < argc; ++i)
        if (auto p = ravel::parseResumePoint(argv[i]))
            resume = p;

    std::optional<ravel::ResumePoint> restartAt;
    {
        // The window size scales the whole application, so it is set before the application exists.
        ravel::StartEnvironment environment(locations.playerFile("help.dat"));
        QApplication app(argc, argv);
        environment.restore();
        // The application name is the window's class on X11; the desktop file name its id on Wayland.
        // Both match the installed desktop file, so docks group the window under the game's icon.
        QApplication::setApplicationName(RAVEL_APP_ID);
        QApplication::setApplicationDisplayName("Ravelnook");
        QApplication::setDesktopFileName(RAVEL_APP_ID);

        // One game per data folder: two copies would each save their own older lines over the other's.
        ravel::preparePlayerDir(locations.playerDir);
        ravel::SingleInstance instance(QString::fromStdString(locations.playerDir));
        if (instance.acquire() == ravel::SingleInstance::Outcome::AlreadyRunning) {
            instance.askRunningCopyToShow();
            return 0;
        }

        ravel::AppServices services;
        services.programDir = programDir;
        services.locations = locations;
        ravel::Game game(std::move(services));
        ravel::Form1& form = game.window();
        game.start(resume);
        QObject::connect(&instance, &ravel::SingleInstance::showRequested, &form, [&form] {
            form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
            form.show();
            form.raise();
            form.activateWindow();
        });
        // The shutdown ends the program at once, whatever other windows are open.
        QObject::connect(&form, &ravel::Form1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        // Signals and the session's end close the window like Main > Quit does, without asking.
        ravel::SignalShutdown signalShutdown([&form] { form.close(); });
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager&) { form.close(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, [&form] { form.close(); });
        const int rc = app.exec();
        restartAt = form.restartAt();
        if (!restartAt)
            return rc;
    }
    startAgain(argv, *restartAt);
}
