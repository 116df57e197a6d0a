#include "testing/QuestPackFixture.h"

#include "rules/packs/PeWriter.h"
#include "rules/packs/QuestPackLayout.h"

#include <fstream>

namespace ravel::testing {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> bmpFile(int width, int height, std::uint32_t rgb)
{
    const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
    const std::uint32_t row = (w * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + row * h);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, w);
    put32(out, h);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, row * h);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            out.push_back(static_cast<std::uint8_t>(rgb));       // blue
            out.push_back(static_cast<std::uint8_t>(rgb >> 8));  // green
            out.push_back(static_cast<std::uint8_t>(rgb >> 16)); // red
        }
        out.resize(out.size() + (row - w * 3), 0);
    }
    return out;
}

std::uint32_t fixtureBoardColour(int pictureId)
{
    return static_cast<std::uint32_t>(pictureId * 20) << 16 | 0x5050;
}

std::vector<std::uint8_t> questPackBytes(const QuestPackSpec& spec)
{
    using namespace packs;
    pe::ResourceModuleBuilder b;
    const pe::ResId custom = pe::ResId::fromName("CUSTOM");
    auto picture = [&](int id, Size size, std::uint32_t colour) {
        b.addRaw(custom, static_cast<std::uint16_t>(id), bmpFile(size.width, size.height, colour));
    };
    b.addString(kPuzzleListString, spec.records);
    b.addString(kMapIconString, spec.targetCount);
    if (!spec.title.empty())
        b.addString(kTitleString, spec.title);
    if (spec.wordlessArt)
        b.addString(kWordlessArtString, kWordlessArtMark);
    for (const auto& [language, title] : spec.translatedTitles) {
        b.addStringIn(language, kPuzzleListString, spec.records);
        b.addStringIn(language, kMapIconString, spec.targetCount);
        if (spec.wordlessArt)
            b.addStringIn(language, kWordlessArtString, kWordlessArtMark);
        b.addStringIn(language, kTitleString, title);
    }
    picture(kBannerPicture, kBannerSize, spec.banner);
    if (spec.withReward)
        picture(kRewardPicture, kBoardSize, kFixtureRewardColour);
    picture(kMapIconHorizontal, blockPictureSize(*kindInfo(20)), 0xFF0000);
    picture(kMapIconVertical, blockPictureSize(*kindInfo(21)), 0xFF0000);
    for (int board = 7; board <= 10; ++board)
        picture(boardPicture(board)->id, kBoardSize, fixtureBoardColour(boardPicture(board)->id));
    return b.build();
}

void writeQuestPack(const std::string& path, const QuestPackSpec& spec)
{
    const auto bytes = questPackBytes(spec);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

} // namespace ravel::testing
