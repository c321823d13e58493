#pragma once
// On one purchasable piece of the zoo map (a bridge, a habitat or a piece opened by a rewarded
// video): its id in the zoo save, its kind and price rules, and its locked and unlocked looks.
#include "platform/core/Links.h"
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zoo/MapExtensionType.h"

class MapExtensions : public Component {
public:
    int32_t idExtension = 0;
    bool is_unlocked = false;
    MapExtensionType mapExtensionType = MapExtensionType::Bridge;
    int32_t levelMinToUnlock = 0;
    float rateDiamonds = 0;  // diamonds per minute of a habitat, written by its producer
    bool freeExtension = false;
    Ref<SceneObject> lockedExtention, unlockedExtention;

    void DeclareLinks(LinkList& l) const override {
        l.Required("lockedExtention", lockedExtention);
        l.Required("unlockedExtention", unlockedExtention);
    }

    // Both looks stay hidden until the map restores the piece.
    void Awake() override;

    void UnlockExtensions();
    void LockExtension();
    // Shows the piece unlocked and records it in the zoo save; `is_unlocked` is left as it was.
    void UnlockExtensionForTheFirstTime();
};
