#pragma once
// A sound asset: its name and length, and optionally its samples (mono, in -1..1) for a back end
// to play. Clips are found by name and live for the whole process.
#include <string>
#include <vector>

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int frequency = 22050;
    std::vector<float> samples;

    // The clip of that name, made empty on first use.
    static AudioClip* Get(const std::string& name, float length = 0);
    // A clip of generated samples: a sine tone of `hz` fading out over `seconds`.
    static AudioClip* Tone(const std::string& name, float hz, float seconds, int frequency = 22050);
};
