/*
 * Forwards static sound and music calls to the registered MSound.
 */
#include "game/app/managers/Sound.h"

#include "engine/core/Log.h"
#include "framework/core/managers/Managers.h"
#include "game/app/managers/MSound.h"

namespace tarnwick {

namespace {
// Looked up again on each call, so no pointer outlives the manager and calls work as soon as it is
// registered. Null means the error is already logged.
MSound* Manager() {
    MSound* manager = quillon::Managers::Resolve<MSound>();
    if (!manager) engine::Log::Error("[MSound]: Action failed. Sound Manager is not initialized yet.");
    return manager;
}
}  // namespace

void Sound::PlaySound(SoundTypes soundType) {
    if (MSound* m = Manager()) m->PlaySound(soundType);
}
void Sound::PlayMusic(MusicTypes musicType) {
    if (MSound* m = Manager()) m->PlayMusic(musicType);
}
void Sound::PauseMusic() {
    if (MSound* m = Manager()) m->PauseMusic();
}
void Sound::ResumeMusic() {
    if (MSound* m = Manager()) m->ResumeMusic();
}

}  // namespace tarnwick
