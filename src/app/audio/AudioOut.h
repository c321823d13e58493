#pragma once
// Plays the scene's audio sources through an SDL2 audio device. Once a frame (in the render step,
// before destroyed objects go) Sync reads each source's new plays, stops and volume changes and
// hands them to the mixer; the master volume is the listener's (0 mutes everything).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/Mixer.h"
#include "platform/core/Ref.h"

class AudioSource;
class SceneObject;

class AudioOut {
public:
    ~AudioOut();
    bool Open(std::string& error);
    void Sync();

private:
    struct Tracked {
        Ref<AudioSource> source;
        uint64_t key;
        size_t plays;  // plays already handed over
        bool seen;
    };
    static void Callback(void* self, uint8_t* stream, int bytes);
    void Visit(const SceneObject* obj);
    void SyncSource(AudioSource& s);

    uint32_t device_ = 0;
    int channels_ = 2;
    std::unique_ptr<Mixer> mixer_;
    std::vector<float> mono_;
    std::vector<Tracked> tracked_;
    uint64_t nextKey_ = 1;
};
