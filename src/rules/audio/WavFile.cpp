#include "rules/audio/WavFile.h"

#include <cstring>

namespace ravel {

namespace {

std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void putId(std::vector<std::uint8_t>& out, const char* id)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(id[i]));
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

} // namespace

std::optional<PcmSample> readWav(std::span<const std::uint8_t> b)
{
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    const std::uint8_t* fmt = nullptr;
    std::size_t fmtSize = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    std::size_t pos = 12;
    while (b.size() - pos >= 8) {
        const std::uint8_t* head = b.data() + pos;
        std::size_t size = u32(head + 4);
        std::size_t avail = b.size() - pos - 8;
        // A data chunk cut short (a file copied in half) still gives what is there.
        if (size > avail)
            size = avail;
        if (std::memcmp(head, "fmt ", 4) == 0 && !fmt) {
            fmt = head + 8;
            fmtSize = size;
        } else if (std::memcmp(head, "data", 4) == 0 && !data) {
            data = head + 8;
            dataSize = size;
        }
        std::size_t step = 8 + size + (size & 1);
        if (step > b.size() - pos)
            break;
        pos += step;
    }
    if (!fmt || !data || fmtSize < 16)
        return std::nullopt;

    std::uint16_t format = u16(fmt);
    if (format == kFormatExtensible) {
        if (fmtSize < 40)
            return std::nullopt;
        format = u16(fmt + 24); // first two bytes of the subformat GUID
    }
    const int channels = u16(fmt + 2);
    const std::uint32_t rate = u32(fmt + 4);
    const int bits = u16(fmt + 14);
    if (format != kFormatPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
        rate < static_cast<std::uint32_t>(kMinSampleRate) || rate > static_cast<std::uint32_t>(kMaxSampleRate))
        return std::nullopt;

    PcmSample out;
    out.rate = static_cast<int>(rate);
    out.channels = channels;
    const std::size_t bytesPerFrame = static_cast<std::size_t>(channels) * (bits / 8);
    const std::size_t frames = dataSize / bytesPerFrame;
    out.frames.resize(frames * channels);
    for (std::size_t i = 0; i < out.frames.size(); ++i) {
        if (bits == 8)
            out.frames[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
        else
            out.frames[i] = static_cast<std::int16_t>(u16(data + 2 * i));
    }
    return out;
}

std::optional<PcmSample> readWavFile(const std::string& path)
{
    auto bytes = readWholeFile(path, 512u << 20);
    if (!bytes)
        return std::nullopt;
    auto sample = readWav(*bytes);
    if (sample) {
        auto slash = path.find_last_of('/');
        std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        auto dot = base.find_last_of('.');
        sample->name = dot == std::string::npos ? base : base.substr(0, dot);
    }
    return sample;
}

std::vector<std::uint8_t> makeWav(int rate, int channels, int bits, std::span<const std::uint8_t> data)
{
    std::vector<std::uint8_t> out;
    out.reserve(44 + data.size() + 1);
    const std::uint32_t dataSize = static_cast<std::uint32_t>(data.size());
    const unsigned blockAlign = static_cast<unsigned>(channels * bits / 8);
    putId(out, "RIFF");
    put32(out, 36 + dataSize + (dataSize & 1));
    putId(out, "WAVE");
    putId(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, static_cast<unsigned>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<unsigned>(bits));
    putId(out, "data");
    put32(out, dataSize);
    out.insert(out.end(), data.begin(), data.end());
    if (dataSize & 1)
        out.push_back(0);
    return out;
}

std::vector<std::uint8_t> makeWav(const PcmSample& sample)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sample.frames.size() * 2);
    for (std::int16_t v : sample.frames)
        put16(bytes, static_cast<std::uint16_t>(v));
    return makeWav(sample.rate, sample.channels, 16, bytes);
}

} // namespace ravel
