#pragma once
// A quest pack in the game's layout (rules/packs/QuestPackLayout.h) for tests: its puzzle list,
// title and map icon string, and plain one-colour BMP pictures at the layout's sizes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ravel::testing {

// An uncompressed 24-bit BMP file of one colour (0xRRGGBB).
std::vector<std::uint8_t> bmpFile(int width, int height, std::uint32_t rgb);

struct QuestPackSpec {
    std::string records;           // the puzzle list
    std::string targetCount = "1"; // the horizontal target's count string, which picks the map icon
    std::uint32_t banner = 0x006400;
    bool withReward = true;
    std::string title{};           // when not empty
    // Further languages (language number, title): each gets the whole string table, its own title.
    std::vector<std::pair<std::uint16_t, std::string>> translatedTitles{};
    // Carries the mark of pictures without words, as packs drawn for the game's own words do.
    bool wordlessArt = false;
};

// Board background n (7..10) of a fixture pack is 0xRRGGBB with red = 20 * its picture number.
std::uint32_t fixtureBoardColour(int pictureId);
constexpr std::uint32_t kFixtureRewardColour = 0xFFFF00;

std::vector<std::uint8_t> questPackBytes(const QuestPackSpec& spec);
void writeQuestPack(const std::string& path, const QuestPackSpec& spec);

} // namespace ravel::testing
