#pragma once
// Plain PCM sound data and the RIFF/WAVE files that carry it, for the bank tool and for
// handing bank samples to the mixer.
#include "rules/common/FileBytes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ravel {

// Sample rates we accept from files; others are taken as damage (they would also make the
// mixer's rate conversion blow up the data).
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;

// 16-bit signed PCM, channels interleaved (left, right, left, ...).
struct PcmSample {
    std::string name;
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> frames;

    std::size_t frameCount() const { return channels > 0 ? frames.size() / channels : 0; }
};

// Reads a PCM WAV file (8- or 16-bit, mono or stereo; WAVE_FORMAT_EXTENSIBLE with a PCM
// subformat too). 8-bit data is widened to 16 bits. Anything else, or damaged files: no value.
std::optional<PcmSample> readWav(std::span<const std::uint8_t> bytes);
std::optional<PcmSample> readWavFile(const std::string& path);

// A complete WAV file holding the given PCM bytes as they are (8-bit unsigned or 16-bit
// little-endian signed, interleaved).
std::vector<std::uint8_t> makeWav(int rate, int channels, int bits, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> makeWav(const PcmSample& sample);


} // namespace ravel
