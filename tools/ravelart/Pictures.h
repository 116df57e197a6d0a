#pragma once
// Entry points of ravelart: each writes one group of the game's pictures.
#include <QString>
#include <QStringList>

namespace art {

// Window art as PNG (and @2x) into outDir; only = one name without suffix, or all. Returns failures.
int writeWindowArt(const QString& outDir, const QString& only = {});
QStringList windowArtNames();

// The application icon for the desktop, icon-<size>.png for 16 to 512 pixels. Returns failures.
int writeAppIcons(const QString& outDir);

// Six shared board backgrounds and the base pack's manifest into outDir.
int writeBaseArt(const QString& outDir);

// One quest's pictures and manifest: reads questDir/quest.txt and questDir/puzzles.txt.
int writeQuestArt(int quest, const QString& questDir, const QString& outDir);

} // namespace art
