#pragma once
// Legacy clips on one object: Play(name) starts a clip from its beginning (stopping the others);
// a clip plays for its length unless it loops. A clip may carry a pose function that sets the
// object for a time fraction in [0, 1], so tests can see it play (a skip button growing from 0 to 1).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Transform;

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::function<void(Transform&, float)> pose;
};

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // the default clip
    bool playAutomatically = true;

    void AddClip(AnimationClip c) { clips.push_back(std::move(c)); }
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return playing_ == name; }
    const std::string& playingClip() const { return playing_; }

    int playCount = 0;
    std::string lastPlayed;

    void Start() override;
    void Update() override;

private:
    const AnimationClip* Find(const std::string& name) const;
    std::string playing_;
    float time_ = 0;
};
