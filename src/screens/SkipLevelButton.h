#pragma once
// A skip-level button that comes into view only when a level drags on: 15 s after its first frame,
// unless the character has reached the final zone, which hides it for good.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Animation;
class Player;

class SkipLevelButton : public Component {
public:
    static constexpr double kSecondsBeforeShowing = 15;

    Ref<Player> player;
    Ref<Animation> anim;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFinalSequence();
    void MakeButtonDisappear();
    void DeclareLinks(LinkList& l) const override {
        l.Required("player", player);
        l.Required("anim", anim);
    }

private:
    Routine ShowLater();
    // The wait dies with the object: a screen hidden before the 15 s (the run's screen hides
    // itself at its first frame and shows at the first swipe) starts it again when it shows.
    bool started_ = false, settled_ = false;
};
