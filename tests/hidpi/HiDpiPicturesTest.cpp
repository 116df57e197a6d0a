// Runs at device pixel ratio 2 on an X server (QT_SCALE_FACTOR=2 under Xvfb, set by CTest).
// Every shipped quest's board, block, banner and reward picture must reach the screen drawn at
// 2x, not as a pixel double of a 1x picture; a pack without 2x pictures must still show them at
// their size, as the 1x pictures doubled.
#include "GameFixture.h"

#include "platform/packs/cResDll.h"
#include "rules/packs/DoubleSize.h"
#include "rules/packs/PeResources.h"
#include "rules/packs/PeWriter.h"
#include "rules/packs/QuestPackLayout.h"
#include "rules/puzzle/BoardModel.h"
#include "rules/quests/PlayerData.h"
#include "ui/puzzle/BoardGeometry.h"
#include "ui/quests/QuestWords.h"

#include <QFile>
#include <QScreen>

#include <cmath>

using namespace ravel;
using namespace ravel::testing;

namespace {

using Channel = int (*)(QRgb);
constexpr Channel kChannels[] = {qRed, qGreen, qBlue};

// Mean difference (0..255 per channel) between an image and its own 2x2-block
// downsample-and-upsample: 0 for a pixel double, clearly above 0 for detail at 2x.
double differenceFromPixelDouble(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    long count = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb q[4] = {img.pixel(x, y), img.pixel(x + 1, y), img.pixel(x, y + 1), img.pixel(x + 1, y + 1)};
            for (Channel channel : kChannels) {
                const double mean = (channel(q[0]) + channel(q[1]) + channel(q[2]) + channel(q[3])) / 4.0;
                for (QRgb c : q)
                    sum += std::abs(channel(c) - mean);
                count += 4;
            }
        }
    return count ? sum / double(count) : 0;
}

// Mean difference (0..255 per channel) between two images of the same size, over the pixels
// that b covers fully (a skin's see-through corners show the board on screen).
double difference(const QImage& a0, const QImage& b0)
{
    const QImage a = a0.convertToFormat(QImage::Format_RGB32), b = b0.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(b.pixel(x, y)) != 255)
                continue;
            for (Channel channel : kChannels)
                sum += std::abs(channel(a.pixel(x, y)) - channel(b.pixel(x, y)));
            count += 3;
        }
    return count ? sum / double(count) : 0;
}

// How far a 2x region on screen is from a 1x picture doubled, by repeating pixels or smoothly
// (Qt does either, depending on the element).
double differenceFromDoubled(const QImage& screen, const QImage& once)
{
    const QSize twice = once.size() * 2;
    return std::min(difference(screen, once.scaled(twice, Qt::IgnoreAspectRatio, Qt::FastTransformation)),
                    difference(screen, once.scaled(twice, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Below this a region counts as a pixel double; real 2x art lies well above it.
constexpr double kPixelDouble = 0.5;

struct Shot {
    const char* what;
    QImage image;     // device pixels as on screen
    QSize logical;    // the element's size in the window's own pixels
    QImage onceFromPack; // the 1x picture from the pack, to compare a fallback with
    // A fallback with the game's words: the 1x picture doubled and the words drawn crisp over it.
    QImage fallbackWithWords{};
};

class HiDpiPictures : public GameTest {
protected:
    static QString shipped(const QString& name) { return QStringLiteral(RAVEL_BUILD_DIR) + "/data/" + name; }

    // The shipped pack, written under `as` in the test's data folder, without its 2x twins when asked.
    void install(const QString& name, const std::string& as, bool withTwins)
    {
        const std::string from = shipped(name).toStdString();
        if (withTwins) {
            ASSERT_TRUE(QFile::copy(QString::fromStdString(from), QString::fromStdString(data(as))));
            return;
        }
        const auto module = pe::ResourceModule::fromFile(from);
        ASSERT_TRUE(module);
        pe::ResourceModuleBuilder b;
        for (const pe::Resource& r : module->resources()) {
            if (r.name.isNumber && r.name.number > pe::kDoubleSizeOffset)
                continue;
            // The pictures are what matters here: the English strings will do.
            if (r.language != pe::kLangEnUs)
                continue;
            const auto bytes = module->data(r);
            ASSERT_TRUE(b.addRaw(r.type, r.name.number, {bytes.begin(), bytes.end()}));
        }
        const auto bytes = b.build();
        std::ofstream(data(as), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The region of w on screen, with everything that could lie over it out of the way: its
    // children, and the other children of each of its containers.
    QImage grabOnScreen(QWidget* w)
    {
        std::vector<QWidget*> hidden;
        auto hideChildren = [&](QWidget* holder, QWidget* except) {
            for (QWidget* c : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c != except && c->isVisible() && !c->isWindow()) {
                    c->hide();
                    hidden.push_back(c);
                }
        };
        hideChildren(w, nullptr);
        // Up to the window's client area; the menu bar stays.
        for (QWidget* keep = w; keep->parentWidget() && keep->parentWidget() != form.get(); keep = keep->parentWidget())
            hideChildren(keep->parentWidget(), keep);
        form->repaint();
        QTest::qWait(20);
        const QPoint at = w->mapTo(form.get(), QPoint(0, 0));
        const QImage image =
            form->screen()->grabWindow(form->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
        for (QWidget* c : hidden)
            c->show();
        return image;
    }

    // A picture as the base pack or quest 1's pack holds it.
    QImage packPicture(bool base, int id, int kind)
    {
        cResDll reader;
        reader.setDLLName(base ? game().packs().basePackPath() : game().packs().path(1));
        return reader.LoadDLLPicture(id, kind);
    }

    bool packWordless()
    {
        const auto module = pe::ResourceModule::fromFile(game().packs().path(1));
        return module && packs::hasWordlessArt(*module);
    }

    // Plays quest pack n (installed as quest 1) to a puzzle and to its reward; one shot of each
    // kind of pack picture on the way.
    std::vector<Shot> shotsOfQuest(int n, bool withTwins)
    {
        std::vector<Shot> shots;
        install("pyxdat1.dll", "pyxdat1.dll", withTwins);
        install(QString("Q_%1.pyx").arg(n), "Q_1.pyx", withTwins);
        // Every step solved, so the goal leads to the reward.
        std::string line = "None,";
        for (int i = 1; i <= 40; ++i)
            line += puzzleKey(1, i) + ",";
        writeData("player.dat", line + "\r\n");
        start();
        if (::testing::Test::HasFatalFailure())
            return shots;

        game().ButStartGame_Click();
        game().ButHelpPlay_Click();
        QWidget* banner = find("QuestBox1");
        const bool wordless = packWordless();
        const QImage bannerOnce = packPicture(false, 2, 3);
        shots.push_back({"banner", grabOnScreen(banner), banner->size(), bannerOnce,
                         wordless ? bannerWithWords(bannerOnce, QuestWords::banner(game(), 1), 2) : QImage()});
        game().QuestBox_Click(1);
        const bool horizontal = game().map().iconHorizontal;
        // The map icon is the target's picture stretched to a smaller size: never a pixel double,
        // so only its size is checked.
        EXPECT_EQ(find("MapIcon")->size(), horizontal ? QSize(54, 28) : QSize(28, 55));

        // A puzzle: the board picture, then a block, each at its logical size.
        game().step_Click(1);
        finishBuildUp();
        const auto record = parseRecord(game().puzzleRecords()[0]);
        if (!record) {
            ADD_FAILURE() << "puzzle 1 of quest " << n;
            return shots;
        }
        const int boardNumber = record->boardNumber;
        QWidget* board = find("board");
        const auto where = packs::boardPicture(boardNumber);
        shots.push_back({"board", grabOnScreen(board), board->size(), packPicture(where->basePack, where->id, 4)});
        EXPECT_EQ(board->size(), QSize(360, 340));
        // Blocks of each array are created in record order.
        const BlockSpec& first = record->blocks.front();
        const KindInfo* kind = kindInfo(first.kind);
        BlockWidget* b = kind->horizontal ? block(1) : blockv(1);
        const board::Rect r = board::blockRect(*kind, first.cell);
        EXPECT_EQ(b->geometry(), QRect(r.left, r.top, r.width, r.height));
        shots.push_back({"block", grabOnScreen(b), b->size(), b->picture().toImage()});

        // The reward: back on the map, every step solved, then the goal.
        game().ButToMap_Click();
        EXPECT_TRUE(game().map().goalReached);
        game().stepX_Click();
        QWidget* reward = find("reward");
        const QImage rewardOnce = packPicture(false, 3, 4);
        shots.push_back({"reward", grabOnScreen(reward), reward->size(), rewardOnce,
                         wordless ? rewardWithWords(rewardOnce, QuestWords::reward(game(), 1), 2) : QImage()});
        return shots;
    }
};

class EveryQuest : public HiDpiPictures, public ::testing::WithParamInterface<int> {};

TEST_P(EveryQuest, PackPicturesAreDrawnAtTwiceTheResolution)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    for (const Shot& s : shotsOfQuest(GetParam(), true)) {
        SCOPED_TRACE(s.what);
        ASSERT_EQ(s.image.size(), s.logical * 2);
        EXPECT_GT(differenceFromPixelDouble(s.image), kPixelDouble);
        // Nor is it the 1x picture doubled in any other way.
        if (s.onceFromPack.size() == s.logical) {
            EXPECT_GT(differenceFromDoubled(s.image, s.onceFromPack), kPixelDouble);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryQuest, ::testing::Range(1, RAVEL_QUEST_COUNT + 1),
                         [](const auto& info) { return "Quest" + std::to_string(info.param); });

TEST_F(HiDpiPictures, PackWithoutTwinsShowsItsPicturesDoubled)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    for (const Shot& s : shotsOfQuest(1, false)) {
        SCOPED_TRACE(s.what);
        ASSERT_EQ(s.image.size(), s.logical * 2);
        if (!s.fallbackWithWords.isNull()) {
            EXPECT_LT(difference(s.image, s.fallbackWithWords), 1.0);
        } else if (!s.onceFromPack.isNull()) {
            ASSERT_EQ(s.onceFromPack.size(), s.logical);
            EXPECT_LT(differenceFromDoubled(s.image, s.onceFromPack), 1.0);
        }
    }
}

// Run at 1, 1.5 and 2: every element showing a pack picture keeps its size and place, and
// each picture lays out at its 1x size whichever twin was chosen.
TEST_F(HiDpiPictures, ElementsKeepTheirSizeAtAnyRatio)
{
    const qreal ratio = qApp->devicePixelRatio();
    const qreal pictureRatio = ratio > 1 ? 2.0 : 1.0;
    install("pyxdat1.dll", "pyxdat1.dll", true);
    install("Q_1.pyx", "Q_1.pyx", true);
    start();
    auto expectPicture = [&](const QPixmap& pm, QSize logical, qreal made = 0) {
        EXPECT_EQ(pm.devicePixelRatio(), made > 0 ? made : pictureRatio);
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), logical);
    };
    game().ButStartGame_Click();
    game().ButHelpPlay_Click();
    auto* banner = find<Picture>("QuestBox1");
    // A banner that gets the game's words is made at the window's own ratio, so they are crisp.
    expectPicture(banner->picture(), {235, 70}, packWordless() ? ratio : pictureRatio);
    EXPECT_EQ(banner->geometry().size(), QSize(235, 70));
    game().QuestBox_Click(1);
    const bool horizontal = game().map().iconHorizontal;
    auto* icon = find<Picture>("MapIcon");
    EXPECT_EQ(icon->geometry(), horizontal ? QRect(14, 30, 54, 28) : QRect(32, 23, 28, 55));
    EXPECT_EQ(icon->picture().devicePixelRatio(), pictureRatio);

    for (int p = 1; p <= static_cast<int>(game().puzzleRecords().size()); ++p) {
        SCOPED_TRACE(p);
        game().BuildQuestMap();
        game().step_Click(p);
        finishBuildUp();
        const auto record = parseRecord(game().puzzleRecords()[static_cast<size_t>(p - 1)]);
        ASSERT_TRUE(record);
        auto* board = find<Panel>("board");
        EXPECT_EQ(board->geometry(), QRect(20, 160, 360, 340));
        expectPicture(board->picture(), {360, 340});
        int h = 1, v = 1;
        for (const BlockSpec& spec : record->blocks) {
            const KindInfo* kind = kindInfo(spec.kind);
            BlockWidget* b = kind->horizontal ? block(h++) : blockv(v++);
            const board::Rect r = board::blockRect(*kind, spec.cell);
            EXPECT_EQ(b->geometry(), QRect(r.left, r.top, r.width, r.height));
            expectPicture(b->picture(), {r.width, r.height});
        }
    }
}

} // namespace
