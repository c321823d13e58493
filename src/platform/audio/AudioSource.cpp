/*
 * Tracks whether the source's clip is playing and how far it is, and records each play; Play
 * starts the clock, Update runs it until the clip ends or wraps.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    plays.push_back({clip->name, pitch, volume, false});
    playing_ = true;
    time_ = 0;
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!c) return;
    // Only recorded: the playing state and time still describe the main clip.
    plays.push_back({c->name, pitch, volume * volumeScale, true});
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::Update() {
    if (!playing_ || !clip) return;
    // Sound runs on real time: pausing the game does not stop it.
    time_ += Time::unscaledDeltaTime * std::abs(pitch);
    if (time_ < clip->length) return;
    // A looping clip of zero length ends too, since fmod by 0 gives no number. A 2 s loop at 2.1 s
    // goes on from 0.1.
    if (loop && clip->length > 0)
        time_ = std::fmod(time_, clip->length);
    else
        playing_ = false;
}
