/*
 * Plays one clip at a time by name: Play notes the name and sets the first pose, then Update adds
 * frame time and poses the object by the fraction of the length reached. An empty playing_ means
 * nothing plays.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

const AnimationClip* Animation::Find(const std::string& name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animation::Start() {
    // The playCount test keeps the default clip from starting after a clip was already played and
    // stopped before Start.
    if (playAutomatically && !clip.empty() && playing_.empty() && playCount == 0) Play();
}

bool Animation::Play() { return Play(clip.empty() && !clips.empty() ? clips.front().name : clip); }

bool Animation::Play(const std::string& name) {
    const AnimationClip* c = Find(name);
    // An unknown name leaves the current clip running.
    if (!c) return false;
    ++playCount;
    lastPlayed = name;
    playing_ = name;
    time_ = 0;
    if (c->pose) c->pose(transform(), 0);
    return true;
}

void Animation::Stop() { playing_.clear(); }

void Animation::Update() {
    if (playing_.empty()) return;
    const AnimationClip* c = Find(playing_);
    if (!c) {
        playing_.clear();
        return;
    }
    time_ += Time::deltaTime;
    const bool ended = !c->loop && time_ >= c->length;
    float t = c->length > 0 ? time_ / c->length : 1;
    // A loop keeps the fractional part: 2.5 s into a 2 s clip, 1.25 becomes 0.25. Other clips are
    // held at 1, so their last pose is the exact end.
    t = c->loop ? t - static_cast<float>(static_cast<int>(t)) : std::min(t, 1.0f);
    if (c->pose) c->pose(transform(), t);
    if (ended) playing_.clear();
}
