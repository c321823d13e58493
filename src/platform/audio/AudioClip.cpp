/*
 * Keeps the clips in one table by name, which owns them, and hands out plain pointers that callers
 * must not delete. Tone takes its clip from Get and fills it with generated samples.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace {
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Clips() {
    // Built on first call, so static initialisers elsewhere can already ask for clips.
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

AudioClip* AudioClip::Get(const std::string& name, float length) {
    auto& c = Clips()[name];
    if (!c) {
        c = std::make_unique<AudioClip>();
        c->name = name;
        c->length = length;
    }
    return c.get();
}

AudioClip* AudioClip::Tone(const std::string& name, float hz, float seconds, int frequency) {
    AudioClip* c = Get(name, seconds);
    // Get ignores the length of an existing clip, so it is set here; the samples are replaced as
    // well.
    c->length = seconds;
    c->frequency = frequency;
    const int n = static_cast<int>(seconds * static_cast<float>(frequency));
    c->samples.resize(static_cast<size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frequency);
        // Falls in a straight line from 1 to 1/n: with 4 samples, 1, 0.75, 0.5, 0.25. The factor
        // 0.5 below keeps the samples within half of full scale.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        c->samples[static_cast<size_t>(i)] = 0.5f * fade * std::sin(2 * std::numbers::pi_v<float> * hz * t);
    }
    return c;
}
