// Window sizes that would not fit the screen are offered greyed, with the reason; one size is ticked.
#include "GameFixture.h"

#include "ui/app/WindowFit.h"

#include <QMenuBar>

using namespace ravel;
using namespace ravel::testing;

TEST(WindowFit, SizesThatFitTheAvailableArea)
{
    // 399 x 500 below a 23-pixel menu bar, in a frame of 8 x 32 that does not grow.
    const WindowNow normal{{399, 523}, {8, 32}, WindowSize::Normal};
    const WindowNow large{{599, 785}, {8, 32}, WindowSize::Large};
    struct Case {
        WindowNow now;
        QSize available;
        std::array<bool, 3> fits;
        WindowSize largest;
    };
    const Case cases[] = {
        {normal, {1366, 740}, {true, false, false}, WindowSize::Normal}, // 1366 x 768 less a panel
        {normal, {1920, 1040}, {true, true, false}, WindowSize::Large},
        {normal, {1920, 1080}, {true, true, true}, WindowSize::Huge},    // Huge is 1078 high
        {normal, {805, 1200}, {true, true, false}, WindowSize::Large},   // too narrow for Huge
        {normal, {300, 300}, {true, false, false}, WindowSize::Normal},   // Normal is always offered
        {large, {1920, 1080}, {true, true, true}, WindowSize::Huge},     // laid out at Large now
        {large, {1366, 740}, {true, false, false}, WindowSize::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sizesThatFit(c.now, c.available), c.fits) << c.available.width() << "x" << c.available.height();
        EXPECT_EQ(largestThatFits(c.now, c.available), c.largest);
    }
    EXPECT_EQ(windowAt(large, WindowSize::Normal), QSize(408, 556));
}

TEST_F(GameTest, OnA1366x768ScreenNoOfferedSizeCutsTheWindow)
{
    screenArea = QSize(1366, 768 - 28);
    start();
    int offered = 0;
    for (int i = 0; i < 3; ++i) {
        QAction* a = action(QString("windowsizemenu%1").arg(i));
        ASSERT_NE(a, nullptr);
        if (!a->isEnabled()) {
            EXPECT_TRUE(a->text().endsWith(" \u2014 too large for this screen")) << a->text().toStdString();
            continue;
        }
        ++offered;
        // The whole window at that size, with at least a usual frame, lies within the screen.
        const double ratio = windowScale(static_cast<WindowSize>(i));
        const QSize frame = (form->frameGeometry().size() - form->size()).expandedTo(QSize(8, 32));
        EXPECT_LE(form->width() * ratio + frame.width(), screenArea.width()) << i;
        EXPECT_LE(form->height() * ratio + frame.height(), screenArea.height()) << i;
    }
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(action("windowsizemenu1")->text(), QString::fromUtf8("Large (1.5\u00d7) \u2014 too large for this screen"));
    action("windowsizemenu2")->trigger();
    EXPECT_FALSE(form->shutDown());
    EXPECT_TRUE(action("windowsizemenu0")->isChecked());
    EXPECT_FALSE(action("windowsizemenu2")->isChecked());
}

TEST_F(GameTest, TheWindowSizeMenuTicksOneSize)
{
    questPack(1, {"1,9,17,20-12,13-3,2-20"});
    start();
    auto ticks = [this] {
        QStringList on;
        for (int i = 0; i < 3; ++i)
            if (action(QString("windowsizemenu%1").arg(i))->isChecked())
                on << QString::number(i);
        return on;
    };
    EXPECT_EQ(ticks(), QStringList{"0"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(action(QString("windowsizemenu%1").arg(i))->text(),
                  QString::fromUtf8(std::array{"Normal", "Large (1.5\u00d7)", "Huge (2\u00d7)"}[static_cast<size_t>(i)]));
    // A puzzle in play is kept across the change, so nothing is asked: the new size alone is ticked.
    playPuzzle(1, 1);
    form->block_MouseDown(1, 1, 0, 5, 5);
    ASSERT_TRUE(game().session().inProgress());
    action("windowsizemenu1")->trigger();
    EXPECT_EQ(ticks(), QStringList{"1"});
    action("windowsizemenu2")->trigger();
    EXPECT_EQ(ticks(), QStringList{"2"});
}

TEST_F(GameTest, ASizeSavedOnALargerScreenFallsBackToTheLargestThatFits)
{
    // Qt scales the whole process by the saved size, so the screen is reported in those units.
    struct Case {
        const char* saved;
        double scale;
        QSize screen;
        bool restarts;
        const char* written;
    };
    const Case cases[] = {
        {"Huge", 2.0, {1366, 740}, true, "0,True,True,True\r\n"},
        {"Large", 1.5, {1366, 740}, true, "0,True,True,True\r\n"},
        {"Huge", 2.0, {1920, 1040}, true, "0,True,True,True,Large\r\n"},
        {"Huge", 2.0, {2560, 1400}, false, "0,True,True,True,Huge\r\n"},
        {"Large", 1.5, {1920, 1040}, false, "0,True,True,True,Large\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " on " + std::to_string(c.screen.width()) + "x" +
                     std::to_string(c.screen.height()));
        writeData("help.dat", std::string("0,True,True,True,") + c.saved + "\r\n");
        screenArea = QSize(static_cast<int>(c.screen.width() / c.scale), static_cast<int>(c.screen.height() / c.scale));
        form = std::make_unique<Form1>(services());
        form->Form_Load();
        EXPECT_EQ(form->fitScreenAtStart(), c.restarts);
        EXPECT_EQ(form->restartToFit(), c.restarts);
        EXPECT_EQ(form->shutDown(), c.restarts);
        EXPECT_FALSE(form->restartAt());
        if (!c.restarts)
            form->closeUnattended();
        EXPECT_EQ(readData("help.dat"), c.written);
        form.reset();
    }
}
