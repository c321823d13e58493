#pragma once
// The big treasure of the chest room: opens with its animation when the pucks of a perfect end are
// spent, then explodes; it can also drop one or two keys.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Animation;

class BigTreasure : public Component {
public:
    static constexpr float kExplosionDelay = 0.7f;
    static constexpr float kSecondKeyDelay = 0.4f;

    Ref<Animation> animationBT;  // the object's own, at the first frame
    Ref<SceneObject> BigExplosionTreasure;
    Template key;
    Ref<SceneObject> positionKey;

    void Start() override;
    void AnimationEnd();
    void AddKeyToChest();

    // How many keys a draw of 0..10 drops: none below 4, one up to 8, two for 9 and 10.
    static int KeysForDraw(int r);

private:
    Routine Explode();
    Routine DropKeys();
    void DropOneKey();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Optional("animationBT", animationBT, "the object's own, at the first frame");
        l.Required("BigExplosionTreasure", BigExplosionTreasure);
        l.Required("key", key);
        l.Required("positionKey", positionKey);
    }
};
