#pragma once
// Test double of the sound library: records every call as a readable line such as
// "FSOUND_SetVolume(10,255)" and simulates banks and streams well enough for the game's
// sound logic to be driven through every state.
#include "rules/audio/SoundLibrary.h"

#include <map>
#include <string>
#include <vector>

namespace ravel {

class RecordingSoundLibrary : public SoundLibrary {
public:
    struct Stream {
        std::string path;
        int lengthMs = 60000;
        int timeMs = 0;
        int position = 0;
        bool playing = false;
        bool closed = false;
    };

    // Every call, in order: name(arg,arg,...). Paths are written as given.
    std::vector<std::string> calls;

    int numDrivers = 1;
    bool initResult = true;
    // Streams and banks open only when the file exists (true), or always (false).
    bool streamsNeedFile = true;
    // Paths whose streams fail to open, as a damaged piece would.
    std::vector<std::string> damagedStreams;
    bool banksNeedFile = false;
    // Length given to newly opened streams.
    int defaultLengthMs = 60000;
    // Last volume set on the music channel; -1 before any.
    int musicChannelVolume = -1;
    // Handle last started with FSOUND_Stream_Play; 0 before any.
    SoundHandle playingStream = 0;
    bool initialised = false;

    std::map<SoundHandle, Stream> streams;

    void clear() { calls.clear(); }
    // Calls of that operation ("FSOUND_PlaySound"), or, with an argument list included
    // ("FSOUND_SetVolume(10,255)"), calls that read exactly so.
    int count(const std::string& what) const;
    bool called(const std::string& what) const { return count(what) > 0; }
    // The recorded lines of one operation, in order.
    std::vector<std::string> callsOf(const std::string& name) const;
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }

    // The handle FMUSIC_GetSample gives for sample n of a bank.
    static SoundHandle sampleHandle(SoundHandle bank, int n) { return bank == 0 ? 0 : bank * 1000 + n + 1; }

    Stream* stream(SoundHandle h);
    // The stream opened most recently, 0 if none.
    SoundHandle lastOpenedStream() const { return lastOpened_; }
    // Makes a stream report that it has played to its end (time equals length).
    void finishStream(SoundHandle h);

    int FSOUND_GetNumDrivers() override;
    bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags) override;
    SoundHandle FMUSIC_LoadSong(const std::string& path) override;
    SoundHandle FMUSIC_GetSample(SoundHandle bank, int sampleNo) override;
    int FSOUND_PlaySound(int channel, SoundHandle sample) override;
    SoundHandle FSOUND_Stream_Open(const std::string& path, unsigned mode, int offset, int length) override;
    int FSOUND_Stream_Play(int channel, SoundHandle stream) override;
    bool FSOUND_SetVolume(int channel, int volume) override;
    bool FSOUND_Stream_Stop(SoundHandle stream) override;
    bool FSOUND_Stream_Close(SoundHandle stream) override;
    int FSOUND_Stream_GetPosition(SoundHandle stream) override;
    bool FSOUND_Stream_SetPosition(SoundHandle stream, int position) override;
    int FSOUND_Stream_GetTime(SoundHandle stream) override;
    int FSOUND_Stream_GetLengthMs(SoundHandle stream) override;
    void FSOUND_Close() override;

private:
    void record(const std::string& name, const std::string& args);
    SoundHandle next_ = 1;
    SoundHandle lastOpened_ = 0;
};

} // namespace ravel
