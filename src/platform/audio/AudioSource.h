#pragma once
// Plays clips on one object. Play() starts the clip from the beginning, replacing what this source
// plays; PlayOneShot layers a clip on top without touching the current one. A non-looping clip
// stops after length / pitch seconds. Every play is recorded for tests.
#include <string>
#include <vector>

#include "platform/core/Component.h"

struct AudioClip;

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(AudioClip* c, float volumeScale = 1);
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    struct PlayRecord {
        std::string clip;
        float pitch, volume;
        bool oneShot;
    };
    std::vector<PlayRecord> plays;
    int playCount() const { return static_cast<int>(plays.size()); }
    std::string lastClip() const { return plays.empty() ? std::string() : plays.back().clip; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    float time_ = 0;
};
