#pragma once
// The sound library as the game uses it: exactly these fifteen operations.
// Handles are opaque; 0 is the empty handle and every operation on it does nothing.
// Implementations: SdlSoundLibrary (the game) and RecordingSoundLibrary (tests).
#include <cstdint>
#include <cstddef>
#include <string>

namespace ravel {

using SoundHandle = std::uintptr_t;

constexpr int kFSOUND_FREE = -1;
constexpr unsigned kFSOUND_2D = 8192;
constexpr unsigned kFSOUND_INIT_GLOBALFOCUS = 2;
constexpr int kMusicChannel = 10;
// Music pieces and the sample bank above this size are refused like damaged files: the game's own
// are a few MiB, and reading a huge one would hold up the window.
constexpr std::size_t kMaxSoundFileBytes = 64u << 20;

class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    virtual int FSOUND_GetNumDrivers() = 0;
    virtual bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags) = 0;
    virtual SoundHandle FMUSIC_LoadSong(const std::string& path) = 0;
    virtual SoundHandle FMUSIC_GetSample(SoundHandle bank, int sampleNo) = 0;
    virtual int FSOUND_PlaySound(int channel, SoundHandle sample) = 0;
    virtual SoundHandle FSOUND_Stream_Open(const std::string& path, unsigned mode, int offset, int length) = 0;
    virtual int FSOUND_Stream_Play(int channel, SoundHandle stream) = 0;
    virtual bool FSOUND_SetVolume(int channel, int volume) = 0;
    virtual bool FSOUND_Stream_Stop(SoundHandle stream) = 0;
    virtual bool FSOUND_Stream_Close(SoundHandle stream) = 0;
    // A position read here is only ever handed back to SetPosition; above 0 is worth restoring.
    virtual int FSOUND_Stream_GetPosition(SoundHandle stream) = 0;
    virtual bool FSOUND_Stream_SetPosition(SoundHandle stream, int position) = 0;
    // Milliseconds played and total length; equal only once the piece has played to its end.
    virtual int FSOUND_Stream_GetTime(SoundHandle stream) = 0;
    virtual int FSOUND_Stream_GetLengthMs(SoundHandle stream) = 0;
    virtual void FSOUND_Close() = 0;
};

} // namespace ravel
