// Time to the first frame of the game's title screen and the memory at that moment, started as
// the game's main() starts it. The baseline is bare_window.cpp.
// Usage: app_firstframe START_NS, where START_NS is the wall clock in nanoseconds taken just before
// the process was started (bench/first_frame.sh does this).
#include "FirstFrame.h"

#include "rules/common/DataLocations.h"
#include "rules/common/Language.h"
#include "ui/app/GameStart.h"
#include "ui/app/Translations.h"

#include <QApplication>

#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // As the game's main() starts.
    ravel::StartEnvironment environment("");
    QApplication app(argc, argv);
    environment.restore();
    FirstFrame frame;
    frame.startNs = std::stoll(argv[1]);

    // The game's own start-up, as its main() does it.
    ravel::AppServices services;
    services.programDir = QCoreApplication::applicationDirPath().toStdString();
    services.locations = ravel::locateData(services.programDir, {"../share/ravelnook", "../share/doc/ravelnook"},
                                           ravel::UserEnvironment::fromProcess());
    ravel::preparePlayerDir(services.locations.playerDir);
    // The catalogues of the desktop's language, as main() loads them (LANG=de_DE.UTF-8 picks German).
    const ravel::GameTranslations translations(
        QString::fromStdString(services.locations.contentFile("translations")),
        ravel::preferredLanguages(ravel::LocaleEnvironment::fromProcess()));
    ravel::Game game(std::move(services));
    app.installEventFilter(&frame);
    game.start();
    return app.exec();
}
