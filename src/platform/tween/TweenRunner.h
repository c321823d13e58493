#pragma once
// Owns every tween and advances them at the frame's tween step (scaled time, or real time for
// tweens set to update independently). A tween whose target object is destroyed ends silently.
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

class TweenRunner {
public:
    static TweenRunner& Get();

    TweenCore* Create(TweenCore::Kind kind);
    // Moves a running tween into a sequence (the sequence then drives it).
    void Adopt(TweenCore* t);

    // One frame: every running tween advances by its delta.
    void Update(float scaledDelta, float realDelta);
    // Moves t to `elapsed` (seconds since creation, delay included), firing callbacks on the way;
    // silent skips callbacks (a sequence rewinding its children).
    void Goto(TweenCore* t, double elapsed, bool silent = false);
    void Complete(TweenCore* t);
    void Kill(TweenCore* t, bool fireKill = true);

    template <class F>
    int ForEachRunning(F fn) {
        int n = 0;
        for (size_t i = 0; i < active_.size(); ++i) {
            TweenCore* t = active_[i];
            if (t->live && !t->inSequence && fn(t)) ++n;
        }
        return n;
    }
    int runningCount() const;
    void Reserve(size_t n) { active_.reserve(n); }
    void Clear();
    static void Install();

private:
    void Start(TweenCore* t);
    void Apply(TweenCore* t, int loop, float fraction);
    void ApplySequence(TweenCore* s, int loop, float fraction);
    void GotoSequence(TweenCore* s, double position, bool silent);
    void Fire(const std::function<void()>& fn);
    // Freed cores are reused only once no callback or update is running.
    void Compact();

    std::vector<TweenCore*> active_;
    std::vector<TweenCore*> free_, graveyard_;
    std::vector<std::unique_ptr<TweenCore>> all_;
    uint32_t nextSerial_ = 1;
    uint32_t nextSeed_ = 1;
    int depth_ = 0;
    bool updating_ = false;
    bool dirty_ = false;
};
