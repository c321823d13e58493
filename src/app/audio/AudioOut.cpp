#include "app/audio/AudioOut.h"

#include <algorithm>

#include <SDL.h>

#include "app/audio/SynthClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace {

const AudioClip* Playable(AudioClip* c) {
    if (c && c->samples.empty()) synth::MakeClipSamples(*c);
    return c;
}

}  // namespace

AudioOut::~AudioOut() {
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
    mixer_ = std::make_unique<Mixer>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        error = SDL_GetError();
        return false;
    }
    channels_ = std::max<int>(1, have.channels);
    mixer_ = std::make_unique<Mixer>(have.freq);
    mono_.assign(static_cast<size_t>(have.samples) * 4, 0.0f);
    synth::MakeAll();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOut::Callback(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOut*>(self);
    auto* dst = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float)) / out->channels_;
    int done = 0;
    while (done < frames) {
        const int n = std::min(frames - done, static_cast<int>(out->mono_.size()));
        out->mixer_->Mix(out->mono_.data(), n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < out->channels_; ++c) dst[(done + i) * out->channels_ + c] = out->mono_[static_cast<size_t>(i)];
        done += n;
    }
}

void AudioOut::Sync() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_->master = AudioListener::pause ? 0.0f : std::max(0.0f, static_cast<float>(AudioListener::volume));
    for (Tracked& t : tracked_) t.seen = false;
    for (Transform* root : World::Get().RootTransforms()) Visit(root->gameObject());
    for (Tracked& t : tracked_)
        if (!t.seen || !t.source) mixer_->Stop(t.key);
    std::erase_if(tracked_, [](const Tracked& t) { return !t.seen || !t.source; });
    SDL_UnlockAudioDevice(device_);
}

// Hidden sources stay tracked, so that showing one again does not replay its past plays.
void AudioOut::Visit(const SceneObject* obj) {
    for (const auto& c : obj->components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) SyncSource(*s);
    for (Transform* child : obj->transform.children()) Visit(child->gameObject());
}

void AudioOut::SyncSource(AudioSource& s) {
    auto it = std::find_if(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.source.get() == &s; });
    if (it == tracked_.end()) {
        tracked_.push_back({Ref<AudioSource>(&s), nextKey_++, 0, false});
        it = tracked_.end() - 1;
    }
    Tracked& t = *it;
    t.seen = true;
    if (!s.isActiveAndEnabled()) {
        t.plays = s.plays.size();
        mixer_->Stop(t.key);
        return;
    }
    const float volume = s.mute ? 0.0f : s.volume;
    for (; t.plays < s.plays.size(); ++t.plays) {
        const AudioSource::PlayRecord& p = s.plays[t.plays];
        const AudioClip* clip = Playable(AudioClip::Get(p.clip));
        if (p.oneShot) {
            mixer_->Play(clip, s.mute ? 0.0f : p.volume, p.pitch, false, 0);
        } else {
            mixer_->Play(clip, volume, p.pitch, s.loop, t.key);
        }
    }
    if (!s.isPlaying()) {
        mixer_->Stop(t.key);
    } else {
        mixer_->SetParams(t.key, volume, s.pitch);
    }
}
