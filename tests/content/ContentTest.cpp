// Checks what the content build delivers in data/: every picture the game asks for, at its
// exact size; packs that answer every lookup the game makes; sounds and music that decode and
// are audible; and that the generators write the same bytes twice.
#include "rules/audio/FsbBank.h"
#include "rules/common/Instructions.h"
#include "rules/packs/DoubleSize.h"
#include "rules/packs/PackLanguages.h"
#include "rules/packs/PackStrings.h"
#include "rules/packs/QuestPackLayout.h"
#include "rules/puzzle/BoardModel.h"
#include "platform/packs/cResDll.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QString kData = QStringLiteral(RAVEL_DATA_DIR);

QString dataPath(const QString& name) { return kData + "/" + name; }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture that is one flat colour is as good as missing.
bool hasDetail(const QImage& img)
{
    if (img.isNull())
        return false;
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first)
                return true;
    return false;
}

struct Picture {
    const char* name;
    int w, h;
};

const Picture kWindowArt[] = {
    {"background", 400, 500}, {"icon", 256, 256},         {"icon48", 48, 48},
    {"title", 400, 500},      {"help", 399, 500},         {"tip0", 163, 159},
    {"tip1", 163, 159},       {"tip2", 163, 159},         {"tip3", 163, 159},
    {"questlist", 300, 300},  {"banner_default", 235, 70}, {"map", 300, 300},
    {"dot0", 50, 50},         {"dot1", 50, 50},           {"dot2", 50, 50},
    {"dot3", 50, 50},         {"footprint", 50, 50},      {"goal_open", 60, 60},
    {"goal_reached", 60, 60}, {"exit", 50, 50},           {"record", 109, 28},
    {"plaque_start", 250, 83}, {"win", 250, 122},         {"puzplate", 88, 23},
    {"plaque_wide", 186, 50}, {"plaque_tall", 124, 76},   {"plaque_small", 144, 46},
    {"btn_play", 121, 49},    {"btn_play_hover", 121, 49}, {"btn_more", 95, 30},
    {"btn_more_hover", 95, 30}, {"btn_newquest", 120, 32}, {"btn_newquest_hover", 120, 32},
    {"btn_tomap", 90, 30},    {"btn_tomap_hover", 90, 30}, {"btn_reset", 70, 30},
    {"btn_reset_hover", 70, 30}, {"block_h", 192, 42},    {"block_v", 42, 192},
};

TEST(WindowArt, EveryPictureExistsAtItsSizeAndTwiceAsLarge)
{
    for (const Picture& p : kWindowArt) {
        SCOPED_TRACE(p.name);
        const QImage one(dataPath(QString("ui/%1.png").arg(p.name)));
        const QImage two(dataPath(QString("ui/%1@2x.png").arg(p.name)));
        EXPECT_EQ(one.size(), QSize(p.w, p.h));
        EXPECT_EQ(two.size(), QSize(2 * p.w, 2 * p.h));
        EXPECT_TRUE(hasDetail(one));
    }
}

TEST(WindowArt, DifficultyStonesDifferWithoutColour)
{
    // Seen in grey (as a player who cannot tell the colours apart sees them), every pair of stones
    // still differs clearly in its pattern of light and dark: the numeral on each.
    std::vector<QImage> grey;
    for (int i = 0; i < 4; ++i) {
        QImage img(dataPath(QString("ui/dot%1@2x.png").arg(i)));
        ASSERT_FALSE(img.isNull());
        grey.push_back(img.convertToFormat(QImage::Format_Grayscale8));
    }
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            // Each stone's own brightness is taken out first: only the shapes are compared.
            auto centred = [](const QImage& g, int x, int y, double mean) { return qGray(g.pixel(x, y)) - mean; };
            auto mean = [](const QImage& g) {
                double sum = 0;
                for (int y = 0; y < g.height(); ++y)
                    for (int x = 0; x < g.width(); ++x)
                        sum += qGray(g.pixel(x, y));
                return sum / (g.width() * g.height());
            };
            const double ma = mean(grey[size_t(a)]), mb = mean(grey[size_t(b)]);
            int differing = 0;
            for (int y = 0; y < grey[0].height(); ++y)
                for (int x = 0; x < grey[0].width(); ++x)
                    if (std::abs(centred(grey[size_t(a)], x, y, ma) - centred(grey[size_t(b)], x, y, mb)) > 80)
                        ++differing;
            EXPECT_GT(differing, grey[0].width() * grey[0].height() / 50) << "stones " << a << " and " << b;
        }
    }
}

TEST(WindowArt, TransparentPiecesLetTheBoardShowAroundThem)
{
    // Pictures laid over the board or the map must not paint a box around their motif.
    for (const char* name : {"dot0", "footprint", "goal_open", "goal_reached", "exit"}) {
        SCOPED_TRACE(name);
        const QImage img(dataPath(QString("ui/%1.png").arg(name)));
        ASSERT_FALSE(img.isNull());
        int clear = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                clear += qAlpha(img.pixel(x, y)) < 40;
        EXPECT_GT(clear, img.width() * img.height() / 4);
    }
}

// ---- packs -------------------------------------------------------------------------

int packNumber(const ravel::cResDll& pack, int id) { return std::atoi(pack.LoadDLLString(id).c_str()); }

double luminance(QRgb c) { return 0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c); }

// The grid must show: the grout between cells stands apart from the cells' middles
// (darker, or glowing on the fiery boards).
void expectVisibleGrid(const QImage& board)
{
    double lines = 0, middles = 0;
    int n = 0;
    for (int c = 1; c < 6; ++c)
        for (int y = 25; y < 315; y += 5) {
            lines += luminance(board.pixel(30 + 50 * c, y));
            middles += luminance(board.pixel(55 + 50 * c - 50, y));
            ++n;
        }
    EXPECT_GT(std::abs(lines - middles) / n, 10.0);
}

QSize qsize(ravel::packs::Size s) { return {s.width, s.height}; }

TEST(BasePack, HoldsSixSharedBoardsWithAGrid)
{
    ravel::cResDll pack;
    pack.setDLLName(dataPath(ravel::packs::kBasePackFile).toStdString());
    ASSERT_TRUE(pack.isOpen());
    for (int n = 1; n <= 6; ++n) {
        const auto where = ravel::packs::boardPicture(n);
        ASSERT_TRUE(where && where->basePack);
        SCOPED_TRACE(where->id);
        const QImage board = pack.LoadDLLPicture(where->id, ravel::packs::kPlainKind);
        ASSERT_EQ(board.size(), qsize(ravel::packs::kBoardSize));
        expectVisibleGrid(board);
    }
}

TEST(QuestPacks, AnswerEveryLookupOfTheGame)
{
    using namespace ravel::packs;
    ASSERT_GE(RAVEL_QUEST_COUNT, 4);
    for (int q = 1; q <= RAVEL_QUEST_COUNT; ++q) {
        SCOPED_TRACE("quest " + std::to_string(q));
        ravel::cResDll pack;
        pack.setDLLName(dataPath(QString::fromStdString(questPackCountName(q))).toStdString());
        ASSERT_TRUE(pack.isOpen());

        // The title a screen reader says for the banner, one short line.
        const std::string title = pack.LoadDLLString(kTitleString);
        EXPECT_FALSE(title.empty());
        EXPECT_LE(title.size(), 60u);
        // ... in every shipped language, each its own, and every language holding the same strings.
        const auto module = ravel::pe::ResourceModule::fromFile(dataPath(QString::fromStdString(questPackCountName(q))).toStdString());
        ASSERT_TRUE(module);
        for (const PackLanguage& l : packLanguages()) {
            SCOPED_TRACE(l.tag);
            const auto own = ravel::pe::loadStringIn(*module, kTitleString, l.langId);
            ASSERT_TRUE(own);
            const std::string text = ravel::pe::utf16ToUtf8(*own);
            EXPECT_LE(text.size(), 60u);
            EXPECT_TRUE(l.langId == ravel::pe::kLangEnUs ? text == title : text != title) << text;
        }
        const auto tables = ravel::pe::readStringTables(*module);
        ASSERT_TRUE(tables);
        EXPECT_EQ(languageProblems(*tables, {static_cast<std::uint32_t>(kTitleString)}), std::vector<std::string>{});
        // The banner and reward are drawn without words, and the pack says so: the game writes them.
        EXPECT_TRUE(hasWordlessArt(*module));

        // The puzzle list: complete records that read as the game's grammar has it, no empty ones.
        const std::string list = pack.LoadDLLString(kPuzzleListString);
        ASSERT_FALSE(list.empty());
        EXPECT_LE(static_cast<int>(list.size()), kMaxPuzzleListChars);
        bool horizontalTarget = false;
        for (const std::string& record : ravel::splitPuzzleList(list)) {
            SCOPED_TRACE(record);
            std::string why;
            const auto r = ravel::parseRecord(record, &why);
            ASSERT_TRUE(r) << why;
            for (const ravel::BlockSpec& b : r->blocks)
                horizontalTarget = horizontalTarget || (ravel::kindInfo(b.kind)->target && ravel::kindInfo(b.kind)->horizontal);
        }
        // The map icon is the horizontal target's first picture when its count is above 0.
        EXPECT_EQ(packNumber(pack, kMapIconString) > 0, horizontalTarget);

        EXPECT_EQ(pack.LoadDLLPicture(kBannerPicture, kListKind).size(), qsize(kBannerSize));
        EXPECT_EQ(pack.LoadDLLPicture(kBannerPicture, kPlainKind).size(), qsize(kBannerSize));
        EXPECT_EQ(pack.LoadDLLPicture(kRewardPicture, kPlainKind).size(), qsize(kBoardSize));
        for (int n = 7; n <= 10; ++n) {
            const auto where = boardPicture(n);
            ASSERT_TRUE(where && !where->basePack);
            SCOPED_TRACE(where->id);
            const QImage board = pack.LoadDLLPicture(where->id, kPlainKind);
            ASSERT_EQ(board.size(), qsize(kBoardSize));
            expectVisibleGrid(board);
        }
        for (const ravel::KindInfo& k : ravel::kindTable()) {
            SCOPED_TRACE("kind " + std::to_string(k.kind));
            const std::string countText = pack.LoadDLLString(k.countString);
            ASSERT_FALSE(countText.empty());
            const int count = std::atoi(countText.c_str());
            EXPECT_GE(count, k.target && k.horizontal ? 0 : 1);
            EXPECT_LE(count, k.maxAlternatives);
            for (int v = 1; v <= count; ++v) {
                const QImage img = pack.LoadDLLPicture(k.countString + v, kPlainKind);
                EXPECT_EQ(img.size(), qsize(blockPictureSize(k))) << "picture " << k.countString + v;
            }
        }
    }
}

// Every picture of every shipped pack has a twin for 2x screens: exactly twice the size, the
// same picture when halved, and drawn with detail a pixel double would not have.
TEST(Packs, EveryPictureHasATwinDrawnAtTwice)
{
    QStringList packs{"pyxdat1.dll"};
    for (int q = 1; q <= RAVEL_QUEST_COUNT; ++q)
        packs << QString("Q_%1.pyx").arg(q);
    for (const QString& name : packs) {
        SCOPED_TRACE(name.toStdString());
        const auto module = ravel::pe::ResourceModule::fromFile(dataPath(name).toStdString());
        ASSERT_TRUE(module);
        EXPECT_TRUE(ravel::pe::doubleSizeProblems(*module).empty());
        ravel::cResDll pack;
        pack.setDLLName(dataPath(name).toStdString());
        int pictures = 0;
        for (const ravel::pe::Resource& r : module->resources()) {
            if (!r.type.matches(ravel::pe::ResId::fromName("CUSTOM")) || r.name.number > ravel::pe::kDoubleSizeOffset)
                continue;
            SCOPED_TRACE(r.name.number);
            ++pictures;
            const QImage once = pack.LoadDLLPicture(r.name.number, 4).convertToFormat(QImage::Format_RGB32);
            const QImage twice = pack.LoadDLLPictureAt(r.name.number, 4, 2.0).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(twice.devicePixelRatio(), 2.0);
            ASSERT_EQ(twice.size(), once.size() * 2);
            double fromOnce = 0, fromDouble = 0;
            for (int y = 0; y < once.height(); ++y)
                for (int x = 0; x < once.width(); ++x) {
                    const QRgb q[4] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                                       twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1)};
                    using Channel = int (*)(QRgb);
                    for (Channel channel : std::initializer_list<Channel>{qRed, qGreen, qBlue}) {
                        const double mean = (channel(q[0]) + channel(q[1]) + channel(q[2]) + channel(q[3])) / 4.0;
                        fromOnce += std::abs(mean - channel(once.pixel(x, y)));
                        for (QRgb c : q)
                            fromDouble += std::abs(channel(c) - mean) / 4;
                    }
                }
            const double n = 3.0 * once.width() * once.height();
            // Mean differences per channel (0..255); shipped twins lie near 0.4 to 4.3 and 1.4 to 8.
            EXPECT_LT(fromOnce / n, 8.0);
            EXPECT_GT(fromDouble / n, 0.7);
        }
        EXPECT_GE(pictures, name == "pyxdat1.dll" ? 6 : 30);
    }
}

// ---- sound -------------------------------------------------------------------------

double rms(const std::vector<float>& s, size_t from, size_t to)
{
    double e = 0;
    for (size_t i = from; i < to; ++i)
        e += double(s[i]) * s[i];
    return to > from ? std::sqrt(e / double(to - from)) : 0;
}

TEST(Sounds, SevenAudibleEffectsThatAreNotHarsh)
{
    const ravel::FsbBank bank = ravel::readFsbBankFile(dataPath("ravel.fsb").toStdString());
    ASSERT_GE(bank.samples.size(), 7u);
    for (size_t slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(slot);
        const ravel::FsbSample& s = bank.samples[slot];
        ASSERT_TRUE(s.usable);
        EXPECT_EQ(s.rate, 44100);
        EXPECT_EQ(s.bits, 16);
        const auto pcm = s.pcm16();
        ASSERT_FALSE(pcm.empty());
        std::vector<float> f(pcm.size());
        float peak = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            f[i] = float(pcm[i]) / 32768.f;
            peak = std::max(peak, std::abs(f[i]));
        }
        EXPECT_GT(rms(f, 0, f.size()), 0.01);
        EXPECT_LT(peak, 0.75f);                       // about -3 dBFS or softer
        EXPECT_LT(std::abs(f.front()), 0.01f);        // no click at the start
        EXPECT_LT(std::abs(f.back()), 0.01f);         // nor at the end
        EXPECT_LT(double(s.frameCount()) / s.rate, 2.5); // short
    }
}

struct Decoded {
    long rate = 0;
    std::vector<float> mono;
};

Decoded decodeOgg(const QString& path)
{
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.toLocal8Bit().constData(), &vf) != 0)
        return d;
    const vorbis_info* vi = ov_info(&vf, -1);
    d.rate = vi->rate;
    float** pcm = nullptr;
    int section = 0;
    for (;;) {
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        for (long i = 0; i < n; ++i) {
            float v = 0;
            for (int c = 0; c < vi->channels; ++c)
                v += pcm[c][i];
            d.mono.push_back(v / float(vi->channels));
        }
    }
    ov_clear(&vf);
    return d;
}

TEST(Music, BothPiecesPlayForAMinuteAndFadeOut)
{
    for (const char* name : {"int.dat", "int2.dat"}) {
        SCOPED_TRACE(name);
        const Decoded d = decodeOgg(dataPath(name));
        ASSERT_EQ(d.rate, 44100);
        const size_t n = d.mono.size();
        ASSERT_GE(n, size_t(60 * 44100));
        const double body = rms(d.mono, n / 4, n / 2);
        EXPECT_GT(body, 0.03);
        // The tail fades so the restart after the end does not jump.
        EXPECT_LT(rms(d.mono, n - 22050, n), body / 10);
    }
}

TEST(Readme, LiesBesideTheProgram)
{
    const QByteArray text = readAll(QStringLiteral(RAVEL_BUILD_DIR) + "/readme.txt");
    EXPECT_TRUE(text.contains("player.dat"));
    EXPECT_TRUE(text.contains("Explorer"));
    // The keys are written down where a player looks, with what undo does to the count.
    for (const char* key : {"Tab", "Space or Enter", "Arrow keys", "Escape", "\n  P ", "\n  H ", "\n  R ", "Ctrl+Z",
                            "Ctrl+Y", "Undo lowers the move count"})
        EXPECT_TRUE(text.contains(key)) << key;
}

TEST(Readme, EveryShippedLanguageHasItsOwnBesideTheEnglish)
{
    const QString english = QStringLiteral(RAVEL_BUILD_DIR) + "/readme.txt";
    for (const ravel::packs::PackLanguage& l : ravel::packs::packLanguages()) {
        if (std::string(l.tag) == "en")
            continue;
        SCOPED_TRACE(l.tag);
        const QString path = QString::fromStdString(ravel::instructionsFor(english.toStdString(), l.tag));
        ASSERT_NE(path, english);
        const QByteArray text = readAll(path);
        // Whole UTF-8, naming the same files and keys as the English (a German keyboard says Strg).
        EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text);
        for (const char* word : {"player.dat", "curpl.dat", "Q_<n>.pyx", "+Z", "+Y", "F1"})
            EXPECT_TRUE(text.contains(word)) << word;
    }
}

// ---- the generators are deterministic ------------------------------------------------

TEST(Generators, WriteTheSameBytesAgain)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess art;
    QStringList env = QProcess::systemEnvironment();
    env << "QT_QPA_PLATFORM=offscreen";
    art.setEnvironment(env);
    art.start(QStringLiteral(RAVELART_PATH), {"ui", tmp.path(), "tip2"});
    ASSERT_TRUE(art.waitForFinished(120000));
    EXPECT_EQ(art.exitCode(), 0);
    for (const char* file : {"tip2.png", "tip2@2x.png"}) {
        SCOPED_TRACE(file);
        const QByteArray again = readAll(tmp.path() + "/" + file);
        EXPECT_FALSE(again.isEmpty());
        EXPECT_EQ(again, readAll(dataPath(QString("ui/") + file)));
    }

    QProcess synth;
    synth.start(QStringLiteral(RAVELSYNTH_PATH), {"effects", tmp.path()});
    ASSERT_TRUE(synth.waitForFinished(120000));
    EXPECT_EQ(synth.exitCode(), 0);
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(slot);
        const QString name = QString("%1.wav").arg(slot);
        const QByteArray again = readAll(tmp.path() + "/" + name);
        EXPECT_FALSE(again.isEmpty());
        EXPECT_EQ(again, readAll(QStringLiteral(RAVEL_CONTENT_WORK) + "/sounds/" + name));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // image plugins (JPEG) need an application object
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
