/*
 * Walks the object tree on each Sync and turns every source's list of recorded plays into mixer
 * calls. A tracked entry holds the source's voice key and how far into that list it has got. Marks
 * are cleared before the walk and set during it, so an entry left unmarked has gone from the
 * scene.
 */
#include "app/audio/SourceSync.h"

#include <algorithm>

#include "app/audio/Mixer.h"
#include "app/audio/SynthClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace {

// A clip without samples gets synthesized ones the first time it plays.
const AudioClip* Playable(AudioClip* c) {
    if (c && c->samples.empty()) synth::MakeClipSamples(*c);
    return c;
}

}  // namespace

void SourceSync::Sync() {
    mixer_.master = AudioListener::pause ? 0.0f : std::max(0.0f, static_cast<float>(AudioListener::volume));
    for (Tracked& t : tracked_) t.seen = false;
    for (Transform* root : World::Get().RootTransforms()) Visit(root->gameObject());
    // Stop comes before the erase, because the entry holds the only key to a voice that may loop
    // forever.
    for (Tracked& t : tracked_)
        if (!t.seen || !t.source) mixer_.Stop(t.key);
    std::erase_if(tracked_, [](const Tracked& t) { return !t.seen || !t.source; });
}

void SourceSync::Visit(const SceneObject* obj) {
    // Active state is not checked here: an unvisited source would lose its entry and later replay
    // its list from the start.
    for (const auto& c : obj->components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) SyncSource(*s);
    for (Transform* child : obj->transform.children()) Visit(child->gameObject());
}

void SourceSync::SyncSource(AudioSource& s) {
    auto it = std::find_if(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.source.get() == &s; });
    if (it == tracked_.end()) {
        tracked_.push_back({Ref<AudioSource>(&s), nextKey_++, 0, false});
        it = tracked_.end() - 1;
    }
    Tracked& t = *it;
    t.seen = true;
    if (!s.isActiveAndEnabled()) {
        t.plays = s.plays.size();
        mixer_.Stop(t.key);
        return;
    }
    const float volume = s.mute ? 0.0f : s.volume;
    for (; t.plays < s.plays.size(); ++t.plays) {
        const AudioSource::PlayRecord& p = s.plays[t.plays];
        const AudioClip* clip = Playable(AudioClip::Get(p.clip));
        if (p.oneShot) {
            // Key 0 puts a one-shot beyond later volume changes and stops.
            mixer_.Play(clip, s.mute ? 0.0f : p.volume, p.pitch, false, 0);
        } else {
            mixer_.Play(clip, volume, p.pitch, s.loop, t.key);
        }
    }
    // Checked after the plays, so a source played and stopped since the last sync ends up stopped.
    if (!s.isPlaying()) {
        mixer_.Stop(t.key);
    } else {
        mixer_.SetParams(t.key, volume, s.pitch);
    }
}
