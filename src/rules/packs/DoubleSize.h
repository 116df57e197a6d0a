#pragma once
// 2× pictures in the packs: each picture may have a twin drawn at twice the resolution,
// stored under the same resource type at id + kDoubleSizeOffset.
#include "rules/packs/PeResources.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ravel::pe {

// Shipped picture ids stay below 1000; ids are 16-bit, so 20000 leaves room on both sides.
constexpr int kDoubleSizeOffset = 20000;

// The id of the 2× twin of picture id, or nothing when it would not fit in 16 bits.
std::optional<std::uint16_t> doubleSizeId(int id);

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// Width and height from the header of a BMP, JPEG, GIF or ICO file (an ICO gives its first
// image), or of a DIB without file header; nothing when the bytes are none of these.
std::optional<PictureSize> pictureFileSize(std::span<const std::uint8_t> file);
std::optional<PictureSize> dibSize(std::span<const std::uint8_t> dib);

struct DoubleSizeProblem {
    std::string text;
    bool wrongSize; // else a twin without a 1× picture, which the game never asks for
};
// What is wrong with the 2× pictures of a pack: a twin that is not exactly twice its 1×
// picture (the game ignores it), or a twin without a 1× picture. Looks at "CUSTOM" and RT_BITMAP.
std::vector<DoubleSizeProblem> doubleSizeProblems(const ResourceModule& module);

} // namespace ravel::pe
