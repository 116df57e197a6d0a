// Time to the first frame and memory at that moment, for the game's title screen or for a bare Qt
// window with a menu bar (the baseline). Prints "<milliseconds> <RSS in KiB>" and exits.
// Usage: app_firstframe game|bare START_NS, where START_NS is the wall clock in nanoseconds taken
// just before the process was started (bench/first_frame.sh does this).
#include "rules/common/DataLocations.h"
#include "ui/app/GameStart.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

long rssKiB()
{
    std::ifstream st("/proc/self/status");
    std::string line;
    while (std::getline(st, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Reports once the first paint of the window has been handed to the display.
struct FirstFrame : QObject {
    long long startNs = 0;
    bool done = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Any paint of the window's widgets (the covering panel may leave the client unpainted).
        if (!done && event->type() == QEvent::Paint) {
            done = true;
            // The backing store is flushed right after the paint: report on the next turn.
            QTimer::singleShot(0, [this] {
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                std::printf("%.1f %ld\n", double(now - startNs) / 1e6, rssKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const bool bare = std::string(argv[1]) == "bare";
    // The game starts as its main() does; the baseline with Qt's defaults.
    std::optional<ravel::StartEnvironment> environment;
    if (!bare)
        environment.emplace("");
    QApplication app(argc, argv);
    if (environment)
        environment->restore();
    FirstFrame frame;
    frame.startNs = std::stoll(argv[2]);

    if (bare) {
        QMainWindow bare;
        bare.menuBar()->addMenu("Main");
        auto* client = new QWidget(&bare);
        client->setFixedSize(399, 500);
        bare.setCentralWidget(client);
        app.installEventFilter(&frame);
        bare.show();
        return app.exec();
    }

    // The game's own start-up, as its main() does it.
    ravel::AppServices services;
    services.programDir = QCoreApplication::applicationDirPath().toStdString();
    services.locations = ravel::locateData(services.programDir, {"../share/ravelnook", "../share/doc/ravelnook"},
                                           ravel::UserEnvironment::fromProcess());
    ravel::preparePlayerDir(services.locations.playerDir);
    ravel::Game game(std::move(services));
    app.installEventFilter(&frame);
    game.start();
    return app.exec();
}
