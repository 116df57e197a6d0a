#pragma once
// Bitmaps, icons and cursors as a resource module stores them, and back to files.
#include "rules/packs/PeResources.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ravel::pe {

// A bitmap resource (a DIB without file header) as a complete .bmp file.
std::optional<std::vector<std::uint8_t>> bmpFileFromDib(std::span<const std::uint8_t> dib);
// The DIB of a .bmp file: header, colour masks, palette, then the bits (a gap is closed).
std::optional<std::vector<std::uint8_t>> dibFromBmpFile(std::span<const std::uint8_t> bmp, std::string* why = nullptr);

enum class IconPick { Largest, All };

// Assembles an icon (from RT_GROUP_ICON + RT_ICON) or a cursor (RT_GROUP_CURSOR + RT_CURSOR)
// into a file image. IconPick::Largest keeps the one image with the most pixels (then the
// most bits per pixel). asCursorFile writes a .cur with the hot spots, otherwise an .ico.
std::optional<std::vector<std::uint8_t>> iconFileFromGroup(const ResourceModule& module, bool cursor,
                                                           std::uint16_t groupId, IconPick pick,
                                                           bool asCursorFile);

// One image of an .ico or .cur file.
struct IconImage {
    std::vector<std::uint8_t> data; // DIB (or PNG) bytes
    std::uint8_t width = 0, height = 0, colors = 0; // as in the file's directory (0 = 256)
    std::uint16_t planesOrHotX = 0, bitsOrHotY = 0;
};
// The images of an .ico (type 1) or .cur (type 2) file.
std::optional<std::vector<IconImage>> parseIconFile(std::span<const std::uint8_t> file, bool cursor,
                                                    std::string* why = nullptr);

// Bits per pixel of an icon image (DIB header or PNG), 0 when unknown.
std::uint16_t iconImageBits(std::span<const std::uint8_t> image);

} // namespace ravel::pe
