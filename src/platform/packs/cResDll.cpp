#include "platform/packs/cResDll.h"

#include "rules/packs/DoubleSize.h"
#include "rules/packs/PeImages.h"
#include "platform/packs/cIstream.h"

#include <cstring>

namespace ravel {

namespace {

// Resource ids are 16-bit; anything outside 1..65535 cannot name a resource.
std::optional<std::uint16_t> resourceNumber(int number)
{
    if (number < 1 || number > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

QImage decode(std::span<const std::uint8_t> bytes, const char* format)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), format);
    return image;
}

// The formats the packs may hold; anything else is no picture.
const char* sniffFormat(std::span<const std::uint8_t> b)
{
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M')
        return "BMP";
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return "JPEG";
    if (b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0))
        return "GIF";
    if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0)
        return "ICO";
    return nullptr;
}

} // namespace

void cResDll::setDLLName(const std::string& path)
{
    module_.reset();
    path_ = path;
    module_ = pe::ResourceModule::fromFile(path);
}

const pe::ResourceModule* cResDll::module() const
{
    return module_ ? &*module_ : nullptr;
}

QImage cResDll::LoadDLLPicture(int number, int kind) const
{
    if (number < 1 || !module())
        return {};
    switch (kind) {
    case kPictureBitmap:
        return PictureFromBitmap(number);
    case kPictureIcon:
        return PictureFromIcon(number, false);
    case kPictureCursor:
        return PictureFromIcon(number, true);
    case kPictureFile:
    case kPictureFileToo: {
        QImage picture;
        LoadRawResource(number, kind, &picture, "CUSTOM", nullptr);
        return picture;
    }
    default:
        return {};
    }
}

QImage cResDll::LoadDLLPictureAt(int number, int kind, qreal ratio) const
{
    auto twinId = pe::doubleSizeId(number);
    if (ratio <= 1.0 || !twinId)
        return LoadDLLPicture(number, kind);
    // An image file's header tells the 1x size, which spares decoding the 1x picture as well.
    std::optional<pe::PictureSize> oneSize;
    if ((kind == kPictureFile || kind == kPictureFileToo) && module() && number >= 1)
        if (auto data = module()->findData(pe::ResId::fromName("CUSTOM"), pe::ResId::fromNumber(static_cast<std::uint16_t>(number))))
            oneSize = pe::pictureFileSize(*data);
    QImage two = LoadDLLPicture(*twinId, kind);
    if (oneSize && two.size() == QSize(oneSize->width, oneSize->height) * 2) {
        two.setDevicePixelRatio(2.0);
        return two;
    }
    QImage one = LoadDLLPicture(number, kind);
    // A twin of any other size would change the layout; it is ignored.
    if (one.isNull() || two.size() != one.size() * 2)
        return one;
    two.setDevicePixelRatio(2.0);
    return two;
}

QImage cResDll::PictureFromBitmap(int number) const
{
    auto id = resourceNumber(number);
    if (!id)
        return {};
    auto dib = module()->findData(pe::ResId::fromNumber(pe::RT_BITMAP), pe::ResId::fromNumber(*id));
    if (!dib)
        return {};
    auto file = pe::bmpFileFromDib(*dib);
    if (!file)
        return {};
    return decode(*file, "BMP");
}

QImage cResDll::PictureFromIcon(int number, bool cursor) const
{
    auto id = resourceNumber(number);
    if (!id)
        return {};
    // The largest image of the group, written as an .ico so the icon decoder reads cursors too.
    auto ico = pe::iconFileFromGroup(*module(), cursor, *id, pe::IconPick::Largest, false);
    if (!ico)
        return {};
    return decode(*ico, "ICO");
}

void cResDll::LoadRawResource(int number, int kind, QImage* picture, const char* typeName,
                              std::vector<unsigned char>* bytes) const
{
    auto id = resourceNumber(number);
    if (!id || !module())
        return;
    auto data = module()->findData(pe::ResId::fromName(typeName), pe::ResId::fromNumber(*id));
    if (!data || data->empty())
        return;
    if ((kind == kPictureFile || kind == kPictureFileToo) && picture) {
        workBuffer_ = BuildPictureStream(*data);
        cIstream stream;
        stream.SetBuffer(workBuffer_);
        workBuffer_.clear();
        workBuffer_.shrink_to_fit();
        *picture = LoadPictureFromStream(stream);
    } else if (kind == 5 && bytes) {
        bytes->assign(data->begin(), data->end());
    }
}

std::string cResDll::LoadDLLString(int number) const
{
    const pe::ResourceModule* m = module();
    return m ? pe::loadGameString(*m, number) : std::string();
}

void cResDll::LoadDLLSound(int number, std::vector<unsigned char>& bytes) const
{
    LoadRawResource(number, 5, nullptr, "WAVE", &bytes);
}

std::vector<std::uint8_t> BuildPictureStream(std::span<const std::uint8_t> imageFile)
{
    std::vector<std::uint8_t> out;
    out.reserve(imageFile.size() + 8);
    out.push_back('l');
    out.push_back('t');
    out.push_back(0);
    out.push_back(0);
    pe::putU32(out, static_cast<std::uint32_t>(imageFile.size()));
    out.insert(out.end(), imageFile.begin(), imageFile.end());
    return out;
}

QImage LoadPictureFromStream(cIstream& stream)
{
    std::uint8_t header[8];
    std::uint32_t got = 0;
    stream.Read(header, sizeof header, &got);
    if (got != sizeof header || header[0] != 'l' || header[1] != 't' || header[2] != 0 || header[3] != 0)
        return {};
    std::uint32_t n = pe::u32At(header, 0 + 4);
    // The length is outside input: never allocate more than the stream still holds.
    auto pos = static_cast<std::size_t>(stream.position());
    std::size_t left = pos < stream.size() ? stream.size() - pos : 0;
    if (n == 0 || n > left)
        return {};
    std::vector<std::uint8_t> data(n);
    stream.Read(data.data(), n, &got);
    if (got != n)
        return {};
    const char* format = sniffFormat(data);
    if (!format)
        return {};
    return decode(data, format);
}

} // namespace ravel
