#include "platform/app/SignalShutdown.h"
#include "platform/app/SingleInstance.h"
#include "platform/audio/SdlSoundLibrary.h"
#include "rules/common/DataLocations.h"
#include "rules/common/GeneralFunctions.h"
#include "ui/app/DesktopServices.h"
#include "ui/app/Form1.h"

#include <QApplication>
#include <QSessionManager>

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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application name is the window's class on X11; the desktop file name its id on Wayland.
    // Both match the installed desktop file, so docks group the window under the game's icon.
    QApplication::setApplicationName(RAVEL_APP_ID);
    QApplication::setApplicationDisplayName("Ravelnook");
    QApplication::setDesktopFileName(RAVEL_APP_ID);

    ravel::AppServices services;
    services.programDir = QCoreApplication::applicationDirPath().toStdString();
    services.locations = ravel::locateData(services.programDir, {RAVEL_RELATIVE_DATADIR, RAVEL_RELATIVE_DOCDIR},
                                           ravel::UserEnvironment::fromProcess());

    // One game per data folder: two copies would each save their own older lines over the other's.
    ravel::preparePlayerDir(services.locations.playerDir);
    ravel::SingleInstance instance(QString::fromStdString(services.locations.playerDir));
    if (instance.acquire() == ravel::SingleInstance::Outcome::AlreadyRunning) {
        instance.askRunningCopyToShow();
        return 0;
    }

    ravel::QtDialogs dialogs;
    ravel::SdlSoundLibrary soundLibrary;
    ravel::ClockRandom random;
    ravel::DesktopShellOpener shell;
    services.dialogs = &dialogs;
    services.sound = &soundLibrary;
    services.random = &random;
    services.shell = &shell;

    ravel::Form1 form(services);
    dialogs.setParentWindow(&form);
    form.Form_Load();
    form.show();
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
    return app.exec();
}
