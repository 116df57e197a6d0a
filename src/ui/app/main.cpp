#include "ui/app/DesktopServices.h"
#include "ui/app/Form1.h"
#include "platform/audio/SdlSoundLibrary.h"
#include "rules/common/GeneralFunctions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ravelnook");
    QApplication::setDesktopFileName("ravelnook");

    ravel::QtDialogs dialogs;
    ravel::SdlSoundLibrary soundLibrary;
    ravel::ClockRandom random;
    ravel::DesktopShellOpener shell;
    ravel::AppServices services;
    services.programDir = QCoreApplication::applicationDirPath().toStdString();
    services.dialogs = &dialogs;
    services.sound = &soundLibrary;
    services.random = &random;
    services.shell = &shell;

    ravel::Form1 form(services);
    dialogs.setParentWindow(&form);
    form.Form_Load();
    form.show();
    // The shutdown ends the program at once, whatever other windows are open.
    QObject::connect(&form, &ravel::Form1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
