// Form1: sound effects and music go through the sound system the window owns.
#include "ui/app/Form1.h"

#include "rules/audio/SoundSystem.h"

namespace ravel {

void Form1::SoundInit() { sound->SoundInit(); }
void Form1::PlayClick() { sound->PlayClick(); }
void Form1::PlayBeep() { sound->PlayBeep(); }
void Form1::Playphoto() { sound->Playphoto(); }
void Form1::Playquest() { sound->Playquest(); }
void Form1::PlayPuzzleStartx() { sound->PlayPuzzleStartx(); }
void Form1::PlayPuzzleStart() { sound->PlayPuzzleStart(); }
void Form1::PlayStone() { sound->PlayStone(); }
void Form1::PlayWin() { sound->PlayWin(); }
void Form1::PlayMusic(int piece) { sound->PlayMusic(piece); }
void Form1::StopMusic() { sound->StopMusic(); }
void Form1::FadeOutMusic(int tickMs) { sound->FadeOutMusic(tickMs); }
void Form1::ResumeMusic(int tickMs) { sound->ResumeMusic(tickMs); }

} // namespace ravel
