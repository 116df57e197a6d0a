// ravelart: draws the game's pictures. Same bytes on every run: fixed seeds, fonts by path.
//   ravelart ui OUTDIR [NAME]          window art (PNG and @2x)
//   ravelart names                     names of the window pictures
//   ravelart icons OUTDIR              the desktop icon in its sizes
//   ravelart base OUTDIR               board backgrounds (and @2x) + manifest of the base pack
//   ravelart quest N QUESTDIR OUTDIR   a quest's pictures (and @2x) + manifest of its pack
#include "ArtKit.h"
#include "Pictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Qt's note about a missing XDG_RUNTIME_DIR is noise in a build log.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (msg.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(msg));
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!art::loadFonts()) {
        std::fputs("ravelart: fonts missing (install fonts-dejavu-core and fonts-liberation)\n", stderr);
        return 1;
    }
    if (args.size() >= 2 && args[0] == "ui")
        return art::writeWindowArt(args[1], args.value(2)) == 0 ? 0 : 1;
    if (args.size() == 1 && args[0] == "names") {
        for (const QString& n : art::windowArtNames())
            std::printf("%s\n", qPrintable(n));
        return 0;
    }
    if (args.size() == 2 && args[0] == "icons")
        return art::writeAppIcons(args[1]) == 0 ? 0 : 1;
    if (args.size() == 2 && args[0] == "base")
        return art::writeBaseArt(args[1]) == 0 ? 0 : 1;
    if (args.size() == 4 && args[0] == "quest") {
        bool ok = false;
        const int n = args[1].toInt(&ok);
        if (!ok || n < 1) {
            std::fputs("ravelart: quest number must be 1 or more\n", stderr);
            return 2;
        }
        return art::writeQuestArt(n, args[2], args[3]) == 0 ? 0 : 1;
    }
    std::fputs("usage: ravelart ui OUTDIR [NAME] | names | icons OUTDIR | base OUTDIR | quest N QUESTDIR OUTDIR\n", stderr);
    return 2;
}
