#pragma once
// The sound library over SDL2_mixer.
//
// - Drivers: the output devices SDL reports; none (or no audio backend at all) means 0.
//   The "dummy" and "disk" backends, chosen through SDL_AUDIODRIVER, count as one device.
// - Before FSOUND_Init succeeded (and after FSOUND_Close) every operation does nothing.
// - Effects: the bank's PCM samples become mixer chunks, played on any free channel.
// - Music: the mixer's single music channel stands for channel 10. Streams are opened by
//   content, so Ogg Vorbis in a ".dat" file plays. Positions and times are milliseconds.
//   A stream reports time == length only once it has really played to its end; a stream
//   that was stopped keeps the position where it stopped and goes on from there.
// - Volume 0..255 maps to the mixer's 0..128; values outside count as the nearest end.
#include "rules/audio/SoundLibrary.h"

#include <cstdint>
#include <map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace ravel {

class SdlSoundLibrary : public SoundLibrary {
public:
    SdlSoundLibrary();
    ~SdlSoundLibrary() override;
    SdlSoundLibrary(const SdlSoundLibrary&) = delete;
    SdlSoundLibrary& operator=(const SdlSoundLibrary&) = delete;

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

    // Mixer volume (0..128) that a library volume sets.
    static int mixerVolume(int volume);

private:
    struct Stream {
        Mix_Music* music = nullptr;
        int lengthMs = 0;
        int positionMs = 0; // while not on the music channel
        bool finished = false;
    };

    bool audioSubsystem();
    // Notices that the stream on the music channel has played to its end.
    void refresh();
    Stream* stream(SoundHandle h);
    int livePositionMs(const Stream& s) const;

    bool subsystemOurs_ = false;
    std::uint64_t lastInitAttempt_ = 0;
    bool open_ = false;
    int channels_ = 0;
    SoundHandle next_ = 1;
    SoundHandle active_ = 0; // stream we started on the music channel and have not stopped
    std::map<SoundHandle, Stream> streams_;
    std::map<SoundHandle, Mix_Chunk*> samples_;
    std::map<SoundHandle, std::vector<SoundHandle>> banks_;
};

} // namespace ravel
