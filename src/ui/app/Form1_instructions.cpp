// About > Full Instructions: the readme in the player's language in the desktop's text viewer, or a
// word why not.
#include "ui/app/Form1.h"

#include "rules/common/Dialogs.h"
#include "rules/common/Instructions.h"
#include "rules/game/GameModel.h"

#include <QFileInfo>
#include <QString>

namespace ravel {

void Form1::showInstructions()
{
    const std::string path = instructionsFor(services_.locations.readmePath, game().language());
    const QString shown = QString::fromStdString(path);
    // A menu item that does nothing leaves the player wondering whether it was pressed at all.
    if (!QFileInfo(shown).isFile()) {
        services_.dialogs->message(tr("The instructions file %1 is missing.").arg(shown).toStdString(), "Ravelnook");
        return;
    }
    if (!services_.shell->tryOpen(path))
        services_.dialogs->message(tr("No program could open the instructions file %1.").arg(shown).toStdString(),
                                   "Ravelnook");
}

} // namespace ravel
