/*
 * Keeps the playing voices in start order and sums them into one mono buffer. Play, Stop and
 * SetParams edit that list, while Mix moves each voice forward and drops the finished ones.
 * Nothing here locks, so callers must keep Mix from overlapping the other calls. Voices hold bare
 * clip pointers: a clip must outlive them.
 */
#include "app/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

void Mixer::Play(const AudioClip* clip, float volume, float pitch, bool loop, uint64_t key) {
    if (!clip || clip->samples.empty()) return;
    // Key 0 is skipped, since stopping it would end every one-shot.
    if (key) Stop(key);
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({clip, 0.0, volume, pitch, loop, key});
}

void Mixer::Stop(uint64_t key) {
    std::erase_if(voices_, [key](const Voice& v) { return v.key == key; });
}

void Mixer::SetParams(uint64_t key, float volume, float pitch) {
    for (Voice& v : voices_)
        if (v.key == key) {
            v.volume = volume;
            v.pitch = pitch;
        }
}

bool Mixer::IsPlaying(uint64_t key) const {
    return std::any_of(voices_.begin(), voices_.end(), [key](const Voice& v) { return v.key == key; });
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    const bool silent = master <= 0;
    for (Voice& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        const double n = static_cast<double>(s.size());
        // A negative pitch plays at its size (the clips are short; backwards play is not needed).
        const double step = std::abs(static_cast<double>(v.pitch)) * v.clip->frequency / rate_;
        const float gain = v.volume * master;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= n) {
                if (!v.loop || step <= 0) break;
                // Keeps the overshoot past the end, so a loop stays in time.
                v.position = std::fmod(v.position, n);
            }
            // A 22050 Hz clip at 44100 Hz output and pitch 1 steps by 0.5; position 10.5 blends
            // samples 10 and 11 equally.
            const size_t a = static_cast<size_t>(v.position);
            const size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
            const float f = static_cast<float>(v.position - static_cast<double>(a));
            if (!silent) out[i] += (s[a] + (s[b] - s[a]) * f) * gain;
            // Advances when silent too, so unmuting does not rewind.
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.clip->samples.size());
    });
    // A soft knee instead of a hard clip: voices piling up bend smoothly toward full scale.
    constexpr float kKnee = 0.8f;
    for (int i = 0; i < frames; ++i) {
        const float a = std::abs(out[i]);
        // A sum of 1.0 comes out near 0.95.
        if (a > kKnee) out[i] = std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), out[i]);
    }
}
