/*
 * Puts the swipe clip on the default source at pitch 1 and plays it.
 */
#include "runner/PlaySoundSwipe.h"

#include "platform/audio/AudioSource.h"

void PlaySoundSwipe::PlaySoundOnDefaultAudioSource() {
    AudioSource* s = audioSourceDefault.get();
    if (!s) return;
    s->clip = soundSwipe;
    s->pitch = 1;
    s->Play();
}
