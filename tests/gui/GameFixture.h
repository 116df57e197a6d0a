#pragma once
// A game window in a temporary program folder, with scripted message boxes, recorded sound,
// a fixed random sequence and timers that tick only when a test says so.
#include "ui/app/Form1.h"
#include "testing/RecordingSoundLibrary.h"
#include "testing/ScriptedDialogs.h"
#include "testing/SequenceRandom.h"
#include "rules/audio/SoundSystem.h"
#include "rules/common/Dialogs.h"
#include "rules/common/GeneralFunctions.h"
#include "rules/common/TextFile.h"
#include "rules/packs/PeWriter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <fstream>
#include <memory>

namespace ravel::testing {

// A picture file of the given size as BMP bytes (packs hold BMP, JPEG or GIF).
inline std::vector<std::uint8_t> bmpBytes(int w, int h, QColor color)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return {bytes.begin(), bytes.end()};
}

struct QuestPackSpec {
    std::string records;          // string 1
    std::string targetCount = "1"; // string 100
    QColor banner = Qt::darkGreen;
    bool withReward = true;
    std::string title{};          // string 2, when not empty
};

inline void writeQuestPack(const std::string& path, const QuestPackSpec& spec)
{
    pe::ResourceModuleBuilder b;
    const pe::ResId custom = pe::ResId::fromName("CUSTOM");
    b.addString(1, spec.records);
    b.addString(100, spec.targetCount);
    if (!spec.title.empty())
        b.addString(2, spec.title);
    b.addRaw(custom, 2, bmpBytes(235, 70, spec.banner));
    if (spec.withReward)
        b.addRaw(custom, 3, bmpBytes(360, 340, Qt::yellow));
    b.addRaw(custom, 101, bmpBytes(92, 42, Qt::red));
    b.addRaw(custom, 106, bmpBytes(42, 92, Qt::red));
    for (int board = 8; board <= 11; ++board)
        b.addRaw(custom, static_cast<std::uint16_t>(board), bmpBytes(360, 340, QColor(board * 20, 80, 80)));
    auto bytes = b.build();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VbTimer::setManualTicks(true);
        ASSERT_TRUE(dir.isValid());
        programDir = dir.path().toStdString();
        QDir(dir.path()).mkpath("data");
    }

    void TearDown() override
    {
        form.reset();
        VbTimer::setManualTicks(false);
    }

    std::string data(const std::string& name) const { return programDir + "/data/" + name; }
    void writeData(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(data(name), std::ios::binary) << bytes;
    }
    std::string readData(const std::string& name) const { return readFileBytes(data(name), 1 << 20).value_or("<none>"); }
    void questPack(int n, const QuestPackSpec& spec) const { writeQuestPack(data("Q_" + std::to_string(n) + ".pyx"), spec); }

    // The services a test window reaches through: the doubles of this fixture.
    AppServices services()
    {
        AppServices s;
        s.programDir = programDir;
        s.dialogs = &dialogs;
        s.sound = &lib;
        s.random = &rng;
        s.shell = &shell;
        s.pointerProbe = [this] { return pointerOver; };
        return s;
    }

    void start()
    {
        form = std::make_unique<Form1>(services());
        form->Form_Load();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Runs the event loop until the condition holds, for at most two seconds.
    static bool waitUntil(const std::function<bool()>& condition, int ms = 2000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < ms)
            QTest::qWait(5);
        return condition();
    }

    // Runs the build-up to its end.
    void finishBuildUp()
    {
        for (int i = 0; i < 100 && form->TimerPuzzleStart.enabled(); ++i)
            form->TimerPuzzleStart_Timer();
    }

    // Chooses quest box 1..3 and starts puzzle n, built up completely.
    void playPuzzle(int box, int n)
    {
        form->ButStartGame_Click();
        form->ButHelpPlay_Click();
        form->QuestBox_Click(box);
        form->step_Click(n);
        finishBuildUp();
    }

    // A real drag: press inside the block, move the pointer by (dx, dy) in steps, release.
    void drag(QWidget* w, int dx, int dy, int steps = 4)
    {
        const QPoint grab(10, 10);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QPoint done(0, 0);
        for (int i = 1; i <= steps; ++i) {
            const QPoint want(dx * i / steps, dy * i / steps);
            const QPoint step = want - done;
            // The block follows the pointer, so each move is relative to where it now lies.
            QTest::mouseMove(w, grab + step);
            done = want;
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, grab);
    }

    QTemporaryDir dir;
    std::string programDir;
    RecordingSoundLibrary lib;
    ScriptedDialogs dialogs;
    SequenceRandom rng{0.0};
    RecordingShell shell;
    QWidget* pointerOver = nullptr;
    std::unique_ptr<Form1> form;
};

} // namespace ravel::testing
