#include "app/audio/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace synth {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

enum class Wave { Pluck, Chime, Click, Sweep, Noise };

struct Note {
    Wave wave;
    float hz, hzEnd;  // the sweep glides from hz to hzEnd
    float start, seconds;
    float gain;
};

struct Recipe {
    std::string_view name;
    Note notes[4];
    int count;
};

// clang-format off
constexpr Recipe kRecipes[] = {
    {"sound_GetPuck",       {{Wave::Pluck, 660, 0, 0, 0.12f, 0.6f}}, 1},
    {"sound_SingleCoin",    {{Wave::Chime, 1320, 0, 0, 0.25f, 0.5f}}, 1},
    {"sound_RemovePuck",    {{Wave::Pluck, 440, 0, 0, 0.1f, 0.6f}}, 1},
    {"sound_ConfettiBurst", {{Wave::Noise, 0, 0, 0, 0.25f, 0.4f}, {Wave::Chime, 1047, 0, 0.05f, 0.5f, 0.4f}}, 2},
    {"sound_Bump",          {{Wave::Pluck, 220, 0, 0, 0.1f, 0.7f}}, 1},
    {"sound_Fall",          {{Wave::Sweep, 600, 150, 0, 0.5f, 0.5f}}, 1},
    {"sound_Clear",         {{Wave::Chime, 880, 0, 0, 0.4f, 0.5f}}, 1},
    {"sound_Bumper",        {{Wave::Sweep, 300, 700, 0, 0.15f, 0.5f}}, 1},
    {"sound_Teleport",      {{Wave::Sweep, 400, 1600, 0, 0.35f, 0.4f}}, 1},
    {"sound_Stop",          {{Wave::Click, 0, 0, 0, 0.06f, 0.7f}}, 1},
    {"sound_Unlock",        {{Wave::Chime, 784, 0, 0, 0.3f, 0.4f}, {Wave::Chime, 1175, 0, 0.12f, 0.4f, 0.4f}}, 2},
    {"sound_OpenChest",     {{Wave::Chime, 523, 0, 0, 0.3f, 0.4f}, {Wave::Chime, 659, 0, 0.1f, 0.3f, 0.4f},
                             {Wave::Chime, 784, 0, 0.2f, 0.4f, 0.4f}}, 3},
    {"sound_GetCoinsUI",    {{Wave::Chime, 1568, 0, 0, 0.2f, 0.4f}}, 1},
    {"sound_GetKey",        {{Wave::Chime, 784, 0, 0, 0.2f, 0.4f}, {Wave::Chime, 1175, 0, 0.1f, 0.25f, 0.4f}}, 2},
    {"sound_OpenCage",      {{Wave::Noise, 0, 0, 0, 0.15f, 0.3f}, {Wave::Sweep, 300, 500, 0.05f, 0.25f, 0.4f}}, 2},
    {"sound_OpenLock",      {{Wave::Click, 0, 0, 0, 0.05f, 0.6f}, {Wave::Chime, 988, 0, 0.04f, 0.25f, 0.4f}}, 2},
    {"sound_UpgradeZoo",    {{Wave::Chime, 523, 0, 0, 0.3f, 0.35f}, {Wave::Chime, 659, 0, 0.12f, 0.3f, 0.35f},
                             {Wave::Chime, 784, 0, 0.24f, 0.3f, 0.35f}, {Wave::Chime, 1047, 0, 0.36f, 0.45f, 0.35f}}, 4},
    {"sound_SpawnDiamond",  {{Wave::Chime, 1760, 0, 0, 0.3f, 0.35f}}, 1},
    {"sound_UiClick",       {{Wave::Click, 0, 0, 0, 0.04f, 0.6f}}, 1},
    {"sound_GetDiamond",    {{Wave::Chime, 1319, 0, 0, 0.2f, 0.35f}, {Wave::Chime, 1760, 0, 0.08f, 0.25f, 0.35f}}, 2},
    {"sound_HitBomb",       {{Wave::Noise, 0, 0, 0, 0.5f, 0.7f}, {Wave::Sweep, 120, 40, 0, 0.5f, 0.5f}}, 2},
    {"sound_TileEaten",     {{Wave::Pluck, 330, 0, 0, 0.12f, 0.6f}}, 1},
    {"sound_BreakBox",      {{Wave::Noise, 0, 0, 0, 0.25f, 0.6f}}, 1},
    {"sound_CannonShoot",   {{Wave::Noise, 0, 0, 0, 0.3f, 0.6f}, {Wave::Sweep, 200, 60, 0, 0.35f, 0.5f}}, 2},
    {"sound_PlayButton",    {{Wave::Chime, 659, 0, 0, 0.2f, 0.4f}, {Wave::Chime, 988, 0, 0.08f, 0.25f, 0.4f}}, 2},
    {"sound_Swipe",         {{Wave::Noise, 0, 0, 0, 0.12f, 0.25f}, {Wave::Sweep, 500, 900, 0, 0.12f, 0.15f}}, 2},
};
// clang-format on

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

void AddNote(std::vector<float>& out, const Note& n) {
    const int first = static_cast<int>(n.start * kRate);
    const int count = static_cast<int>(n.seconds * kRate);
    uint32_t noise = 22222u;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float life = static_cast<float>(i) / static_cast<float>(count);  // 0..1
        const float attack = std::min(1.0f, t * 400.0f);                      // no click at the start
        float v = 0;
        switch (n.wave) {
            case Wave::Pluck:
                v = std::sin(kTwoPi * n.hz * t) * std::exp(-6.0f * life);
                break;
            case Wave::Chime:
                v = (std::sin(kTwoPi * n.hz * t) + 0.4f * std::sin(kTwoPi * n.hz * 2.01f * t)) / 1.4f *
                    std::exp(-4.0f * life);
                break;
            case Wave::Click:
                noise = noise * 1664525u + 1013904223u;
                v = (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * (1 - life) * (1 - life);
                break;
            case Wave::Sweep: {
                const float hz = n.hz + (n.hzEnd - n.hz) * life;
                phase += static_cast<double>(kTwoPi * hz / kRate);
                v = static_cast<float>(std::sin(phase)) * (1 - life);
                break;
            }
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                v = (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * std::exp(-5.0f * life);
                break;
        }
        const size_t at = static_cast<size_t>(first + i);
        if (at >= out.size()) out.resize(at + 1, 0.0f);
        out[at] += v * attack * n.gain;
    }
}

}  // namespace

void MakeClipSamples(AudioClip& clip) {
    clip.frequency = kRate;
    clip.samples.clear();
    const Recipe* recipe = nullptr;
    for (const Recipe& r : kRecipes)
        if (r.name == clip.name) recipe = &r;
    if (recipe) {
        for (int i = 0; i < recipe->count; ++i) AddNote(clip.samples, recipe->notes[i]);
    } else {
        // An unknown clip: a short pluck between 300 and 1200 Hz chosen by its name.
        AddNote(clip.samples, {Wave::Pluck, 300.0f + static_cast<float>(Hash(clip.name) % 900), 0, 0, 0.15f, 0.5f});
    }
    if (clip.length <= 0) clip.length = static_cast<float>(clip.samples.size()) / kRate;
}

void MakeAll() {
    for (const Recipe& r : kRecipes) {
        AudioClip* c = AudioClip::Get(std::string(r.name));
        if (c->samples.empty()) MakeClipSamples(*c);
    }
}

}  // namespace synth
