#pragma once
// Hands the scene's audio sources to a mixer once a frame: new plays (Play replaces the source's
// voice, PlayOneShot layers one), stops, volume, pitch and mute, and the listener's master volume.
// A hidden or disabled source is silent but stays tracked, so showing it again replays nothing;
// a destroyed one is stopped.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

class AudioSource;
class Mixer;
class SceneObject;

class SourceSync {
public:
    explicit SourceSync(Mixer& mixer) : mixer_(mixer) {}
    void Sync();

private:
    struct Tracked {
        Ref<AudioSource> source;
        uint64_t key;
        size_t plays;  // plays already handed over
        bool seen;
    };
    void Visit(const SceneObject* obj);
    void SyncSource(AudioSource& s);

    Mixer& mixer_;
    std::vector<Tracked> tracked_;
    uint64_t nextKey_ = 1;
};
