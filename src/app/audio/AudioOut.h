#pragma once
// Plays the scene's audio sources through an SDL2 audio device: a mixer fed by SourceSync once a
// frame (in the render step, before destroyed objects go), mixed on SDL's audio thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/Mixer.h"
#include "app/audio/SourceSync.h"

class AudioOut {
public:
    ~AudioOut();
    bool Open(std::string& error);
    void Sync();

private:
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    int channels_ = 2;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SourceSync> sync_;
    std::vector<float> mono_;
};
