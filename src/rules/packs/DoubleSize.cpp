#include "rules/packs/DoubleSize.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace ravel::pe {

namespace {

std::optional<PictureSize> sized(std::int64_t w, std::int64_t h)
{
    if (w <= 0 || h <= 0 || w > 0xFFFFFF || h > 0xFFFFFF)
        return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

std::uint16_t u16Be(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

std::optional<PictureSize> jpegSize(std::span<const std::uint8_t> b)
{
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::size_t length = u16Be(b, at + 2);
        if (length < 2)
            return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > b.size())
                return std::nullopt;
            return sized(u16Be(b, at + 7), u16Be(b, at + 5));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint16_t> doubleSizeId(int id)
{
    if (id < 1 || id > 0xFFFF - kDoubleSizeOffset)
        return std::nullopt;
    return static_cast<std::uint16_t>(id + kDoubleSizeOffset);
}

std::optional<PictureSize> dibSize(std::span<const std::uint8_t> dib)
{
    if (dib.size() < 12)
        return std::nullopt;
    const std::uint32_t header = u32At(dib, 0);
    if (header == 12)
        return sized(u16At(dib, 4), u16At(dib, 6));
    if (header < 16)
        return std::nullopt;
    const auto w = static_cast<std::int32_t>(u32At(dib, 4));
    const auto h = static_cast<std::int32_t>(u32At(dib, 8));
    // A negative height is a top-down picture of that many rows.
    return sized(w, std::llabs(static_cast<std::int64_t>(h)));
}

std::optional<PictureSize> pictureFileSize(std::span<const std::uint8_t> b)
{
    if (b.size() >= 14 && b[0] == 'B' && b[1] == 'M')
        return dibSize(b.subspan(14));
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return jpegSize(b);
    if (b.size() >= 10 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0))
        return sized(u16At(b, 6), u16At(b, 8));
    if (b.size() >= 8 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0 && u16At(b, 4) >= 1)
        return sized(b[6] ? b[6] : 256, b[7] ? b[7] : 256);
    return std::nullopt;
}

std::vector<DoubleSizeProblem> doubleSizeProblems(const ResourceModule& module)
{
    struct Kind {
        ResId type;
        const char* label;
        std::optional<PictureSize> (*size)(std::span<const std::uint8_t>);
    };
    const Kind kinds[] = {
        {ResId::fromName("CUSTOM"), "CUSTOM", pictureFileSize},
        {ResId::fromNumber(RT_BITMAP), "BITMAP", dibSize},
    };
    std::vector<DoubleSizeProblem> problems;
    for (const Kind& k : kinds) {
        // First language of each numbered picture, in id order.
        std::map<int, std::span<const std::uint8_t>> pictures;
        for (const Resource& r : module.resources())
            if (r.type.matches(k.type) && r.name.isNumber)
                pictures.emplace(r.name.number, module.data(r));
        for (const auto& [id, bytes] : pictures) {
            if (id <= kDoubleSizeOffset)
                continue;
            const std::string twin = std::string(k.label) + " " + std::to_string(id);
            const int one = id - kDoubleSizeOffset;
            const auto base = pictures.find(one);
            if (base == pictures.end()) {
                problems.push_back({twin + ": a 2x picture without a 1x picture " + std::to_string(one), false});
                continue;
            }
            const auto big = k.size(bytes);
            const auto small = k.size(base->second);
            if (!big || !small) {
                problems.push_back({twin + ": " + (big ? "1x picture " + std::to_string(one) : std::string("it")) +
                                        " is not a picture",
                                    true});
                continue;
            }
            if (big->width != 2 * small->width || big->height != 2 * small->height)
                problems.push_back({twin + ": " + std::to_string(big->width) + " x " + std::to_string(big->height) +
                                        ", not twice the " + std::to_string(small->width) + " x " +
                                        std::to_string(small->height) + " of " + std::to_string(one),
                                    true});
        }
    }
    return problems;
}

} // namespace ravel::pe
