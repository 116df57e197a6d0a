#include "platform/app/SignalShutdown.h"
#include "platform/app/SingleInstance.h"
#include "rules/common/DataLocations.h"
#include "rules/common/Language.h"
#include "rules/game/GameModel.h"
#include "ui/app/GameStart.h"
#include "ui/app/Translations.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <csignal>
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
[[noreturn]] void startAgain(char** argv, const std::optional<ravel::ResumePoint>& at,
                             const std::optional<std::string>& settings)
{
    std::vector<std::string> args;
    for (char** a = argv; *a; ++a)
        // The program's name stays; a code was opened already and is not asked about again.
        if (a == argv || (**a == '-' && !ravel::parseResumePoint(*a) && !ravel::parseSettingsOption(*a)))
            args.emplace_back(*a);
    if (at)
        args.push_back(ravel::formatResumePoint(*at));
    if (settings)
        args.push_back(ravel::formatSettingsOption(*settings));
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
    // A limit on file sizes fails the write that passes it, which the saves handle; the signal would
    // end the game in the middle of one.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string programDir = ravel::programFolder(argc > 0 ? argv[0] : nullptr);
    ravel::DataLocations locations = ravel::locateData(
        programDir, {RAVEL_RELATIVE_DATADIR, RAVEL_RELATIVE_DOCDIR}, ravel::UserEnvironment::fromProcess());
    std::optional<ravel::ResumePoint> resume;
    std::optional<std::string> settingsLine;
    // A puzzle's share code or a "ravelnook:" link: any argument that is not an option. It is only
    // text here; the game checks it in full before it opens anything.
    std::optional<std::string> code;
    for (int i = 1; i < argc; ++i) {
        if (auto p = ravel::parseResumePoint(argv[i]))
            resume = p;
        if (auto s = ravel::parseSettingsOption(argv[i]))
            settingsLine = s;
        if (argv[i][0] != '-' && !code)
            code = std::string(argv[i]);
    }

    std::optional<ravel::ResumePoint> restartAt;
    std::optional<std::string> restartSettings;
    bool restartToFit = false;
    {
        // The window size scales the whole application, so it is set before the application exists.
        ravel::StartEnvironment environment(locations.playerFile("help.dat"), settingsLine);
        QApplication app(argc, argv);
        environment.restore();
        // The application name is the window's class on X11; the desktop file name its id on Wayland.
        // Both match the installed desktop file, so docks group the window under the game's icon.
        QApplication::setApplicationName(RAVEL_APP_ID);
        QApplication::setApplicationDisplayName("Ravelnook");
        QApplication::setDesktopFileName(RAVEL_APP_ID);
        // The words in the player's language, before the first question the start may ask.
        std::vector<std::string> languages = ravel::preferredLanguages(ravel::LocaleEnvironment::fromProcess());
        if (!environment.language().empty())
            languages.insert(languages.begin(), environment.language());
        const ravel::GameTranslations translations(QString::fromStdString(locations.contentFile("translations")),
                                                   languages);

        // A portable folder that cannot be written: the player chooses where to play.
        ravel::QtDialogs startDialogs;
        locations = ravel::choosePlayerFolder(locations, startDialogs);

        // One game per data folder: two copies would each save their own older lines over the other's.
        if (!locations.readOnly)
            ravel::preparePlayerDir(locations.playerDir);
        ravel::SingleInstance instance(QString::fromStdString(locations.playerDir));
        const ravel::SingleInstance::Outcome held = instance.acquire();
        if (held == ravel::SingleInstance::Outcome::AlreadyRunning) {
            if (!instance.askRunningCopyToShow(2000, QString::fromStdString(code.value_or(""))))
                startDialogs.message(QCoreApplication::translate("main",
                                                                 "Ravelnook is already running on %1, but its window "
                                                                 "did not answer. Close it before starting another.")
                                         .arg(QString::fromStdString(locations.playerDir))
                                         .toStdString(),
                                     "Ravelnook");
            return 0;
        }

        ravel::AppServices services;
        services.programDir = programDir;
        services.locations = locations;
        services.settingsLine = settingsLine;
        ravel::Game game(std::move(services));
        ravel::Form1& form = game.window();
        // The shutdown ends the program at once, whatever other windows are open.
        QObject::connect(&form, &ravel::Form1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        // Signals and the session's end close the window like Main > Quit does, without asking. Caught
        // before the start, which may take a while (lettering the art the first time at a new size).
        ravel::SignalShutdown signalShutdown([&form] { form.closeUnattended(); });
        form.game().setLanguage(translations.language());
        game.start(resume);
        if (!instance.problem().isEmpty()) {
            std::fprintf(stderr, "Ravelnook: %s\n", qPrintable(instance.problem()));
            // Said from the event loop, so a signal meanwhile still ends the game.
            startDialogs.setParentWindow(&form);
            QTimer::singleShot(0, &form, [&startDialogs, &instance] {
                startDialogs.message(instance.problem().toStdString(), "Ravelnook");
            });
        }
        QObject::connect(&instance, &ravel::SingleInstance::showRequested, &form, [&form] {
            form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
            form.show();
            form.raise();
            form.activateWindow();
        });
        // A link opened while the game runs comes here from the other copy, before it exits.
        QObject::connect(&instance, &ravel::SingleInstance::codeRequested, &form,
                         [&form](const QString& text) { form.openLinkedCode(text.toStdString()); });
        if (code)
            QTimer::singleShot(0, &form, [&form, text = *code] { form.openLinkedCode(text); });
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                         [&form](QSessionManager&) { form.closeUnattended(); });
        QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, [&form] { form.closeUnattended(); });
        const int rc = app.exec();
        restartAt = form.restartAt();
        restartSettings = form.restartSettings();
        // A size too large for this screen starts again as this start was asked for, resumed or not.
        if (form.restartToFit()) {
            restartAt = resume;
            restartToFit = true;
        }
        if (!restartAt && !restartToFit)
            return rc;
    }
    startAgain(argv, restartAt, restartSettings);
}
