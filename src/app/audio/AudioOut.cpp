/*
 * Opens the default output device, builds the mixer for the rate the device granted, and copies
 * the mono mix into every output channel. Sync does nothing until Open has got a device. From then
 * on two threads use the mixer, so Sync changes it only under the device lock, which keeps the
 * callback out meanwhile.
 */
#include "app/audio/AudioOut.h"

#include <algorithm>

#include <SDL.h>

#include "app/audio/SynthClips.h"

AudioOut::~AudioOut() {
    // Closing first ends the callback, which still uses the mixer and the mono buffer.
    if (device_) SDL_CloseAudioDevice(device_);
    if (device_ || mixer_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOut::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOut::Callback;
    want.userdata = this;
    mono_.assign(4096, 0.0f);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        error = SDL_GetError();
        return false;
    }
    // The device opens paused: the callback runs only once it is unpaused below.
    channels_ = std::max<int>(1, have.channels);
    mixer_ = std::make_unique<Mixer>(have.freq);
    sync_ = std::make_unique<SourceSync>(*mixer_);
    synth::MakeAll();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOut::Callback(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOut*>(self);
    auto* dst = reinterpret_cast<float*>(stream);
    // For stereo, 8192 bytes are 2048 floats, so 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / out->channels_;
    int done = 0;
    while (done < frames) {
        // A request above 4096 frames is mixed in pieces, so the buffer never grows here.
        const int n = std::min(frames - done, static_cast<int>(out->mono_.size()));
        out->mixer_->Mix(out->mono_.data(), n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < out->channels_; ++c)
                dst[(done + i) * out->channels_ + c] = out->mono_[static_cast<size_t>(i)];
        done += n;
    }
}

void AudioOut::Sync() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    sync_->Sync();
    SDL_UnlockAudioDevice(device_);
}
