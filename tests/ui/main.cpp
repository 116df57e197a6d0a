#include "ui/app/Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // English as the game speaks it, plural forms included ("1 move", "2 moves").
    const ravel::GameTranslations english(QStringLiteral(RAVEL_BUILD_DIR "/data/translations"), {"en"});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
