// About > Full Instructions: the readme in the desktop's text viewer, or a word why not.
#include "ui/app/Form1.h"

#include "rules/common/Dialogs.h"

#include <QFileInfo>
#include <QString>

namespace ravel {

void Form1::showInstructions()
{
    const std::string& path = services_.locations.readmePath;
    // A menu item that does nothing leaves the player wondering whether it was pressed at all.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        services_.dialogs->message("The instructions file " + path + " is missing.", "Ravelnook");
        return;
    }
    if (!services_.shell->tryOpen(path))
        services_.dialogs->message("No program could open the instructions file " + path + ".", "Ravelnook");
}

} // namespace ravel
