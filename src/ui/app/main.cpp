#include "ui/app/DesktopServices.h"
#include "ui/app/Form1.h"
#include "platform/app/SingleInstance.h"
#include "platform/audio/SdlSoundLibrary.h"
#include "rules/common/GeneralFunctions.h"
#include "rules/common/PlayerFolder.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ravelnook");
    QApplication::setDesktopFileName("ravelnook");

    const std::string programDir = QCoreApplication::applicationDirPath().toStdString();
    // One game per data folder: two copies would each save their own older lines over the other's.
    const QString folder = QString::fromStdString(ravel::playerDataFolder(programDir));
    QDir().mkpath(folder);
    ravel::SingleInstance instance(folder);
    if (instance.acquire() == ravel::SingleInstance::Outcome::AlreadyRunning) {
        instance.askRunningCopyToShow();
        return 0;
    }

    ravel::QtDialogs dialogs;
    ravel::SdlSoundLibrary soundLibrary;
    ravel::ClockRandom random;
    ravel::DesktopShellOpener shell;
    ravel::AppServices services;
    services.programDir = programDir;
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
    return app.exec();
}
