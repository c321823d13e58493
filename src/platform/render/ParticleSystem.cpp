/*
 * Keeps only the play state and clock; Play restarts from zero, even in the middle of a run.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    ++playCount;
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop() {
    ++stopCount;
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime;
    // A looping system's time_ keeps growing past duration.
    if (!loop && time_ >= duration) playing_ = false;
}
