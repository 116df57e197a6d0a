#include "testing/RecordingSoundLibrary.h"

#include "rules/common/TextFile.h"

#include <algorithm>

namespace ravel {

namespace {

std::string str(SoundHandle h) { return std::to_string(h); }

} // namespace

void RecordingSoundLibrary::record(const std::string& name, const std::string& args)
{
    calls.push_back(name + "(" + args + ")");
}

int RecordingSoundLibrary::count(const std::string& what) const
{
    int n = 0;
    const bool exact = what.find('(') != std::string::npos;
    for (const std::string& c : calls) {
        if (exact ? c == what : c.compare(0, c.find('('), what) == 0)
            ++n;
    }
    return n;
}

std::vector<std::string> RecordingSoundLibrary::callsOf(const std::string& name) const
{
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.compare(0, c.find('('), name) == 0)
            out.push_back(c);
    return out;
}

RecordingSoundLibrary::Stream* RecordingSoundLibrary::stream(SoundHandle h)
{
    auto it = streams.find(h);
    return it == streams.end() ? nullptr : &it->second;
}

void RecordingSoundLibrary::finishStream(SoundHandle h)
{
    if (Stream* s = stream(h)) {
        s->timeMs = s->lengthMs;
        s->playing = false;
    }
}

int RecordingSoundLibrary::FSOUND_GetNumDrivers()
{
    record("FSOUND_GetNumDrivers", "");
    return numDrivers;
}

bool RecordingSoundLibrary::FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags)
{
    record("FSOUND_Init", std::to_string(mixRate) + "," + std::to_string(maxSoftwareChannels) + "," +
                              std::to_string(flags));
    initialised = initResult;
    return initResult;
}

SoundHandle RecordingSoundLibrary::FMUSIC_LoadSong(const std::string& path)
{
    record("FMUSIC_LoadSong", path);
    if (banksNeedFile && !fileExists(path))
        return 0;
    return next_++;
}

SoundHandle RecordingSoundLibrary::FMUSIC_GetSample(SoundHandle bank, int sampleNo)
{
    record("FMUSIC_GetSample", str(bank) + "," + std::to_string(sampleNo));
    return sampleHandle(bank, sampleNo);
}

int RecordingSoundLibrary::FSOUND_PlaySound(int channel, SoundHandle sample)
{
    record("FSOUND_PlaySound", std::to_string(channel) + "," + str(sample));
    return sample == 0 ? -1 : 0;
}

SoundHandle RecordingSoundLibrary::FSOUND_Stream_Open(const std::string& path, unsigned mode, int offset, int length)
{
    record("FSOUND_Stream_Open",
           path + "," + std::to_string(mode) + "," + std::to_string(offset) + "," + std::to_string(length));
    if (streamsNeedFile && !fileExists(path))
        return 0;
    if (std::find(damagedStreams.begin(), damagedStreams.end(), path) != damagedStreams.end())
        return 0;
    SoundHandle h = next_++;
    Stream s;
    s.path = path;
    s.lengthMs = defaultLengthMs;
    streams[h] = s;
    lastOpened_ = h;
    return h;
}

int RecordingSoundLibrary::FSOUND_Stream_Play(int channel, SoundHandle h)
{
    record("FSOUND_Stream_Play", std::to_string(channel) + "," + str(h));
    Stream* s = stream(h);
    if (!s || s->closed)
        return -1;
    if (Stream* old = stream(playingStream))
        old->playing = false;
    s->playing = true;
    playingStream = h;
    return channel;
}

bool RecordingSoundLibrary::FSOUND_SetVolume(int channel, int volume)
{
    record("FSOUND_SetVolume", std::to_string(channel) + "," + std::to_string(volume));
    if (channel == kMusicChannel)
        musicChannelVolume = volume;
    return true;
}

bool RecordingSoundLibrary::FSOUND_Stream_Stop(SoundHandle h)
{
    record("FSOUND_Stream_Stop", str(h));
    Stream* s = stream(h);
    if (!s)
        return false;
    s->playing = false;
    if (playingStream == h)
        playingStream = 0;
    return true;
}

bool RecordingSoundLibrary::FSOUND_Stream_Close(SoundHandle h)
{
    record("FSOUND_Stream_Close", str(h));
    Stream* s = stream(h);
    if (!s)
        return false;
    s->closed = true;
    s->playing = false;
    if (playingStream == h)
        playingStream = 0;
    return true;
}

int RecordingSoundLibrary::FSOUND_Stream_GetPosition(SoundHandle h)
{
    record("FSOUND_Stream_GetPosition", str(h));
    Stream* s = stream(h);
    return s ? s->position : 0;
}

bool RecordingSoundLibrary::FSOUND_Stream_SetPosition(SoundHandle h, int position)
{
    record("FSOUND_Stream_SetPosition", str(h) + "," + std::to_string(position));
    Stream* s = stream(h);
    if (!s)
        return false;
    s->position = position;
    return true;
}

int RecordingSoundLibrary::FSOUND_Stream_GetTime(SoundHandle h)
{
    record("FSOUND_Stream_GetTime", str(h));
    Stream* s = stream(h);
    return s ? s->timeMs : 0;
}

int RecordingSoundLibrary::FSOUND_Stream_GetLengthMs(SoundHandle h)
{
    record("FSOUND_Stream_GetLengthMs", str(h));
    Stream* s = stream(h);
    return s ? s->lengthMs : 0;
}

void RecordingSoundLibrary::FSOUND_Close()
{
    record("FSOUND_Close", "");
    initialised = false;
}

} // namespace ravel
