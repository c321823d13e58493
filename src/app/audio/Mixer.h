#pragma once
// A small software mixer: voices play clips (mono samples at the clip's own rate), resampled by
// linear interpolation to the output rate times their pitch, scaled by their volume and the master
// volume. A voice with a key belongs to one audio source (replaced or stopped through it); key 0 is
// a one-shot. Voices live in a fixed pool, so mixing never allocates.
#include <cstddef>
#include <cstdint>
#include <vector>

struct AudioClip;

class Mixer {
public:
    static constexpr size_t kMaxVoices = 48;

    explicit Mixer(int outputRate) : rate_(outputRate) { voices_.reserve(kMaxVoices); }

    // Starts a clip; a keyed voice replaces the voice of that key. When the pool is full the oldest
    // voice gives way.
    void Play(const AudioClip* clip, float volume, float pitch, bool loop, uint64_t key);
    void Stop(uint64_t key);
    void SetParams(uint64_t key, float volume, float pitch);
    bool IsPlaying(uint64_t key) const;

    // Adds nothing when muted; writes `frames` mono samples (clipped to -1..1).
    void Mix(float* out, int frames);

    float master = 1;
    size_t voiceCount() const { return voices_.size(); }
    int rate() const { return rate_; }

private:
    struct Voice {
        const AudioClip* clip;
        double position;  // in clip samples
        float volume, pitch;
        bool loop;
        uint64_t key;
    };
    int rate_;
    std::vector<Voice> voices_;
};
