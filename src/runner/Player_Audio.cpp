/*
 * Plays one clip at a time through the object's AudioSource, looked up in Start; without a source,
 * requests are ignored.
 */
#include "runner/Player_Audio.h"

#include "platform/audio/AudioSource.h"

void Player_Audio::Start() { audioSource = GetComponent<AudioSource>(); }

void Player_Audio::PlayAudioclip(AudioClip* clip) {
    AudioSource* s = audioSource.get();
    if (!s) return;
    s->clip = clip;
    s->Play();
}
