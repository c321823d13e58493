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
constexpr float kPeak = 0.7f;  // every clip is scaled to this peak, so a few at once stay under the limiter

// Sine, triangle, a soft square and a soft saw for tones; Bell is two-operator FM (a metallic
// ring that mellows as it fades); Noise is white noise through a low-pass whose cutoff glides
// from hz to hzEnd.
enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

// One sounding layer of a recipe: its wave, a pitch that glides (exponentially) from hz to hzEnd,
// an envelope (linear attack, then an exponential decay toward `sustain`, a linear release over
// the last `release` seconds) and a vibrato.
struct Layer {
    Wave wave;
    float hz, hzEnd;  // hzEnd 0: no glide
    float start, seconds;
    float gain;
    float attack = 0.005f, decay = 0.1f, sustain = 0, release = 0.02f;
    float vibratoHz = 0, vibratoDepth = 0;  // depth as a share of the pitch
};

struct Recipe {
    std::string_view name;
    std::vector<Layer> layers;
};

// Notes by name, so the chords read as music.
constexpr float C4 = 261.63f, Eb4 = 311.13f, G4 = 392.0f, Ab4 = 415.3f;
constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, A5 = 880.0f, B5 = 987.77f;
constexpr float C6 = 1046.5f, D6 = 1174.7f, E6 = 1318.5f, G6 = 1568.0f, C7 = 2093.0f;

Layer Tone(Wave w, float hz, float start, float seconds, float gain, float decay, float sustain = 0) {
    return {w, hz, 0, start, seconds, gain, 0.004f, decay, sustain, std::min(0.04f, seconds * 0.3f)};
}
Layer Glide(Wave w, float from, float to, float start, float seconds, float gain, float decay = 10) {
    return {w, from, to, start, seconds, gain, 0.004f, decay, 0.2f, std::min(0.04f, seconds * 0.3f)};
}

const std::vector<Recipe>& Recipes() {
    using W = Wave;
    static const std::vector<Recipe> recipes = {
        // A puck joins the stack: a bright pop rising a fifth (the stack raises its pitch further).
        {"GetPuck", {Glide(W::Triangle, A5, E6, 0, 0.09f, 0.8f, 0.05f), Tone(W::Bell, E6, 0.03f, 0.1f, 0.35f, 0.05f)}},
        // A puck spent: a soft falling plop.
        {"RemovePuck", {Glide(W::Sine, 620, 260, 0, 0.1f, 0.9f, 0.06f), Tone(W::Noise, 3000, 0, 0.02f, 0.2f, 0.01f)}},
        // A coin: two quick notes, the second ringing.
        {"SingleCoin", {Tone(W::Square, B5, 0, 0.06f, 0.45f, 0.2f, 0.8f), Tone(W::Square, E6, 0.06f, 0.22f, 0.45f, 0.08f),
                        Tone(W::Bell, E6 * 2, 0.06f, 0.15f, 0.15f, 0.05f)}},
        {"GetCoinsUI", {Tone(W::Bell, E6, 0, 0.12f, 0.6f, 0.05f), Tone(W::Bell, G6, 0.05f, 0.15f, 0.5f, 0.06f)}},
        // Confetti: a paper burst and a sparkling arpeggio.
        {"ConfettiBurst", {{W::Noise, 8000, 1500, 0, 0.3f, 0.7f, 0.002f, 0.08f, 0, 0.05f},
                           Tone(W::Bell, C6, 0.04f, 0.25f, 0.35f, 0.12f), Tone(W::Bell, E6, 0.1f, 0.25f, 0.35f, 0.12f),
                           Tone(W::Bell, G6, 0.16f, 0.25f, 0.35f, 0.12f), Tone(W::Bell, C7, 0.22f, 0.35f, 0.35f, 0.15f)}},
        // The character falls off the level: a long whistle down with a wobble, air rushing by.
        {"Fall", {{W::Triangle, 900, 110, 0, 0.55f, 0.8f, 0.01f, 0.6f, 0.3f, 0.08f, 9, 0.03f},
                  {W::Noise, 1200, 300, 0, 0.55f, 0.25f, 0.1f, 0.4f, 0.3f, 0.1f}}},
        // A bumper: a springy boing.
        {"Bumper", {{W::Sine, 180, 520, 0, 0.2f, 0.9f, 0.003f, 0.12f, 0.2f, 0.04f, 22, 0.06f}}},
        {"Bump", {Glide(W::Sine, 150, 70, 0, 0.09f, 1.0f, 0.04f), Tone(W::Noise, 900, 0, 0.03f, 0.3f, 0.015f)}},
        {"Stop", {Glide(W::Sine, 170, 90, 0, 0.07f, 0.9f, 0.03f), Tone(W::Noise, 2000, 0, 0.015f, 0.25f, 0.006f)}},
        // A pattern swept clean: a quick major chord.
        {"Clear", {Tone(W::Triangle, C5, 0, 0.4f, 0.4f, 0.15f), Tone(W::Triangle, E5, 0.03f, 0.37f, 0.35f, 0.15f),
                   Tone(W::Triangle, G5, 0.06f, 0.34f, 0.35f, 0.15f), Tone(W::Bell, C6, 0.09f, 0.3f, 0.2f, 0.12f)}},
        {"Teleport", {{W::Sine, 300, 2000, 0, 0.35f, 0.6f, 0.01f, 0.5f, 0.5f, 0.08f, 30, 0.08f},
                      {W::Noise, 500, 6000, 0, 0.35f, 0.15f, 0.05f, 0.3f, 0.4f, 0.08f}}},
        {"Unlock", {Tone(W::Bell, G5, 0, 0.3f, 0.5f, 0.12f), Tone(W::Bell, D6, 0.1f, 0.4f, 0.5f, 0.15f)}},
        // The chest opens: a creak, then a rising major arpeggio held as a chord.
        {"OpenChest", {{W::Saw, 90, 140, 0, 0.18f, 0.25f, 0.02f, 0.2f, 0.5f, 0.05f, 14, 0.1f},
                       Tone(W::Triangle, C5, 0.12f, 0.6f, 0.35f, 0.3f, 0.2f), Tone(W::Triangle, E5, 0.2f, 0.52f, 0.35f, 0.3f, 0.2f),
                       Tone(W::Triangle, G5, 0.28f, 0.44f, 0.35f, 0.3f, 0.2f), Tone(W::Bell, C6, 0.36f, 0.36f, 0.35f, 0.2f)}},
        {"GetKey", {Tone(W::Bell, G5, 0, 0.18f, 0.5f, 0.08f), Tone(W::Bell, D6, 0.08f, 0.25f, 0.5f, 0.1f)}},
        {"OpenCage", {{W::Noise, 2500, 400, 0, 0.15f, 0.5f, 0.002f, 0.05f, 0, 0.03f},
                      Glide(W::Triangle, 300, 520, 0.05f, 0.25f, 0.5f, 0.12f)}},
        {"OpenLock", {Tone(W::Noise, 5000, 0, 0.04f, 0.6f, 0.01f), Tone(W::Bell, B5, 0.04f, 0.25f, 0.45f, 0.1f)}},
        {"UpgradeZoo", {Tone(W::Triangle, C5, 0, 0.3f, 0.4f, 0.15f), Tone(W::Triangle, E5, 0.1f, 0.3f, 0.4f, 0.15f),
                        Tone(W::Triangle, G5, 0.2f, 0.3f, 0.4f, 0.15f), Tone(W::Bell, C6, 0.3f, 0.45f, 0.45f, 0.2f)}},
        {"SpawnDiamond", {Tone(W::Bell, G6, 0, 0.3f, 0.5f, 0.12f), Tone(W::Sine, C7, 0.02f, 0.25f, 0.2f, 0.08f)}},
        {"GetDiamond", {Tone(W::Bell, E6, 0, 0.2f, 0.45f, 0.08f), Tone(W::Bell, A5 * 2, 0.07f, 0.25f, 0.45f, 0.1f)}},
        // A bomb lands: a noise blast over a sinking rumble.
        {"HitBomb", {{W::Noise, 4000, 200, 0, 0.5f, 0.9f, 0.002f, 0.15f, 0, 0.1f}, Glide(W::Sine, 120, 35, 0, 0.5f, 0.8f, 0.2f)}},
        {"TileEaten", {Glide(W::Square, 330, 180, 0, 0.12f, 0.4f, 0.06f), Tone(W::Noise, 1500, 0, 0.06f, 0.3f, 0.03f)}},
        {"BreakBox", {{W::Noise, 3000, 500, 0, 0.25f, 0.8f, 0.002f, 0.06f, 0, 0.04f}, Glide(W::Triangle, 220, 90, 0, 0.12f, 0.4f, 0.04f)}},
        {"CannonShoot", {{W::Noise, 2500, 300, 0, 0.3f, 0.8f, 0.002f, 0.08f, 0, 0.05f}, Glide(W::Sine, 200, 55, 0, 0.3f, 0.7f, 0.1f)}},
        // A button: a short, dry tick; the play button a rising two-note chime.
        {"UiClick", {Glide(W::Sine, 1900, 1100, 0, 0.03f, 0.8f, 0.012f), Tone(W::Noise, 7000, 0, 0.008f, 0.3f, 0.003f)}},
        {"PlayButton", {Tone(W::Triangle, G5, 0, 0.12f, 0.6f, 0.06f, 0.3f), Tone(W::Triangle, D6, 0.08f, 0.18f, 0.6f, 0.08f),
                        Tone(W::Bell, D6, 0.08f, 0.15f, 0.2f, 0.06f)}},
        // A swipe: air whooshing past, its cutoff rising and falling.
        {"Swipe", {{W::Noise, 600, 4000, 0, 0.12f, 0.9f, 0.04f, 0.05f, 0.3f, 0.05f}}},
        // A level won: a brass-like fanfare (soft squares over triangles), a held major chord at the end.
        {"Victory", {Tone(W::Square, G4, 0, 0.14f, 0.3f, 0.3f, 0.7f), Tone(W::Triangle, G4, 0, 0.14f, 0.3f, 0.3f, 0.7f),
                     Tone(W::Square, C5, 0.15f, 0.14f, 0.3f, 0.3f, 0.7f), Tone(W::Triangle, C5, 0.15f, 0.14f, 0.3f, 0.3f, 0.7f),
                     Tone(W::Square, E5, 0.3f, 0.14f, 0.3f, 0.3f, 0.7f), Tone(W::Triangle, E5, 0.3f, 0.14f, 0.3f, 0.3f, 0.7f),
                     {W::Square, G5, 0, 0.45f, 0.8f, 0.3f, 0.01f, 0.5f, 0.5f, 0.3f, 5, 0.008f},
                     {W::Triangle, C5, 0, 0.45f, 0.8f, 0.25f, 0.01f, 0.5f, 0.5f, 0.3f},
                     {W::Triangle, E5, 0, 0.45f, 0.8f, 0.25f, 0.01f, 0.5f, 0.5f, 0.3f},
                     {W::Triangle, C4, 0, 0.45f, 0.8f, 0.3f, 0.01f, 0.5f, 0.5f, 0.3f},
                     Tone(W::Bell, C6, 0.45f, 0.6f, 0.2f, 0.25f)}},
        // A level lost: three falling notes in a minor key, the last one sagging.
        {"Defeat", {Tone(W::Triangle, G4, 0, 0.22f, 0.5f, 0.3f, 0.6f), Tone(W::Triangle, Eb4, 0.22f, 0.22f, 0.5f, 0.3f, 0.6f),
                    {W::Triangle, C4, C4 * 0.94f, 0.44f, 0.55f, 0.55f, 0.01f, 0.4f, 0.4f, 0.25f, 5, 0.01f},
                    {W::Sine, Ab4 / 2, 0, 0.44f, 0.55f, 0.25f, 0.01f, 0.4f, 0.4f, 0.25f}}},
    };
    return recipes;
}

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

float Envelope(const Layer& l, float t) {
    if (t < l.attack) return t / l.attack;
    const float d = l.decay > 0 ? std::exp(-(t - l.attack) / l.decay) : 0.0f;
    float v = l.sustain + (1 - l.sustain) * d;
    const float untilEnd = l.seconds - t;
    if (untilEnd < l.release) v *= std::max(0.0f, untilEnd / l.release);
    return v;
}

void AddLayer(std::vector<float>& out, const Layer& l, uint32_t seed) {
    const int first = static_cast<int>(l.start * kRate);
    const int count = static_cast<int>(l.seconds * kRate);
    if (out.size() < static_cast<size_t>(first + count)) out.resize(static_cast<size_t>(first + count), 0.0f);
    uint32_t noise = seed;
    double phase = 0, modPhase = 0;
    float low = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float life = static_cast<float>(i) / static_cast<float>(count);
        float hz = l.hzEnd > 0 ? l.hz * std::pow(l.hzEnd / l.hz, life) : l.hz;
        if (l.vibratoDepth > 0) hz *= 1 + l.vibratoDepth * std::sin(kTwoPi * l.vibratoHz * t);
        phase += static_cast<double>(hz) / kRate;
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        float v = 0;
        switch (l.wave) {
            case Wave::Sine: v = std::sin(kTwoPi * p); break;
            case Wave::Triangle: v = 4 * std::abs(p - 0.5f) - 1; break;
            case Wave::Square: v = std::tanh(4 * std::sin(kTwoPi * p)) * 0.8f; break;  // rounded edges
            case Wave::Saw: v = (2 * p - 1) * 0.8f - 0.2f * std::sin(kTwoPi * 2 * p); break;
            case Wave::Bell: {
                modPhase += static_cast<double>(hz * 1.4f) / kRate;
                const float index = 2.5f * (1 - life);  // the ring mellows as it fades
                v = std::sin(kTwoPi * p + index * std::sin(kTwoPi * static_cast<float>(modPhase)));
                break;
            }
            case Wave::Noise: {
                noise = noise * 1664525u + 1013904223u;
                const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
                const float k = 1 - std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate);
                low += (white - low) * k;
                v = low * 1.5f;
                break;
            }
        }
        out[static_cast<size_t>(first + i)] += v * Envelope(l, t) * l.gain;
    }
}

const Recipe* Find(std::string_view name) {
    if (name.rfind("sound_", 0) == 0) name.remove_prefix(6);  // the scene's fields carry this prefix
    for (const Recipe& r : Recipes())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

bool HasRecipe(const std::string& name) { return Find(name) != nullptr; }

void MakeClipSamples(AudioClip& clip) {
    clip.frequency = kRate;
    clip.samples.clear();
    if (const Recipe* recipe = Find(clip.name)) {
        uint32_t seed = Hash(clip.name);
        for (const Layer& l : recipe->layers) AddLayer(clip.samples, l, seed++);
    } else {
        // An unknown clip: a short pluck between 300 and 1200 Hz chosen by its name.
        AddLayer(clip.samples, Tone(Wave::Triangle, 300.0f + static_cast<float>(Hash(clip.name) % 900), 0, 0.15f, 0.5f, 0.04f),
                 1);
    }
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : clip.samples) s *= kPeak / peak;
    // The clip plays to its end: a tail longer than the length the scene gave is not cut off.
    clip.length = std::max(clip.length, static_cast<float>(clip.samples.size()) / kRate);
}

void MakeAll() {
    for (const Recipe& r : Recipes()) {
        AudioClip* c = AudioClip::Get(std::string(r.name));
        if (c->samples.empty()) MakeClipSamples(*c);
    }
}

}  // namespace synth
