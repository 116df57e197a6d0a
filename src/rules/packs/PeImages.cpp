/*
 * Converts bitmaps, icons and cursors between the form a resource module stores and their file
 * forms. dibPrefixSize measures the header, masks and palette of a DIB; bmpFileFromDib and
 * dibFromBmpFile use it to place the pixel bits when they add or strip the 14-byte file header.
 * iconImageSize reads width, height and bit depth from a DIB or PNG icon image. iconFileFromGroup
 * uses it to pick and describe the images a group resource lists, and writes them as an .ico or
 * .cur directory followed by the image bytes. parseIconFile splits such a file back into its
 * images, checking counts and offsets before every read.
 */
#include "rules/packs/PeImages.h"

#include <cstring>

namespace ravel::pe {

namespace {

constexpr std::uint8_t kPngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Real icons hold a handful of images; more is a hostile directory.
constexpr std::size_t kMaxGroupEntries = 256;

// 24 bytes are required so that the IHDR width and height at offsets 16 and 20 can be read.
bool isPng(std::span<const std::uint8_t> b)
{
    return b.size() >= 24 && std::memcmp(b.data(), kPngSig, 8) == 0;
}

// Reads big-endian, as PNG stores numbers; the caller checks the bounds.
std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

// Header, colour masks and palette: the bytes before the pixel bits.
std::optional<std::size_t> dibPrefixSize(std::span<const std::uint8_t> dib)
{
    if (dib.size() < 4)
        return std::nullopt;
    std::uint32_t hdr = u32At(dib, 0);
    std::uint64_t prefix;
    // A 12-byte core header has 3-byte palette entries, 2^bpp of them up to 8 bpp: 8 bpp gives 12
    // + 768 = 780, and above 8 there is no palette.
    if (hdr == 12) {
        if (dib.size() < 12)
            return std::nullopt;
        std::uint16_t bpp = u16At(dib, 10);
        prefix = 12 + (bpp <= 8 ? 3ull << bpp : 0);
    } else if (hdr >= 40 && hdr <= 1024) {
        if (dib.size() < 40)
            return std::nullopt;
        std::uint16_t bpp = u16At(dib, 14);
        std::uint32_t compression = u32At(dib, 16);
        // A colours-used count of 0 at 8 bpp or less means a full palette: 4 bpp with a 40-byte
        // header gives 40 + 16 × 4 = 104. The count and the sum are 64-bit, so a huge count cannot
        // wrap before the size check.
        std::uint64_t used = u32At(dib, 32);
        if (used == 0 && bpp <= 8)
            used = 1ull << bpp;
        std::uint64_t masks = 0;
        // With a plain 40-byte header, compression 3 (BI_BITFIELDS) puts three 4-byte masks after
        // the header and 6 puts four; larger headers hold the masks inside themselves.
        if (hdr == 40 && compression == 3)
            masks = 12;
        else if (hdr == 40 && compression == 6)
            masks = 16;
        prefix = hdr + masks + 4 * used;
    } else {
        return std::nullopt;
    }
    // A prefix longer than the data is refused, so callers can slice by it.
    if (prefix > dib.size())
        return std::nullopt;
    return static_cast<std::size_t>(prefix);
}

// `height` is the picture height: icon DIBs store twice it, since they stack the colour and mask
// bitmaps.
struct ImageSize {
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0;
};

std::optional<ImageSize> iconImageSize(std::span<const std::uint8_t> image)
{
    if (isPng(image)) {
        // PNG bits are bit depth times channels: colour type 6 gives ×4 (8-bit RGBA makes 32),
        // type 2 ×3, any other ×1; under 26 bytes it stays 32.
        ImageSize s{be32(image, 16), be32(image, 20), 32};
        if (image.size() >= 26)
            s.bits = static_cast<std::uint16_t>(image[24] * (image[25] == 6 ? 4 : image[25] == 2 ? 3 : 1));
        return s;
    }
    if (image.size() < 12)
        return std::nullopt;
    std::uint32_t hdr = u32At(image, 0);
    // Core header: 16-bit width at 4, height at 6 (halved), bit count at 10.
    if (hdr == 12)
        return ImageSize{u16At(image, 4), static_cast<std::uint32_t>(u16At(image, 6) / 2), u16At(image, 10)};
    if (hdr < 40 || image.size() < 40)
        return std::nullopt;
    auto w = static_cast<std::int32_t>(u32At(image, 4));
    auto h = static_cast<std::int32_t>(u32At(image, 8));
    // A negative height (top-down) is taken as its absolute value. INT32_MIN is refused because
    // negating it overflows, and a zero height is refused.
    if (w <= 0 || h == 0 || h == INT32_MIN)
        return std::nullopt;
    return ImageSize{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>((h < 0 ? -h : h) / 2),
                     u16At(image, 14)};
}

} // namespace

std::uint16_t iconImageBits(std::span<const std::uint8_t> image)
{
    auto s = iconImageSize(image);
    return s ? s->bits : 0;
}

// Prepends "BM", the total size, a zero reserved word and the bits offset 14 + prefix. For
// example, a 40-byte header with a 256-entry palette gives a prefix of 1064 and an offset of 1078.
// The size check keeps the total within the 32-bit field.
std::optional<std::vector<std::uint8_t>> bmpFileFromDib(std::span<const std::uint8_t> dib)
{
    auto prefix = dibPrefixSize(dib);
    if (!prefix || dib.size() > 0xFFFFFFFFu - 14)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(14 + dib.size());
    out.push_back('B');
    out.push_back('M');
    putU32(out, static_cast<std::uint32_t>(14 + dib.size()));
    putU32(out, 0);
    putU32(out, static_cast<std::uint32_t>(14 + *prefix));
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

std::optional<std::vector<std::uint8_t>> dibFromBmpFile(std::span<const std::uint8_t> bmp, std::string* why)
{
    auto fail = [&](const char* reason) -> std::optional<std::vector<std::uint8_t>> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // 26 bytes is the file header plus the smallest (core) DIB header.
    if (bmp.size() < 14 + 12 || bmp[0] != 'B' || bmp[1] != 'M')
        return fail("not a BMP file");
    std::uint32_t bits = u32At(bmp, 10);
    auto body = bmp.subspan(14);
    auto prefix = dibPrefixSize(body);
    if (!prefix)
        return fail("unsupported BMP header");
    // The bits offset must lie at or after the end of the prefix and within the file. Bytes
    // between them are dropped: a 40-byte header with offset 60 skips 6.
    if (bits < 14 + *prefix || bits > bmp.size())
        return fail("BMP pixel offset out of range");
    std::vector<std::uint8_t> out(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(*prefix));
    out.insert(out.end(), bmp.begin() + bits, bmp.end());
    return out;
}

std::optional<std::vector<std::uint8_t>> iconFileFromGroup(const ResourceModule& module, bool cursor,
                                                           std::uint16_t groupId, IconPick pick,
                                                           bool asCursorFile)
{
    // A group resource is a 6-byte header with the count at 4, then 14-byte entries whose image id
    // sits at +12.
    auto group = module.findData(ResId::fromNumber(cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON),
                                 ResId::fromNumber(groupId));
    if (!group || group->size() < 6)
        return std::nullopt;
    std::span<const std::uint8_t> g = *group;
    std::size_t count = u16At(g, 4);
    // Dividing instead of multiplying keeps the bound check free of overflow.
    if (count == 0 || count > kMaxGroupEntries || (g.size() - 6) / 14 < count)
        return std::nullopt;

    struct Picked {
        std::span<const std::uint8_t> image;
        ImageSize size;
        std::uint16_t hotX = 0, hotY = 0;
    };
    std::vector<Picked> images;
    std::size_t total = 0;
    const ResId imageType = ResId::fromNumber(cursor ? RT_CURSOR : RT_ICON);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t e = 6 + 14 * i;
        auto data = module.findData(imageType, ResId::fromNumber(u16At(g, e + 12)));
        // Entries whose image is missing or unreadable are skipped rather than failing the group.
        if (!data)
            continue;
        Picked p;
        p.image = *data;
        // Cursor image data starts with the hot spot X and Y as two 16-bit words; they are taken
        // off before the image is read.
        if (cursor) {
            if (p.image.size() < 4)
                continue;
            p.hotX = u16At(p.image, 0);
            p.hotY = u16At(p.image, 2);
            p.image = p.image.subspan(4);
        }
        auto size = iconImageSize(p.image);
        if (!size)
            continue;
        p.size = *size;
        // With Largest only the front element is kept: the first readable image is pushed below,
        // and each later one replaces it when it has more pixels, or equal pixels and more bits.
        if (pick == IconPick::Largest && !images.empty()) {
            const ImageSize& best = images.front().size;
            std::uint64_t area = std::uint64_t{p.size.width} * p.size.height;
            std::uint64_t bestArea = std::uint64_t{best.width} * best.height;
            if (area > bestArea || (area == bestArea && p.size.bits > best.bits))
                images.front() = p;
            continue;
        }
        total += p.image.size();
        // For All, the summed image bytes are capped at the module limit.
        if (total > kMaxModuleBytes)
            return std::nullopt;
        images.push_back(p);
    }
    if (images.empty())
        return std::nullopt;

    std::vector<std::uint8_t> out;
    // Writes the directory: reserved 0, type 1 (.ico) or 2 (.cur), the count, then 16-byte
    // entries. Data starts after them, so with two images the first is at 6 + 32 = 38.
    putU16(out, 0);
    putU16(out, asCursorFile ? 2 : 1);
    putU16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const Picked& p : images) {
        // Sizes of 256 and above are stored as 0.
        out.push_back(static_cast<std::uint8_t>(p.size.width >= 256 ? 0 : p.size.width));
        out.push_back(static_cast<std::uint8_t>(p.size.height >= 256 ? 0 : p.size.height));
        // The colour count is given only below 8 bpp: 4 bpp gives 16, and 8 or more gives 0.
        out.push_back(static_cast<std::uint8_t>(p.size.bits < 8 ? 1u << p.size.bits : 0));
        out.push_back(0);
        // An .ico entry holds 1 plane and the bit count, a .cur entry the hot spots. A cursor
        // written as .ico loses them, and an icon written as .cur gets 0, 0.
        putU16(out, asCursorFile ? p.hotX : 1);
        putU16(out, asCursorFile ? p.hotY : p.size.bits);
        putU32(out, static_cast<std::uint32_t>(p.image.size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(p.image.size());
    }
    for (const Picked& p : images)
        out.insert(out.end(), p.image.begin(), p.image.end());
    return out;
}

std::optional<std::vector<IconImage>> parseIconFile(std::span<const std::uint8_t> file, bool cursor,
                                                    std::string* why)
{
    auto fail = [&](const char* reason) -> std::optional<std::vector<IconImage>> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Requires the reserved 0 and the type matching `cursor`: 2 for .cur, 1 for .ico.
    if (file.size() < 6 || u16At(file, 0) != 0 || u16At(file, 2) != (cursor ? 2 : 1))
        return fail(cursor ? "not a .cur file" : "not an .ico file");
    std::size_t count = u16At(file, 4);
    if (count == 0)
        return fail("no images in the file");
    if ((file.size() - 6) / 16 < count)
        return fail("truncated image directory");
    std::vector<IconImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t e = 6 + 16 * i;
        std::uint32_t size = u32At(file, e + 8);
        std::uint32_t at = u32At(file, e + 12);
        // Written so the sum cannot overflow; an empty image is refused. Unlike iconFileFromGroup,
        // one bad entry fails the whole file.
        if (at > file.size() || file.size() - at < size || size == 0)
            return fail("image data outside the file");
        IconImage img;
        // Directory fields are copied as stored and are not checked against the image bytes.
        img.width = file[e];
        img.height = file[e + 1];
        img.colors = file[e + 2];
        img.planesOrHotX = u16At(file, e + 4);
        img.bitsOrHotY = u16At(file, e + 6);
        img.data.assign(file.begin() + at, file.begin() + at + size);
        images.push_back(std::move(img));
    }
    return images;
}

} // namespace ravel::pe
